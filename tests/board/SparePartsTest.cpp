// Pieces of the board that no level uses yet.
#include "board/level/LevelDataQMV.h"
#include "board/obstacles/BoomComponent.h"
#include "board/ui/WinLoseViewUpdate.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
static_assert(std::default_initializable<Imported::LevelDataQMV> && std::default_initializable<WinLoseViewUpdate>);

using BombWarningTest = EngineTest;

TEST_F(BombWarningTest, PulsesUntilTheCountdownStartsAgain) {
  auto& bomb = NewNode().Instantiate<BoomComponent>();
  const Image& glow = *bomb.GetNode().Find("spriteWarning")->Get<Image>();
  EXPECT_FALSE(glow.IsActiveAndEnabled());
  bomb.ShowWarning();
  EXPECT_TRUE(glow.IsActiveAndEnabled());
  for (const float alpha : {1.f, 0.f, 1.f}) {
    Wait(0.5);
    EXPECT_NEAR(glow.color.a, alpha, 0.1f);
  }
  bomb.StartCountDown(true);
  EXPECT_FALSE(glow.IsActiveAndEnabled());
}
}  // namespace
}  // namespace Vorn
