/*
 * Runs the screen around the board: the clock, the popups, what continues and helpers cost, lives,
 * and what a restart clears away. Tests work through the screen's buttons and let time pass, then
 * read the wallet, the clock and the open screens. The clock stands still until the first drop, so
 * most tests call StartClock after Play.
 */
#include "board/BoardTest.h"
#include "board/ui/PanelTimer.h"

namespace Vorn {
namespace {
class ScreenInGameTest : public BoardTest {
 protected:
  // Five seconds of play, so that a test reaches the end of the time quickly.
  ScreenInGameTest() { level = LevelPlay::SimpleLevel(5); }
  // Lifts the tray and puts it back in its own cell: a first drop that leaves the board as it was.
  void StartClock() { Drag({{2, 1}}); }
};

TEST_F(ScreenInGameTest, TheClockWaitsForTheFirstDropAndForPopups) {
  Play();
  Wait(1);
  EXPECT_EQ(Hud().TimeRemain(), 5);
  StartClock();
  Tap("btnSettings");
  Wait(2);
  EXPECT_GT(Hud().TimeRemain(), 4.9f);
  Tap("btnClose");
  Wait(2);
  // Of the two seconds waited, about 1.7 were counted, so the clock goes on only some time after
  // the tap that closes the popup.
  EXPECT_NEAR(Hud().TimeRemain(), 3.3, 0.2);

  // Seconds are cut and not rounded, and the dial fills with the time used: 1 - 125.7 / 180 is
  // about 0.3.
  Hud().panelTimer->SetProgress(125.7f, 180);
  EXPECT_EQ(Hud().panelTimer->textTime->text, "02:05");
  EXPECT_NEAR(Hud().panelTimer->imgClockProgress->fillAmount, 0.3, 0.01);
}

TEST_F(ScreenInGameTest, ContinuesCostMoreEachTimeUntilThePlayerGivesUp) {
  Play();
  Wallet().SetResource(ResourceType::Gold, 10000);
  StartClock();
  // The price stops rising at the third continue. The four cost 8600 together, which the 10000
  // gold covers, and each gives 20 seconds, within the 25 waited for the next popup.
  for (const int price : {900, 1900, 2900, 2900}) {
    WaitForScreen("PopupTimeUp", 25);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Time's Up!", "+20s"}));
    const int gold = Count(ResourceType::Gold);
    Tap("btnContinue");
    EXPECT_EQ(gold - Count(ResourceType::Gold), price);
    EXPECT_EQ(Hud().TimeRemain(), 20);
  }
  WaitForScreen("PopupTimeUp", 25);
  Tap("btnGiveUp");
  WaitForScreen("PopupLevelLose");
  EXPECT_EQ(InGame()->timeContinue, 4);
}

// Both bombs end after 30 seconds, when the clock shows 70; the continue brings it to 90. The
// bombs get 20 seconds as well, so a popup within the next 19 would be a second one left over from
// the same blast.
TEST_F(ScreenInGameTest, TwoBombsInOneFrameAreOneTimeUpAndAContinueGivesThemTime) {
  level.time = 100;
  level.blocks[0].special.timeExplode = 30;
  AddBlock({2, 0}, {Red}, {.timeExplode = 30});
  Play();
  StartClock();
  WaitForScreen("PopupTimeUp", 32);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Bomb Exploded!", "900"}));
  Tap("btnContinue");
  EXPECT_NEAR(Hud().TimeRemain(), 90, 0.1);
  Wait(19);
  EXPECT_FALSE(IsShowing("PopupTimeUp"));
  WaitForScreen("PopupTimeUp", 3);

  const int gold = Count(ResourceType::Gold);
  Tap("btnContinue");
  EXPECT_EQ(Count(ResourceType::Gold), gold) << "too little for 1900";
  EXPECT_TRUE(IsShowing("PopupTimeUp"));
}

// The tray is held over its door while the time runs out. Letting go under the popup must not
// pour, and the drop must not be lost either: the continue alone lets the cups flow.
TEST_F(ScreenInGameTest, ATrayLetGoAsTheTimeRanOutPoursAfterAContinue) {
  Play();
  Wallet().SetResource(ResourceType::Gold, 10000);
  StartClock();
  Press({2, 1});
  Move({0, 1});
  WaitForScreen("PopupTimeUp", 6);
  Release();
  Wait(1);
  EXPECT_EQ(QueueOf(0).size(), 4);
  Tap("btnContinue");
  ExpectWonOnce();
}

TEST_F(ScreenInGameTest, ClosingTheTimeUpLosesAndALateClearCannotWinAfterwards) {
  Play();
  StartClock();
  WaitForScreen("PopupTimeUp");
  Tap("btnClose");
  // Called on the board itself, as the player has no button for it by now. It clears the last tray
  // after the loss is settled, and the level must not go up.
  Board().OnUseHammerHelper(BlockAt({2, 1}));
  WaitForScreen("PopupLevelLose");
  Wait(3);
  EXPECT_EQ(PlayerData().level, LevelNumber);
}

TEST_F(ScreenInGameTest, AHelperIsBoughtWhileTheClockStandsStill) {
  Play();
  Wallet().SetResource(ResourceType::Freeze, 0);
  const int gold = Count(ResourceType::Gold);
  StartClock();
  Tap("btnFreeze");
  WaitForScreen("PopupAddHelper");
  // Longer than the whole level, so the popup must have stopped the clock.
  Wait(6);
  Tap("btnBuy");
  Wait(1);
  EXPECT_EQ(Count(ResourceType::Freeze), 1);
  EXPECT_EQ(Count(ResourceType::Gold), gold - 300);
  EXPECT_EQ(Hud().TimeState(), TimeInGameState::Running);
  Tap("btnFreeze");
  EXPECT_EQ(Count(ResourceType::Freeze), 0);
  EXPECT_TRUE(Hud().IsFreeze());
}

TEST_F(ScreenInGameTest, WhatAHelperAndAContinueCostOutlivesAKill) {
  Play();
  Wallet().SetResource(ResourceType::Freeze, 0);
  Wallet().SetResource(ResourceType::Gold, 5000);
  StartClock();
  Tap("btnFreeze");
  WaitForScreen("PopupAddHelper");
  Tap("btnBuy");
  WaitForScreen("PopupTimeUp", 25);
  Tap("btnContinue");
  Wait(1);
  Kill();
  Boot();
  // Both payments and the unused helper are back after a start that follows no orderly exit.
  EXPECT_EQ(Count(ResourceType::Gold), 5000 - 300 - 900);
  EXPECT_EQ(Count(ResourceType::Freeze), 1);
}

// Play takes the life on entry. A replay before the first drop hands it back and takes it again,
// so the count stays at 0 and does not sink or grow; going home returns it.
TEST_F(ScreenInGameTest, LeavingBeforeTheFirstDropCostsNoLifeAndMakesNone) {
  Boot();
  Wallet().SetResource(ResourceType::Live, 1);
  Play();
  Tap("btnReplay");
  Tap("btnReplay");
  EXPECT_EQ(Count(ResourceType::Live), 0);
  Tap("btnBack");
  WaitForScreen("ScreenMainSmoothSwitchTab");
  EXPECT_EQ(Count(ResourceType::Live), 1);
}

// Each button forfeits one life once a tray has been dropped, and both ask for confirmation first.
TEST_F(ScreenInGameTest, ReplayAndQuitAfterTheFirstDropAskFirstAndCostALife) {
  Play(3);
  for (const char* button : {"btnReplay", "btnBack"}) {
    StartClock();
    Tap(button);
    WaitForScreen("PopupConfirm");
    Tap("btnConfirm");
    Wait(1);
  }
  WaitForScreen("ScreenMainSmoothSwitchTab");
  EXPECT_EQ(Count(ResourceType::Live), 3);
}

TEST_F(ScreenInGameTest, ARestartEndsWhatTheOldBoardWasDoingAndUnlocksHelpers) {
  Play(8);
  EXPECT_FALSE(CanTap("btnHammer"));
  Play(9);
  EXPECT_THAT(PlayerData().unlockFeatures, ElementsAre("Hammer"));
  // Leaves the hammer in mid-swing. The blow must not land on the new board, whose queue keeps its
  // four cups, and the hammer tapped next must not stay selected.
  Smash({2, 1}, 0.1);
  Tap("btnHammer");
  Tap("btnReplay");
  Wait(3);
  EXPECT_EQ(QueueOf(0).size(), 4);
  EXPECT_THAT(Screens(), ElementsAre("ScreenInGame"));
  EXPECT_FALSE(CanTap("btnCloseHammer"));
  EXPECT_TRUE(CanTap("btnHammer"));
}

TEST_F(ScreenInGameTest, TheFirstLevelsHintLeavesTheBoardPlayable) {
  Play(1);
  EXPECT_THAT(Texts(), Contains(HasSubstr("Drag each tray")));
  // The level can be won with the hint showing, and the hint does not return on the replay.
  LevelPlay::WinSimpleLevel(*this);
  Restart();
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Drag each tray"))));
}

}  // namespace
}  // namespace Vorn
