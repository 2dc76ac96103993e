#include "../monetization/ShopTest.h"
#include "support/fixtures/LevelPlay.h"

namespace Vorn {
namespace {
/// The game shown as the desktop shows it, counting the frames that it presents.
struct StillPicture : ShopTest {
  int PresentedIn(double seconds) {
    TakePresentedFrames();
    Wait(seconds);
    return TakePresentedFrames();
  }
};

TEST_F(StillPicture, ALevelAtRestShowsOnlyItsClockAndEveryChangeAtOnce) {
  BootAt(9);
  TakePresentedFrames();
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(120));
  TapAndWait("m_BtnPlay");
  LevelPlay::WaitForBoard(*this);
  // The sandbox's banner comes in its own time, and settles.
  WaitForNetwork(Sandbox::IsBannerShowing);
  Wait(2);
  EXPECT_EQ(PresentedIn(20), 0) << "an untouched level";

  Press({2, 1});
  EXPECT_EQ(TakePresentedFrames(), 1) << "a press shows in the next frame";
  Move({2, 0});
  Frames(10);
  Release();
  Wait(2);
  EXPECT_NEAR(PresentedIn(20), 20, 1) << "the clock, once a second";

  Wait(50);
  TakePresentedFrames();
  Tap("btnBack");
  EXPECT_EQ(TakePresentedFrames(), 2) << "the press, then the popup";
  Away(60);
  EXPECT_EQ(TakePresentedFrames(), 1) << "back from the background";
  Tap("btnConfirm");
  EXPECT_EQ(TakePresentedFrames(), 2);
  Wait(1);
  EXPECT_TRUE(Sandbox::IsAdShowing());
  EXPECT_GT(PresentedIn(1), 0) << "the sandbox's ad";
  Sandbox::SitThroughAd(*this);
}
}  // namespace
}  // namespace Vorn
