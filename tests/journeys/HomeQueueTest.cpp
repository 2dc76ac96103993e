#include "core/base/Controllers.h"
#include "core/player/DataController.h"
#include "liveops/PaidEventTest.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {
namespace {

constexpr double Hour = 3600;

/// A player far into the game, for whom every live event and offer has something to show at home.
class HomeQueueJourney : public PaidEventTest {
 protected:
  static FakeLeaderboard::FakeLeaderboardDataSave& Board() {
    return *Controllers::Require<FakeLeaderboard::FakeLeaderboardController>().leaderDataSave;
  }
};

TEST_F(HomeQueueJourney, ShowsEachEventInItsOrderAndAgainAfterARelaunch) {
  options.abVariant = 1;  // where the spending segments have offers
  options.player = R"({"level": 42, "ratedApp": true, "levelShowAdsPack": 41})";
  Boot();
  EXPECT_THAT(WalkTheQueue(), ElementsAre("PopupMagicStreak", "PopupBaseUserSegment", "PiggyBankPopup", "PopupNoAds"));
  EXPECT_EQ(PlayerData().goldAdded, 0) << "the end of the queue flew the coins in";

  Board().userDataLeaderboard->trophyWeekly = 500;  // first of the week
  Board().lastTimeResetWeekly = DateTime::Now() - std::chrono::days(8);
  BalloonStreak().dataSave->countWinStreak = 3;  // the first chest waits
  MagicStreak().AddRankLevel(5000);              // first of the race
  PlayerData().levelShowAdsPack = 41;
  Data().SaveData();
  const int gold = Gold();
  Relaunch(25 * Hour);  // the race is over
  EXPECT_THAT(WalkTheQueue(),
              ElementsAre("FakeLeaderBoardCongratReward", "PopupStreakLadder", "PopupMagicStreak", "PopupNoAds"));
  EXPECT_EQ(Gold(), gold + 1000 + 100 + 1000) << "the week's prize, the chest and the race's place";
  EXPECT_FALSE(MagicStreak().IsFinishStreak());
  EXPECT_TRUE(BalloonStreak().isCollectedRewardStreak(3));

  Relaunch(Hour);
  EXPECT_THAT(
      WalkTheQueue(),
      testing::Not(Contains(testing::AnyOf("FakeLeaderBoardCongratReward", "PopupStreakLadder", "PopupMagicStreak"))));
}

}  // namespace
}  // namespace Vorn
