/*
 * Drives the home screen with swipes, taps and events, and checks what the player would see: page
 * and marker positions, texts and open screens. The HomeScreen tests boot the whole game, and
 * their helpers look nodes up afresh on each call. The tab bar and queue tests build just the
 * parts they need on a bare engine. Anything that glides or counts is read after Wait or Frames
 * has let it move.
 */
#include "HomeTest.h"
#include "core/base/Locator.h"
#include "core/player/Game.h"
#include "engine/ui/LayoutGroup.h"
#include "home/panels/MoneyPanel.h"
#include "home/panels/PanelResource.h"
#include "home/popups/PopupSetting.h"
#include "home/screen/ScreenMainSmoothSwitchTab.h"
#include "home/screen/classic/ScreenMain.h"

namespace Vorn {
namespace {
struct HomeScreen : HomeTest {
  static ScreenMainSmoothSwitchTab& Home() { return *Pool::Find<ScreenMainSmoothSwitchTab>(); }
  static float MarkerX() { return Home().GetNode().Find("Marker")->WorldPosition().x; }
  static const std::string& IconClip(std::string_view tab) {
    return Home().GetNode().Find(tab)->GetInChildren<Rig>()->CurrentClip();
  }
  static const std::string& GoldText() {
    return Home().Page(TabType::Home).GetInChildren<PanelGold>()->textQuantity->text;
  }

  // Gives the glide 0.4 seconds to end, then checks that state, page, marker and label agree. A
  // settled page sits at x 0 whichever tab it belongs to, while the marker stands at -360, 0 or
  // 360.
  void ExpectSettledOn(TabType tab, float markerX) {
    Wait(0.4);
    EXPECT_EQ(Game().hybrid.currentTab, tab);
    EXPECT_NEAR(Home().Page(tab).WorldPosition().x, 0, 0.5);
    EXPECT_NEAR(MarkerX(), markerX, 0.5);
    EXPECT_THAT(Texts(), Contains(EnumName(tab)));
  }
};

TEST_F(HomeScreen, PagesFollowSwipesSilentlyAndTabsWithOneEvent) {
  Boot();
  const int& chosen = CountOf(EventList::GamePlay::ON_CHOOSE_TAB);
  ExpectSettledOn(TabType::Home, 0);
  EXPECT_EQ(IconClip("tabHome"), "on");
  for (const char* tab : {"tabShop", "tabLeaderboard"}) EXPECT_EQ(IconClip(tab), "off") << tab << " starts lowered";

  // The finger moves 150 to the right and rests for half a second before it lifts, which does not
  // turn the page. The quick swipe of 350 further down does.
  PointerDown({150, 500});
  for (const float x : {180, 240, 300}) PointerMove({x, 500});
  EXPECT_THAT(MarkerX(), testing::AllOf(testing::Lt(-50), testing::Gt(-150))) << "it travels with the finger";
  Wait(0.5);
  PointerUp({300, 500});
  ExpectSettledOn(TabType::Home, 0);

  Swipe({100, 500}, {450, 500});
  ExpectSettledOn(TabType::Shop, -360);
  EXPECT_FALSE(CanTap("m_BtnPlay"));
  // Neither swipe may raise the event; it belongs to taps on the tabs.
  EXPECT_EQ(chosen, 0);

  // The second tap names the tab that is already chosen, so the two count as one choice.
  Tap("tabLeaderboard");
  Tap("tabLeaderboard");
  ExpectSettledOn(TabType::Leaderboard, 360);
  EXPECT_EQ(chosen, 1);

  Tap("tabHome");
  ExpectSettledOn(TabType::Home, 0);
  Tap("btnGold");
  ExpectSettledOn(TabType::Shop, -360);
}

TEST_F(HomeScreen, TheLivesPanelShowsFullTheCountdownOrTheUnlimitedTime) {
  Boot();
  const auto& panel = *Scenes::FindFirst<PanelLive>();
  EXPECT_EQ(panel.textQuantity->text, "Full");
  EXPECT_FALSE(CanTap("btnLive"));

  // 765 seconds are 12 minutes and 45 seconds. Taking 2 of the 5 lives is what makes the countdown
  // show.
  Wallet().timeRefillLeft = 765;
  Wallet().AddResource(ResourceType::Live, -2);
  EXPECT_EQ(panel.textQuantity->text, "12:45");
  EXPECT_EQ(panel.textLifeCount->text, "3");

  // 7530 seconds are 2 hours, 5 minutes and 30 seconds; the panel drops the seconds and pads the
  // minutes to two digits.
  Wallet().AddResource(ResourceType::UnlimitedLive, 2 * 3600 + 330);
  Frames(2);
  EXPECT_EQ(panel.textQuantity->text, "2h 05m");
  EXPECT_FALSE(panel.textLifeCount->GetNode().IsActiveSelf());
  Tap("btnLive");
  EXPECT_FALSE(IsShowing("PopupMoreLive"));
}

TEST_F(HomeScreen, WonGoldFliesInOnlyWhenNoPopupIsInTheWay) {
  Boot();
  // An open popup leaves the won gold pending: the amount stays 25 and the label stays at 1000
  // until a later homecoming finds the way clear.
  PlayerData().goldAdded = 25;
  Open("m_BtnSetting", "PopupSetting");
  EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
  Wait(0.2);
  EXPECT_EQ(PlayerData().goldAdded, 25);
  EXPECT_EQ(GoldText(), "1000");

  CloseWith("btnClose");
  EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
  Wait(0.2);
  EXPECT_EQ(PlayerData().goldAdded, 0);
  // The label reads less than the 1000 in the purse because coins still in flight are held back
  // from it.
  EXPECT_EQ(GoldText(), "990");
  EXPECT_THAT(Screens(), ElementsAre("ScreenMainSmoothSwitchTab"));
  // Spending in mid-flight moves the goal, so the label must end on 1000 - 300 = 700 and not on
  // the total known at the start.
  Wallet().AddResource(ResourceType::Gold, -300);
  Wait(1.2);
  EXPECT_EQ(GoldText(), "700") << "what was spent during the flight is not counted back";
}

TEST_F(HomeScreen, CoinsWaitForTheLoadingScreenAndOutliveTheirScene) {
  options.player = R"({"goldAdded": 40})";
  Boot();
  EXPECT_EQ(GoldText(), "990");

  // Play is tapped right after the coins take off, so the flight is overtaken by the change of
  // scene and must not break it.
  Home().PlayAddGoldEffect(20);
  Tap("m_BtnPlay");
  Wait(3);
  EXPECT_EQ(Scenes::Active().name, "Game");
}

TEST_F(HomeScreen, TheClassicScreenSwapsPagesAndShowsTheGoldBarInTheShop) {
  Boot();
  // Taken first, because the canvas is reached through the node that is destroyed next.
  Node& canvas = *Home().GetNode().Parent();
  Home().GetNode().Destroy();
  auto& classic = canvas.Instantiate<ScreenMain>();
  Frames(2);
  EXPECT_TRUE(classic.Page(TabType::Home).IsActiveSelf());
  EXPECT_THAT(Texts(), Contains("Full"));

  Tap("tabShop");
  Wait(0.4);
  EXPECT_TRUE(classic.Page(TabType::Shop).IsActiveSelf());
  EXPECT_FALSE(classic.Page(TabType::Home).IsActiveSelf());
  EXPECT_NEAR(classic.GetNode().Find("Marker")->position.x, -360, 0.5);
  // The gold bar brings the 1000 into view, and the lives text has gone with the home page.
  EXPECT_THAT(Texts(), testing::AllOf(Contains("1000"), Contains("Shop"), Not(Contains("Full"))));

  Tap("tabLeaderboard");
  EXPECT_EQ(Game().hybrid.currentTab, TabType::Leaderboard);
  EXPECT_TRUE(Locator::Service::MoneyPanel()->IsHide());
}

using TabBar = EngineTest;

TEST_F(TabBar, ACrowdedBarKeepsItsTabsWideEnough) {
  Node& bar = NewCanvas().AddChild("bar", At({}, {500, TabBarFrame::Height}));
  bar.Add<LayoutGroup>().sharesEvenly = true;
  std::vector<HomeTab*> tabs;
  for (int i = 0; i < 5; ++i) tabs.push_back(&bar.Instantiate<HomeTab>(TabConfig{TabType::Shop, "🛍️"}));
  // The argument is the number of tabs. Told four, the five tabs split the bar's 500 into 100
  // each; told five, each keeps 130, so the row is 650 wide and runs past the bar.
  for (HomeTab* tab : tabs) tab->SetSize(4);
  Frames();
  EXPECT_NEAR(tabs[0]->GetSize().x, 100, 0.01) << "four or fewer may share the bar as it comes";

  for (HomeTab* tab : tabs) tab->SetSize(5);
  Frames();
  EXPECT_NEAR(tabs[0]->GetSize().x, 130, 0.01);
  EXPECT_NEAR(tabs[4]->GetPosX() - tabs[3]->GetPosX(), 130, 0.01);
}

// A queue entry that logs its priority when shown. It holds the log by reference, so the vector
// must outlive it.
struct Announcement : Component, IEventShowHome {
  Announcement(int order, bool due, std::vector<int>& log) : priority(order), isDue(due), shown(log) {}
  int Priority() const override { return priority; }
  bool IsNeedShow() override { return isDue; }
  void OnShow() override { shown.push_back(priority); }

  int priority;
  bool isDue;
  std::vector<int>& shown;
};

using HomeQueue = EngineTest;

TEST_F(HomeQueue, MovesOnOnceAndOnlyForThePopupThatItOpened) {
  constexpr int Done = 0;
  std::vector<int> shown;
  auto& last = NewNode().Add<Announcement>(3, true, shown);
  auto& idle = NewNode().Add<Announcement>(2, false, shown);
  auto& first = NewNode().Add<Announcement>(1, true, shown);
  // Held by pointer so that the test can destroy the queue while one of its popups is open.
  auto queue = std::make_unique<EventShowHome>();
  // The entries come unsorted, one is not due and one is listed twice; the queue must show 1 and
  // then 3, once each.
  queue->InitEventShow({&last, &idle, &first, &first}, [&] { shown.push_back(Done); });

  first.OnHide();
  EXPECT_THAT(shown, IsEmpty()) << "the player opened that one";
  queue->ShowEventGoHome();
  idle.OnHide();
  EXPECT_THAT(shown, ElementsAre(1));
  // Each popup closes twice, and the repeat must neither skip an entry nor finish the queue again.
  for (Announcement* closed : {&first, &first, &last, &last}) closed->OnHide();
  EXPECT_THAT(shown, ElementsAre(1, 3, Done));

  queue->ShowEventGoHome();
  // Entry 1 is open when the queue goes, so closing it may neither show 3 nor log Done.
  queue.reset();
  first.OnHide();
  EXPECT_THAT(shown, ElementsAre(1, 3, Done, 1)) << "its scene is gone";
}
}  // namespace
}  // namespace Vorn
