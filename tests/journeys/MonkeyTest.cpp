/*
 * Plays the game at random and checks after each action that no exception was thrown and that
 * lives stay within their maximum. An audit runs beside it: whenever the game announces changed
 * resources, no count may be negative and new gold must come from a win, a purchase or a live
 * event. The actions range from recorded solutions, taps and swipes to long absences, clock jumps
 * and restarts, all drawn from one seeded generator so that a run can be repeated.
 */
#include "board/InGamePlayGroup.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/config/GameConfig.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "engine/base/Random.h"
#include "support/driver/Sight.h"
#include "support/fixtures/GameTest.h"
#include "support/play/Solutions.h"

namespace Vorn {
namespace {
/// No live event pays anything below this level.
constexpr int FirstEventLevel = 11;  // the leaderboard's week and the Magic Streak's race

/// Plays at random from the level given. PELTO_MONKEY_FRAMES and PELTO_MONKEY_SEED make a longer or another run.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static int Setting(const char* name, int usual) { return std::getenv(name) ? std::stoi(std::getenv(name)) : usual; }
  static int Count(ResourceType type) { return Wallet().GetResourceCount(type); }
  Vec2 AnyPixel() { return Vec2{random.Range(0, options.size.x), random.Range(0, options.size.y)}; }

  // Runs again after each restart. The gold is read before the observers are added, so the first
  // audit compares with what the player already had.
  void Start() {
    Boot();
    FollowPicture();
    m_Gold = Count(ResourceType::Gold);
    m_UnpaidWins = 0;
    EventController::AddObserver(EventList::GamePlay::LEVEL_WIN, m_Auditor, [this] { ++m_UnpaidWins; });
    EventController::AddObserver(EventList::GamePlay::UPDATE_RESOURCE_UI, m_Auditor, [this] { Audit(); });
  }

  void Audit() {
    for (const auto& [type, count] : Wallet().DictResource) EXPECT_GE(count, 0) << EnumName(type);
    // The exchange makes this gold the base of the next audit, so each gain is judged once.
    const int gold = Count(ResourceType::Gold), gain = gold - std::exchange(m_Gold, gold),
              prize = Config().goldRewardWin;
    if (gain <= 0) return;
    // A win adds one to the unpaid wins and its prize, single or doubled, takes one away. A second
    // payment for the same win would bring the count to -1.
    if (IsShowing("PopupLevelWin") && (gain == prize || gain == 2 * prize))
      EXPECT_GE(--m_UnpaidWins, 0) << "a win paid twice";
    else
      EXPECT_TRUE(m_HasPaid || PlayerData().level >= FirstEventLevel) << gain << " gold from nowhere";
  }

  void TapAnyControl(int times) {
    auto targets = Sight::Targets();
    // Every state has something to press, at the latest when an animation or an ad has run its course.
    for (int second = 0; targets.empty(); ++second, targets = Sight::Targets()) {
      ASSERT_LT(second, 15) << "no way out of " << testing::PrintToString(Screens());
      Wait(1);
    }
    const Vec2 pixel = targets[random.Range(0, static_cast<int>(targets.size()))].pixel;
    while (times-- > 0) Touch(pixel, pixel, 0);
  }

  void Touch(Vec2 from, Vec2 to, int frames) {
    // Even a swipe at a random pixel may hit the buy button, so a purchase counts as possible from
    // the first touch made while it can be tapped.
    m_HasPaid = m_HasPaid || CanTap("sandboxBuy");
    Swipe(from, to, frames);
  }

  bool IsAtAFreshBoard() const {
    const ScreenInGame* screen = Locator::Game::ScreenInGame();
    return screen && !screen->IsGameStarted() && !screen->IsOver() && CanTap("btnReplay") &&
           !CanTap("btnCloseHammer") && !UI().hasPopupShowed;
  }

  void WinLevel() {
    Tap("btnReplay");  // a hammer may have been at it
    Solutions::Play(*this);
  }

  void Act() {
    // A roll below 300 away from a fresh board falls through to tapping a control.
    const int roll = random.Range(0, 1000);
    if (roll < 300 && IsAtAFreshBoard())
      WinLevel();
    else if (roll < 620)
      TapAnyControl(roll % 4 == 0 ? 2 : 1);
    else if (roll < 850)
      Touch(AnyPixel(), AnyPixel(), random.Range(0, 12));
    else if (roll < 950)
      Wait(random.Range(0.f, 3.f));
    else if (roll < 955)
      Wait(InGame() ? 200 : 20);
    else if (roll < 975)
      Away(std::pow(10, random.Range(0.f, 6.5f)));
    else if (roll < 985)
      GetClock().JumpWallClock(random.Range(-3e5f, 3e5f));
    else if (roll < 992)
      Type("Zoë 7");
    else {
      roll % 2 ? Quit() : Kill();
      Start();
    }
    Frames(random.Range(0, 20));
  }

  // Adding the level gives each parameter a run of its own under the same seed setting.
  Random random{static_cast<std::uint32_t>(GetParam() + 1000 * Setting("PELTO_MONKEY_SEED", 0))};

 private:
  Object m_Auditor;
  int m_Gold = 0, m_UnpaidWins = 0;
  bool m_HasPaid = false;
};

TEST_P(Monkey, BreaksNothing) {
  options.player = fmt::format(R"({{"level": {}}})", GetParam());
  options.abVariant = GetParam() % 3;
  Start();
  const double seconds = Setting("PELTO_MONKEY_FRAMES", 40'000) * FrameSeconds;
  // An ASSERT in Act or its helpers leaves only that function, so the loop itself has to look for
  // failures.
  while (GetClock().RealSeconds() < seconds && !HasFailure()) {
    Act();
    ASSERT_THAT(Exceptions(), IsEmpty()) << testing::PrintToString(Screens());
    ASSERT_LE(Count(ResourceType::Live), PlayerData().MaxLives());
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 8, 19, 41, 118), testing::PrintToStringParamName());
}  // namespace
}  // namespace Vorn
