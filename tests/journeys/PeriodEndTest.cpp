#include "core/player/DataController.h"
#include "liveops/PaidEventTest.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/magic_streak/MagicStreakController.h"
#include "liveops/season_pass/MasterPassController.h"

namespace Vorn {
namespace {
using namespace std::chrono_literals;

/// How the end of every period passes before the next win.
enum class Window { AwayInALevel, AwayAtHomeBeforeALevel, InALevel };

/// A player far into the game on a Sunday night, with a week, a season, a Balloon cycle and a race that all end at
/// midnight, and a win after that.
class PeriodEndJourney : public PaidEventTest, public testing::WithParamInterface<Window> {
 protected:
  PeriodEndJourney() { options.clock = "2026-03-01T23:50:00"; }

  static FakeLeaderboard::FakeLeaderboardController& Board() {
    return Controllers::Require<FakeLeaderboard::FakeLeaderboardController>();
  }
  static FakeLeaderboard::FakeLeaderboardUserData& Me() { return *Board().leaderDataSave->userDataLeaderboard; }
  static MasterPassData& Pass() { return MasterPassController::Instance()->DataController().Data(); }
  static int LivesOwned() { return Wallet().GetResourceCount(ResourceType::UnlimitedLive); }

  /// Each ends when the week does, with something in it that the win must not add to.
  DateTime EndEveryPeriodAtMidnight() {
    Board().leaderDataSave->lastTimeResetWeekly = DateTime::Now() - 24h;     // on Saturday, so it ends tonight
    Me().trophyWeekly = Board().leaderDataSave->top3Weekly->front().trophy;  // tied third: fourth, and no prize
    const DateTime end = Board().WeekEnd();

    // One key: the first milestone's gold. A second would complete the next, and its unlimited lives.
    Pass() = {.state = MasterPassState::Join, .totalKey = 1, .endDate = end, .jointCount = 1};
    MasterPassController::Instance()->Init();
    BalloonStreak().dataSave->tickTimeEndStreakLadder = end.Ticks();
    BalloonStreak().dataSave->countWinStreak = 0;
    MagicStreak().leaderDataSave->tickTimeEndMagicStreak = end.Ticks();
    MagicStreak().leaderDataSave->coefficientsMagicStreak = 3;
    MagicStreak().leaderDataSave->userDataMagicStreak->trophy = 40;
    Data().SaveData();
    Away(TotalSeconds(end - DateTime::Now()) - 20);
    return end;
  }

  /// Lets the end pass as the window says, and wins the level after it.
  void WinAfterTheEnd(DateTime end) {
    const auto play = [&] {
      TapWhenReady("m_BtnPlay");
      LevelPlay::WaitForBoard(*this);
    };
    switch (GetParam()) {
      case Window::AwayInALevel:
        play();
        Away(3600);
        break;
      case Window::AwayAtHomeBeforeALevel:
        Away(3600);
        EXPECT_THAT(WalkTheQueue(), ElementsAre("PopupClaimEndPass")) << "the season's end, shown at once at home";
        play();
        break;
      case Window::InALevel:
        play();
        WaitUntil([&] { return DateTime::Now() > end; }, 40);
        break;
    }
    LevelPlay::WinSimpleLevel(*this);
    WaitForScreen("PopupLevelWin");
    Wait(1.5);  // for the strips
  }
};

TEST_P(PeriodEndJourney, APeriodThatEndedPaysWhatItHadAndTheNextWinCountsInTheNextOne) {
  BootAt(42);
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(600));
  WalkTheQueue();
  const int lastingTrophies = Me().trophy, lives = LivesOwned();
  const DateTime end = EndEveryPeriodAtMidnight();
  WinAfterTheEnd(end);

  EXPECT_EQ(Me().trophyWeekly, 1) << "the win is the new week's first";
  EXPECT_EQ(Me().trophy, lastingTrophies + 1);
  EXPECT_GT(Board().WeekEnd(), DateTime::Now() + 24h * 6);
  EXPECT_EQ(Pass().state, MasterPassState::Unlock) << "the season was settled before the win";
  EXPECT_EQ(BalloonStreak().Count(), 1) << "the win is the new cycle's first";
  EXPECT_GT(BalloonStreak().TimeEndStreakLadder(), DateTime::Now() + 71h);
  EXPECT_EQ(MagicStreak().Coefficient(), 0) << "the race's end takes the multiplier back";
  EXPECT_EQ(MagicStreak().Player().trophy, 40) << "the race is over";

  GoHomeFromWin();
  const std::vector<std::string> shown = WalkTheQueue();
  EXPECT_THAT(shown, Not(Contains("FakeLeaderBoardCongratReward"))) << "fourth place at the week's end";
  EXPECT_EQ(std::ranges::count(shown, "PopupClaimEndPass"), GetParam() == Window::AwayAtHomeBeforeALevel ? 0 : 1);
  EXPECT_THAT(shown, Contains("PopupMagicStreak")) << "the race's final standing";
  EXPECT_FALSE(HasLogged("claim weekly reward"));
  EXPECT_EQ(LivesOwned(), lives) << "the season paid for one key, not two";
  EXPECT_EQ(Me().trophyWeekly, 1);
  EXPECT_EQ(BalloonStreak().Count(), 1);
  EXPECT_FALSE(MagicStreak().IsFinishStreak()) << "the continue began the next race";

  Relaunch(60);
  EXPECT_THAT(WalkTheQueue(),
              Not(Contains(testing::AnyOf("FakeLeaderBoardCongratReward", "PopupClaimEndPass", "PopupMagicStreak"))))
      << "each end is settled once";
}

std::string WindowName(const testing::TestParamInfo<Window>& info) {
  constexpr std::array Names{"AwayInALevel", "AwayAtHomeBeforeALevel", "InALevel"};
  return Names.at(static_cast<std::size_t>(info.param));
}
INSTANTIATE_TEST_SUITE_P(Windows, PeriodEndJourney,
                         testing::Values(Window::AwayInALevel, Window::AwayAtHomeBeforeALevel, Window::InALevel),
                         WindowName);

}  // namespace
}  // namespace Vorn
