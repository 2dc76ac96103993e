// Pieces of the board that no level uses yet.
#include "board/level/LevelDataQMV.h"
#include "board/obstacles/BoomComponent.h"
#include "board/obstacles/CapObject.h"
#include "board/ui/WinLoseViewUpdate.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
// Checked when compiling, so that both types stay complete and can be created without arguments,
// though nothing here runs them.
static_assert(std::default_initializable<Imported::LevelDataQMV> && std::default_initializable<WinLoseViewUpdate>);

using BombWarningTest = EngineTest;
using CapTest = EngineTest;

// Stops the lid 0.2 seconds into its run, so that it stands between closed and open. It must not
// drift on afterwards, nor jump back, and a later run must still carry it further down, as opening
// lowers the shutter.
TEST_F(CapTest, AStoppedLidStaysWhereItWas) {
  auto& cap = NewNode().Instantiate<CapObject>(ShapeTypes::Two);
  const Node& shutter = *cap.GetNode().Find("Shutter");
  const float closed = shutter.position.y;
  cap.Run(true, true);
  Wait(0.2);
  cap.Stop();
  const float stopped = shutter.position.y;
  Wait(0.5);
  EXPECT_EQ(shutter.position.y, stopped);
  EXPECT_NE(stopped, closed);
  cap.Run(true, true);
  Wait(0.5);
  EXPECT_LT(shutter.position.y, stopped) << "a new run still opens it";
}

TEST_F(BombWarningTest, PulsesUntilTheCountdownStartsAgain) {
  auto& bomb = NewNode().Instantiate<BoomComponent>();
  const Image& glow = *bomb.GetNode().Find("spriteWarning")->Get<Image>();
  EXPECT_FALSE(glow.IsActiveAndEnabled());
  bomb.ShowWarning();
  EXPECT_TRUE(glow.IsActiveAndEnabled());
  // One pulse takes a second: full after half of it, gone at its end and full again half a second
  // later.
  for (const float alpha : {1.f, 0.f, 1.f}) {
    Wait(0.5);
    EXPECT_NEAR(glow.color.a, alpha, 0.1f);
  }
  bomb.StartCountDown(true);
  EXPECT_FALSE(glow.IsActiveAndEnabled());
}
}  // namespace
}  // namespace Vorn
