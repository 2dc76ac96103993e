/*
 * Checks that the game presents a frame only when the picture changes, by counting presented
 * frames around quiet waits and single inputs. StartStillLevel brings each test to a board at
 * rest. Every count starts from the last TakePresentedFrames call, so a test empties the counter
 * before the step it measures.
 */
#include "../monetization/ShopTest.h"
#include "core/events/ModuleController.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "support/fixtures/LevelPlay.h"
#include "tools/console/CheatCode.h"

namespace Vorn {
namespace {
/// The game shown as the desktop shows it, counting the frames that it presents.
struct StillPicture : ShopTest {
  int PresentedIn(double seconds) {
    // Drops the frames counted so far, so the result covers only the wait.
    TakePresentedFrames();
    Wait(seconds);
    return TakePresentedFrames();
  }
  void StartStillLevel(const LevelSO& level = LevelPlay::SimpleLevel(120)) {
    BootAt(9);
    TakePresentedFrames();
    LevelPlay::UseEverywhere(level);
    TapAndWait("m_BtnPlay");
    LevelPlay::WaitForBoard(*this);
    // The sandbox's banner comes in its own time, and settles.
    WaitForNetwork(Sandbox::IsBannerShowing);
    // The banner's own frames must be over before a test expects zero.
    Wait(2);
  }
};

TEST_F(StillPicture, ALevelAtRestShowsOnlyItsClockAndEveryChangeAtOnce) {
  StartStillLevel();
  EXPECT_EQ(PresentedIn(20), 0) << "an untouched level";

  Press({2, 1});
  EXPECT_EQ(TakePresentedFrames(), 1) << "a press shows in the next frame";
  Move({2, 0});
  Frames(10);
  Release();
  Wait(2);
  // The drop has started the clock: 20 seconds give about 20 frames, and one more or less depends
  // on where the window falls between ticks.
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

TEST_F(StillPicture, ABombRestsUntilItCounts) {
  LevelSO level = LevelPlay::SimpleLevel(120);
  // Set before the level is handed to StartStillLevel, which installs it and opens the board.
  level.blocks.front().special.timeExplode = 60;
  StartStillLevel(level);
  EXPECT_EQ(PresentedIn(10), 0) << "before the first drop";

  LevelPlay::Drag(*this, {{2, 1}, {2, 0}});
  Wait(2);
  // The clock alone would present about one frame in this second, so more than 50 means that the
  // fuse redraws almost continuously.
  EXPECT_GT(PresentedIn(1), 50) << "its fuse burns";
}

TEST_F(StillPicture, TheConsoleShowsEachChangeAtOnceAndRestsBetween) {
  StartStillLevel();
  TakePresentedFrames();
  const Vec2 corner{2, options.size.y - 2.f};
  // A swipe that ends where it began is a tap; seven change nothing, and the eighth opens the
  // console.
  for (int tap = 0; tap < 7; ++tap) Swipe(corner, corner, 0);
  EXPECT_EQ(TakePresentedFrames(), 0) << "taps that meet nothing";
  Swipe(corner, corner, 0);
  ASSERT_EQ(ModuleController::cheatCode().showCheatCodeState(), ShowCheatCodeState::ShowPasswordInput);
  Frames();
  EXPECT_EQ(TakePresentedFrames(), 1) << "the console opens, laid out in the frame after the tap";
  EXPECT_EQ(PresentedIn(5), 0) << "the console at rest";
  Tap("Access code");
  EXPECT_EQ(TakePresentedFrames(), 1) << "a field takes the keyboard";
  Type("1");
  EXPECT_GE(TakePresentedFrames(), 1) << "a key typed";
}

TEST_F(StillPicture, TheStoresDialogShowsAtOnce) {
  StartStillLevel();
  TakePresentedFrames();
  // Asked of the service directly, so no button press adds a frame of its own to the count.
  Services().IAP().PurchaseProduct(Product("gold_1000"));
  Frames();
  EXPECT_EQ(TakePresentedFrames(), 1);
  ASSERT_TRUE(CanTap("sandboxCancel"));
  Sandbox::CancelPurchase(*this);
}
}  // namespace
}  // namespace Vorn
