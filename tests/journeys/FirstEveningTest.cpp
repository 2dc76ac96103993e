/*
 * Plays a new player's first evening through the interface, from level 1 to level 11, and checks
 * at home and after a relaunch what has been kept. The helpers wait for the screen each step ends
 * on, so the steps can follow one another without fixed delays. The sums of gold, lives and
 * first-try wins build on all that came before, so an added win, loss or purchase changes the
 * later numbers.
 */
#include "core/player/ProfileController.h"
#include "home/HomeTest.h"
#include "support/fixtures/LevelPlay.h"
#include "support/fixtures/Sandbox.h"

namespace Vorn {
namespace {
constexpr int LevelSeconds = 4;

/// Everything here is done by taps, drags and typing; the record is only read.
struct FirstEvening : HomeTest {
  void TapThroughAd(const std::string& button) {
    Tap(button);
    // Whether this tap brings an ad is up to the game, so both outcomes are accepted.
    if (Sandbox::IsAdShowing()) Sandbox::SitThroughAd(*this);
  }
  void Win() {
    LevelPlay::WinSimpleLevel(*this);
    WaitForScreen("PopupLevelWin");
  }
  void Lose() {
    LevelPlay::WaitForBoard(*this);
    // One drag does not win the simple level, so its time runs out.
    LevelPlay::Drag(*this, {{2, 1}, {2, 0}});
    WaitForScreen("PopupTimeUp");
    TapUntil("btnGiveUp", [this] { return IsShowing("PopupLevelLose"); });
  }
  /// Events may announce themselves first.
  void ArriveHome() {
    WaitForHome();
    TapUntil("btnClose", [this] { return CanTap("m_BtnPlay"); });
  }
  void TapUntil(const std::string& button, const std::function<bool()>& isThere) {
    // Looks before the first tap, so nothing is pressed when the goal is already there. After ten
    // taps it returns quietly, and the caller's next step has to notice.
    for (int taps = 0; !isThere() && taps < 10; ++taps) CloseWith(button);
  }
};

TEST_F(FirstEvening, FromANewInstallToLevelElevenAndBackAfterARelaunch) {
  Boot();
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(LevelSeconds));
  const int& homecomings = CountOf(EventList::GamePlay::GO_HOME);
  Tap("Level 1");
  for (int level = 1; level <= 6; ++level) {
    Win();
    Tap("btnNext");
    ASSERT_FALSE(IsShowing("ScreenLoading")) << "level " << level + 1 << " starts in place";
  }
  EXPECT_EQ(homecomings, 0);

  // Level 7 is the first whose Next leads home instead of straight into the following level.
  Win();
  TapThroughAd("btnNext");
  ArriveHome();
  Wait(1.5);
  EXPECT_EQ(PlayerData().goldAdded, 0);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 8", "1280", "Full"}));

  Open("m_BtnSetting", "PopupSetting");  // the level's screen is gone by now
  Tap("m_ToggleMusic");
  CloseWith("btnClose");

  Tap("m_BtnPlay");
  for (int livesLeft = 4; livesLeft >= 0; --livesLeft) {
    Lose();
    ASSERT_EQ(Lives(), livesLeft);
    TapThroughAd("btnRetry");
  }
  WaitForScreen("PopupMoreLive");
  Tap("m_BtnRefill");
  // The refill costs 900 of the 1280.
  EXPECT_EQ(Gold(), 380);
  EXPECT_EQ(Lives(), 4) << "the retry has taken one of the five";

  for (int level = 8; level <= 9; ++level) {
    Win();
    TapThroughAd(level == 8 ? "btnGetX2" : "btnNext");
    ArriveHome();
    Tap("m_BtnPlay");
  }
  Win();
  // The rating popup has to be answered before the player can go on.
  EXPECT_FALSE(CanTap("btnNext"));
  WaitForScreen("PopupRating");
  CloseWith("btnLoveIt");
  WaitUntil([this] { return CanTap("sandboxAccept"); });
  CloseWith("sandboxAccept");
  TapThroughAd("btnNext");
  ArriveHome();

  Open("ButtonProfile", "PopupProfile");
  Tap("m_BtnEdit");
  Tap("m_InputName");
  // Empties the field first, or the new name would be added to the old one.
  for (int i = 0; i < 30; ++i) {
    Key("Backspace", true);
    Key("Backspace", false);
  }
  Type("Sunny");
  Tap("btnAvatar3");
  Tap("m_BtnSave");

  Relaunch(60);
  ArriveHome();
  // 380 after the refill, 80 for the doubled win of level 8 and 40 each for levels 9 and 10 make
  // 540.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 11", "540", "Full"}));
  EXPECT_TRUE(PlayerData().ratedApp);
  EXPECT_FALSE(PlayerData().isMusic);
  // Of the ten levels won, only level 8 had been lost before.
  EXPECT_EQ(PlayerData().firstTryWins, 9);
  EXPECT_EQ(ProfileController::Instance()->playerInfo->avaId, 3);
  Open("ButtonProfile", "PopupProfile");
  EXPECT_THAT(Texts(), Contains("Sunny"));
}
}  // namespace
}  // namespace Vorn
