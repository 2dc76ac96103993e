/*
 * Plays out the end of a level: the celebration, the win and lose popups, the gold they pay, the
 * rating request and the ads in between. Most tests boot the game, bring up a popup and then tap
 * it or press its buttons directly. The ad tests first make an interstitial due, since the time it
 * takes to pass is when a repeated press could pay or start twice. The strip test at the end needs
 * no game.
 */
#include "HomeTest.h"
#include "home/level_end/PopupLevelLose.h"
#include "home/level_end/PopupLevelWin.h"
#include "home/level_end/PopupWinAnimation.h"
#include "support/fixtures/Sandbox.h"

namespace Vorn {
namespace {
struct LevelEnd : HomeTest {
  // The win popup speaks of the level before the current one, so winning level 10 is set up by
  // storing 11. The wait lets the popup finish opening.
  PopupLevelWin& ShowWinOf(int level) {
    PlayerData().level = level + 1;
    auto& popup = UI().ShowPopup<PopupLevelWin>();
    Wait(0.35);
    return popup;
  }
  // The order matters: the stored level is set before Boot reads it, and the ads are loaded before
  // the clock jumps 100 seconds ahead.
  void BootWithAnInterstitialDue() {
    options.player = R"({"level": 8})";
    Boot();
    Sandbox::WaitForAdsLoaded(*this);
    GetClock().Advance(100);
    Frames();
  }
};

TEST_F(LevelEnd, AWinWaitsASecondCelebratesForThreeAndThenOffersItsGold) {
  Boot();
  const int& afterAnimation = CountOf(EventList::GamePlay::LEVEL_WIN_AFTER_ANIMATION);
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
  const Rig& logo = *UI().GetPopup<PopupWinAnimation>().animationLogo;
  // Counted from the event, the checks fall at 0.95, 1.05, 3.95 and 4.45 seconds: nothing yet, the
  // logo starting, the logo idle, and the win popup open.
  Wait(0.95);
  EXPECT_FALSE(IsShowing("PopupWinAnimation"));
  // Input is already blocked during the second in which nothing shows.
  EXPECT_FALSE(CanTap("m_BtnSetting"));
  Wait(0.1);
  EXPECT_EQ(logo.CurrentClip(), "Start");
  Wait(2.9);
  EXPECT_EQ(logo.CurrentClip(), "Idle");
  EXPECT_EQ(afterAnimation, 0);
  Wait(0.5);
  EXPECT_EQ(afterAnimation, 1);
  EXPECT_EQ(Screens().back(), "PopupLevelWin");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 1", "40", "80", "Perfect!"}));
}

TEST_F(LevelEnd, TheRatingIsAskedForEveryTwentyLevelsUntilItIsGiven) {
  Boot();
  const auto& popup = UI().GetPopup<PopupLevelWin>();
  std::vector<int> asked;
  for (int won = 1; won <= 60; ++won) {
    PlayerData().level = won + 1;
    if (popup.CheckShowRating()) asked.push_back(won);
  }
  EXPECT_THAT(asked, ElementsAre(10, 30, 50));

  ShowWinOf(10);
  // The win popup's own buttons stay out of reach until the rating popup has been closed.
  EXPECT_FALSE(CanTap("btnNext"));
  WaitForScreen("PopupRating");
  CloseWith("btnNoThanks");
  EXPECT_TRUE(CanTap("btnNext") && CanTap("btnGetX2"));
  EXPECT_FALSE(PlayerData().ratedApp);

  ShowWinOf(30);
  WaitForScreen("PopupRating");
  CloseWith("btnLoveIt");
  // Level 50 would be due, but the rating given at 30 ends the asking.
  EXPECT_FALSE(ShowWinOf(50).CheckShowRating());
}

TEST_F(LevelEnd, TheHardLookBelongsToTheLevelThatWasPlayed) {
  Boot();
  // Keeps the rating popup, which is due at level 10, from joining in.
  PlayerData().ratedApp = true;
  const auto looksHard = [](const BasePopup& popup) { return popup.GetNode().Find("HardTag")->IsActiveSelf(); };
  EXPECT_FALSE(looksHard(ShowWinOf(9)));
  // Level 10 is the hard one. After a win of 9 the current level is 10, so a loss looks hard;
  // after a win of 10 it is 11, so the win looks hard and a loss does not.
  EXPECT_TRUE(looksHard(UI().ShowPopup<PopupLevelLose>()));
  EXPECT_TRUE(looksHard(ShowWinOf(10)));
  EXPECT_FALSE(looksHard(UI().ShowPopup<PopupLevelLose>()));
}

// A phone's ad takes a moment to cover the screen, so these press the buttons behind it.
TEST_F(LevelEnd, PressesWhileAnAdIsPendingPayOnlyOnce) {
  for (const auto& [first, pay] : {std::pair{"btnNext", 40}, {"btnGetX2", 80}}) {
    BootWithAnInterstitialDue();
    const int before = Gold();
    const PopupLevelWin& popup = ShowWinOf(8);
    Tap(first);
    ASSERT_TRUE(Sandbox::IsAdShowing());
    // Emit calls the handlers without a tap, so a covered button still answers. The payment must
    // stay 40, or 80 when doubled.
    popup.btnGetX2->onClick.Emit();
    popup.GetNode().Find(first)->Get<Button>()->onClick.Emit();
    Sandbox::SitThroughAd(*this);
    Wait(2);
    EXPECT_EQ(Gold() - before, pay) << first;
    Quit();
  }
}

TEST_F(LevelEnd, TheGoldOfAWinOutlivesAKillAtHome) {
  for (const auto& [button, pay] : {std::pair{"btnNext", 40}, {"btnGetX2", 80}}) {
    BootWithAnInterstitialDue();
    const int before = Gold();
    ShowWinOf(8);
    Tap(button);
    Sandbox::SitThroughAd(*this);
    WaitForHome();
    Kill();
    Boot();
    // The earlier amount was read before the kill, so the difference shows that the gold was
    // stored.
    EXPECT_EQ(Gold() - before, pay) << button;
    Kill();
    // Without this the second round would start from the first one's save.
    std::filesystem::remove_all(options.data);
  }
}

TEST_F(LevelEnd, PressesWhileARetryIsPendingStartOnlyOneLevel) {
  BootWithAnInterstitialDue();
  // Counting starts after the boot, so the events of the boot are left out.
  const int &starts = CountOf(EventList::GamePlay::NEW_GAME), &homecomings = CountOf(EventList::GamePlay::GO_HOME);
  const auto& popup = UI().ShowPopup<PopupLevelLose>();
  Wait(0.35);
  Tap("btnRetry");
  for (Button* button : {popup.btnRetry, popup.btnClose}) button->onClick.Emit();
  Sandbox::SitThroughAd(*this);
  Wait(2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(homecomings, 0);
  // One of the five lives is gone; the extra presses cost nothing more.
  EXPECT_EQ(Lives(), 4);
}

TEST(LevelEndStrips, OnlyTheLowestPriorityShowsWhateverTheOrder) {
  struct Strip : Object, IBottomUIEvent {
    explicit Strip(int order) : priority(order) {}
    int Priority() const override { return priority; }
    bool IsShowEvent() const override { return isShown; }
    void SetShowEvent(bool isShow) override { isShown = isShow; }
    int priority;
    bool isShown = false;
  };
  for (const auto& [first, second] : {std::pair{1, 2}, {2, 1}}) {
    Strip early(first), late(second);
    BottomUIEvents strips;
    // The temporary dies at the end of this statement. Its priority 0 would beat both others, so
    // the list must notice that it is gone.
    strips.Add(*std::make_unique<Strip>(0));  // gone by the next call
    strips.Add(early);
    EXPECT_TRUE(early.IsShowEvent());
    strips.Add(late);
    EXPECT_EQ(early.IsShowEvent(), first == 1);
    EXPECT_EQ(late.IsShowEvent(), second == 1);
  }
}
}  // namespace
}  // namespace Vorn
