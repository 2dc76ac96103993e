/*
 * Builds the popup's nodes in code and stores the pointers that the show methods use without
 * checking, so it has to run before them. The three panels lie over one another in the same root,
 * and all are hidden at the end until a show method picks one. The climb needs two homes for the
 * player's row: a band at the bottom, where it starts, and the scrolled column, where it ends.
 */
#include "engine/ui/LayoutGroup.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardEndgame.h"

namespace Vorn::FakeLeaderboard {
using namespace kit;
namespace {
constexpr float RowWidth = 900;

FakeLeaderboardCellView& AddRow(Node& parent, std::string name) {
  return FakeLeaderboardCellView::AddRow(parent, std::move(name),
                                         At({}, {RowWidth, FakeLeaderboardCellView::RowHeight}));
}
}  // namespace

void PopupFakeLeaderboardEndgame::Build(const Placement& placement) {
  Node& root = GetNode();
  root.Place(placement);
  root.Add<Image>(Panel(Blue, 56, 20));

  m_panelWinTrophy = &root.AddChild("m_panelWinTrophy", Stretch());
  AddImage(*m_panelWinTrophy, "Trophy", At({0, 120}, {220, 220}), Emoji("🏆"));
  m_txtWintrophy = &kit::AddText(*m_panelWinTrophy, "m_txtWintrophy", At({0, -40}, {700, 90}), "", Ink(72));
  m_txtWintrophy2 = &kit::AddText(*m_panelWinTrophy, "m_txtWintrophy2", At({0, -130}, {700, 80}), "", Ink(60));

  m_panelRank = &root.AddChild("m_panelRank", Stretch());
  m_imgRank = &AddImage(*m_panelRank, "m_imgRank", At({0, 120}, {220, 220}), {});
  m_myRank = &kit::AddText(*m_panelRank, "m_myRank", At({0, -60}, {760, 90}), "", Ink(68));
  // Groups the caption with the promoted rank. ShowRank switches this node through the label's
  // parent, so the label must stay its direct child.
  Node& promoted = m_panelRank->AddChild("Promoted", At({0, -80}, {760, 200}));
  kit::AddText(promoted, "Caption", At({0, 45}, {700, 70}), "Rank up!", Ink(56));
  m_myRankPromote = &kit::AddText(promoted, "m_myRankPromote", At({0, -40}, {700, 90}), "", Ink(76));

  m_panelRankup = &root.AddChild("m_panelRankup", Stretch(30));
  m_imgRankOnRankup = &AddImage(*m_panelRankup, "m_imgRankOnRankup", At({-200, -60}, {100, 100}, Anchor::Top), {});
  m_myRankOnRankup =
      &kit::AddText(*m_panelRankup, "m_myRankOnRankup", At({60, -60}, {420, 80}, Anchor::Top), "", Ink(60));
  m_rankScroll = &m_panelRankup->AddChild("RankScroll", Stretch(0, 20, 0, 130)).Add<ScrollView>();
  m_transNewRankParent = &m_rankScroll->Content();
  LayoutGroup& column = m_transNewRankParent->Add<LayoutGroup>(Axis::Vertical);
  column.fitsContent = true;
  // The order of creation is the order down the column, and DoPromote aims at the third row. The
  // rows are appended, so a second Build would add ten more.
  for (int row = 0; row < OtherRows; ++row)
    m_otherUserRankCellViews.push_back(&AddRow(*m_transNewRankParent, "m_otherUserRankCellViews"));
  m_transMyRankAllView =
      &AddImage(*m_panelRankup, "m_transMyRankAllView", BottomBand(170, 10), Solid(Navy.Alpha(0.6f), 32)).GetNode();
  // ShowRankup returns the row to zero offset in this node, so moving the node moves the row's
  // resting place.
  m_transMyRankParent = &m_transMyRankAllView->AddChild("m_transMyRankParent", At({}, {}));
  m_myRankCellView = &AddRow(*m_transMyRankParent, "m_myRankCellView");
  HideAllPanel();
}

}  // namespace Vorn::FakeLeaderboard
