/*
 * Builds the whole leaderboard popup: a header, the board with its tabs, the lock screen and the
 * panels laid over them. The board and the lock screen fill the same area, and Build ends on the
 * lock screen until a caller chooses otherwise. The user info and name panels get a reference to
 * this popup, because their own Build methods write their close buttons back into it through
 * AddSubPanel.
 */
#include "home/popups/PopupArt.h"
#include "kit/Buttons.h"
#include "kit/Gauges.h"
#include "kit/Symbols.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardEndgame.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserInfor.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserNameEdit.h"

namespace Vorn::FakeLeaderboard {
using namespace kit;
namespace {
constexpr float HeaderHeight = 190, TabsHeight = 112;
}  // namespace

// Gives a panel its frame and returns the node for its contents. The close button goes out through
// the reference `close`, so the caller's field is set before this returns. The root is left
// inactive, and whoever opens the panel has to activate it.
Node& PopupFakeLeaderboard::AddSubPanel(Component& view, const kit::PopupLook& look, Button*& close,
                                        std::string closeName) {
  Node& root = view.GetNode();
  root.Place(Stretch());
  const PopupFrame frame = AddPopupFrame(root, look);
  frame.close->GetNode().name = std::move(closeName);
  close = frame.close;
  root.SetActive(false);
  return *frame.panel;
}

void PopupFakeLeaderboard::Build(float bottomMargin) {
  Node& root = GetNode();
  root.Place(Stretch());
  root.Add<Image>(Backdrop({Blue.top, Blue.bottom}, {0.5f, 0.72f}));

  m_panelHeader = &root.AddChild("m_panelHeader", TopBand(HeaderHeight - 40, 30));
  kit::AddText(*m_panelHeader, "Title", Stretch(200, 0, 200, 0), "Leaderboard", Outlined(84));

  // Shared by the board and the lock screen, so they cover the same space between the header and
  // the bottom margin.
  const Placement body = Stretch(0, bottomMargin, 0, HeaderHeight);
  screenLeaderboard = &root.AddChild("screenLeaderboard", body);
  // The offset is 190 / 2 - 10 = 85 above the top of the body, which puts the button in the
  // header's band. It is still a child of the board's screen, so it disappears when that screen is
  // hidden.
  m_btnUserInforShow1 = &AddIconButton(*screenLeaderboard, "m_btnUserInforShow1",
                                       At({100, HeaderHeight / 2 - 10}, {112, 112}, Anchor::TopLeft), Blue,
                                       LetterSign("i", Blue), Painter::Round);
  m_btnEditNameShow =
      &AddIconButton(*screenLeaderboard, "m_btnEditNameShow",
                     At({-100, HeaderHeight / 2 - 10}, {112, 112}, Anchor::TopRight), Blue, Emoji("✏️"), Painter::Round);

  Node& tabs = AddImage(*screenLeaderboard, "Tabs", TopBand(TabsHeight + 20, 0, 40), Pill(Navy, Blue.edge)).GetNode();
  // The tabs are 316 wide and their centres 326 apart, which leaves a gap of 10 between
  // neighbours.
  const auto addTab = [&](const char* name, const char* caption, float x) {
    ButtonTabLeaderboard& tab = tabs.Instantiate<ButtonTabLeaderboard>(caption, At({x, 0}, {316, TabsHeight}));
    tab.GetNode().name = name;
    return &tab;
  };
  tabWeekly = addTab("tabWeekly", "Weekly", -326);
  tabWorld = addTab("tabWorld", "World", 0);
  tabCountry = addTab("tabCountry", "Country", 326);

  Label& countdown = AddTimer(*screenLeaderboard, "timeWeekly", {176, -TabsHeight - 70}, Anchor::TopLeft);
  // The timer component sits on the label's parent and writes to the label through `txtTime`.
  timeWeekly = &countdown.GetNode().Parent()->Add<TimeWeekly>();
  timeWeekly->txtTime = &countdown;
  m_panelAllUser = &screenLeaderboard->Instantiate<PopupFakeLeaderboardAllUser>(Stretch(0, 0, 0, TabsHeight + 40));
  // The player's own row serves as a button too, and its node is renamed to match the field.
  m_btnUserInforShow2 = &m_panelAllUser->myRank->Add<Button>();
  m_panelAllUser->myRank->name = "m_btnUserInforShow2";
  // Never called by the game's screens; it waits here, hidden, for whoever shows a level's trophies.
  m_panelEndgame = &screenLeaderboard->Instantiate<PopupFakeLeaderboardEndgame>(At({}, {1000, 1200}));
  m_panelEndgame->GetNode().SetActive(false);

  screenLock = &root.AddChild("screenLock", body);
  AddSpotlight(*screenLock, {0, 240}, 360, Emoji("🏆"));
  AddImage(*screenLock, "Lock", At({130, 120}, {150, 150}), Emoji("🔒"));
  txtUnlockLevel = &kit::AddText(*screenLock, "txtUnlockLevel", At({0, -80}, {900, 110}), "", Outlined(76));
  kit::AddText(*screenLock, "Message", At({0, -200}, {860, 140}),
               "Win levels to earn trophies and climb the weekly, world and country boards", Outlined(44).Wrapped());

  // Children of the root and not of the body, so they stretch over the header as well.
  m_panelUserInfor = &root.Instantiate<PopupFakeLeaderboardUserInfor>(*this);
  m_panelUsernameEdit = &root.Instantiate<PopupFakeLeaderboardUserNameEdit>(*this);
  ShowLockScreen();
}

}  // namespace Vorn::FakeLeaderboard
