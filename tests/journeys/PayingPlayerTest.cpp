/*
 * Plays through a level's timer from a paying player's side: running out of time and buying gold
 * to continue, leaving through an ad, and starting with a shortened limit. Play installs a
 * one-level setup before tapping play, and StartTheClock makes the drag that two of the tests need
 * before time matters.
 */
#include "../monetization/ShopTest.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "support/fixtures/LevelPlay.h"

namespace Vorn {
namespace {
struct PayingPlayer : ShopTest {
  void Play(int seconds) {
    LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(seconds));
    TapAndWait("m_BtnPlay");
    LevelPlay::WaitForBoard(*this);
  }
  void StartTheClock() {
    LevelPlay::Drag(*this, {{2, 1}, {2, 0}});
    Wait(0.3);
  }
  static float TimeLeft() { return Locator::Game::ScreenInGame()->TimeRemain(); }
};

TEST_F(PayingPlayer, BuysGoldWhenTimeIsUpAndPlaysOn) {
  BootAt(9);
  Wallet().SetResource(ResourceType::Gold, 0);
  Play(3);
  StartTheClock();
  EXPECT_TRUE(Sandbox::IsBannerShowing());
  WaitForScreen("PopupTimeUp");
  EXPECT_FALSE(Sandbox::IsBannerShowing());
  EXPECT_TRUE(CanTap("4.99 USD")) << "the carousel";

  TapAndWait("btnContinue");
  Sandbox::Buy(*this, Product("gold_1000"));
  Wait(3.5);
  TapAndWait("btnClose");
  TapAndWait("btnContinue");
  EXPECT_EQ(Count(), 100);
  // The level had 3 seconds and they ran out, so the 20 come from continuing; 0.6 allows for time
  // already running again.
  EXPECT_NEAR(TimeLeft(), 20, 0.6);
  EXPECT_TRUE(Sandbox::IsBannerShowing());
}

TEST_F(PayingPlayer, QuitsALevelThroughAnInterstitialThatTheClockDoesNotCount) {
  BootAt(9);
  Play(120);
  StartTheClock();
  Wait(60);
  TapAndWait("btnBack");
  const float timeLeft = TimeLeft();
  Tap("btnConfirm");
  Wait(2);
  // Two seconds pass here, so a running clock would miss the 0.1 tolerance by far.
  EXPECT_NEAR(TimeLeft(), timeLeft, 0.1);
  Sandbox::SitThroughAd(*this);
  WaitUntil([this] { return CanTap("m_BtnPlay"); });
  EXPECT_FALSE(Sandbox::IsBannerShowing());
}

TEST_F(PayingPlayer, GetsLessTimeInTheSegmentVariant) {
  options.abVariant = 1;
  BootAt(9);
  OpenShop();
  Sandbox::Buy(*this, Product("gold_10000"));
  Relaunch();
  ClosePopups();
  Play(120);
  // No block has been dragged, so the 120 second level can be compared exactly with 90.
  EXPECT_EQ(TimeLeft(), 90);
}

}  // namespace
}  // namespace Vorn
