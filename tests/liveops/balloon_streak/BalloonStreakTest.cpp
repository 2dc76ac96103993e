#include "core/events/EventController.h"
#include "liveops/PaidEventTest.h"
#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {
namespace {

constexpr double Hour = 3600;

struct StreakLadder : PaidEventTest {
  StreakLadder() { options.content["streak_ladder.json"] = R"({"levelUnlock": 6})"; }
  void OpenLadderAt(int wins) {
    BalloonStreak().dataSave->countWinStreak = wins;
    TapWhenReady("m_BtnStreakLadder");
  }
};

TEST_F(StreakLadder, TheThirdWinOpensAChestAtHomeAndALossKeepsItOpen) {
  BootAt(7);
  BalloonStreak().dataSave->countWinStreak = 2;
  WinLevel();
  Wait(2);
  EXPECT_THAT(Texts(), Contains("Streak Ladder"));
  GoHomeFromWin();
  ASSERT_TRUE(IsShowing("PopupStreakLadder"));
  EXPECT_FALSE(CanTap("btnClose"));
  const int gold = Gold();
  TapWhenReady("tapToClaim");
  EXPECT_EQ(Gold(), gold + 100);
  TapWhenReady("btnClose");
  Restart();
  EXPECT_FALSE(IsShowing("PopupStreakLadder"));
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(BalloonStreak().Count(), 3);

  const DateTime end = BalloonStreak().TimeEndStreakLadder();
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
  EXPECT_EQ(BalloonStreak().Count(), 0);
  EXPECT_TRUE(BalloonStreak().isCollectedRewardStreak(3));
  EXPECT_EQ(BalloonStreak().TimeEndStreakLadder(), end);
}

TEST_F(StreakLadder, TheLastChestIsPaidOnceWheneverTheRunEnds) {
  BootAt(7);
  enum Moment { Climbing, Opened, Claimed };
  for (const Moment moment : {Climbing, Opened, Claimed}) {
    SCOPED_TRACE(moment);
    const int gold = Gold();
    OpenLadderAt(26);
    if (moment >= Opened) WaitUntil([&] { return CanTap("tapToClaim"); });
    if (moment == Claimed) Tap("tapToClaim");
    for (int restarts = 0; restarts < 2; ++restarts) {
      Restart();
      EXPECT_EQ(Gold(), gold + 1500);
      EXPECT_EQ(BalloonStreak().Count(), 0);
      EXPECT_FALSE(BalloonStreak().isCollectedRewardStreak(26));
    }
  }
}

TEST_F(StreakLadder, ClosingItAfterOpeningItByHandDoesNotMoveTheHomeQueue) {
  BootAt(7);
  OpenLadderAt(1);
  PlayerData().goldAdded = 50;  // the end of the queue would fly this in
  TapWhenReady("btnClose");
  Wait(2);
  EXPECT_EQ(PlayerData().goldAdded, 50);
}

TEST_F(StreakLadder, TheCycleRestartsAfter72HoursOrAnAbandonedLevel) {
  BootAt(7);
  OpenLadderAt(99);
  TapWhenReady("btnClose");
  Relaunch(71 * Hour);
  Wait(1);
  EXPECT_EQ(BalloonStreak().Count(), 99);
  Away(Hour);
  Wait(1);
  EXPECT_EQ(BalloonStreak().Count(), 0);
  EXPECT_NEAR(TotalSeconds(BalloonStreak().TimeEndStreakLadder() - DateTime::Now()), 72 * Hour, 5);

  BalloonStreak().dataSave->countWinStreak = 2;
  EventController::RaiseEvent(EventList::PLAY_GAME);
  Relaunch();
  EXPECT_EQ(BalloonStreak().Count(), 0);
}

TEST(StreakLadderConfig, MakesMilestonesFromRowsAndRefusesBadOnes) {
  StreakLadderConfig config;
  config.rawDataRewardStreak = {{3, 50, 0, 0, 2, 1}, {5, 0, 30, 0, 0, 9}};
  config.TranferData();
  EXPECT_THAT(config.lstLevelHaveReward, ElementsAre(3, 5));
  EXPECT_EQ(config.listRewardByStreak[0].Rewards.listReward.at(1).typeReward, BonusDataReward::Hammer);
  const auto reload = [&] { FromJson<StreakLadderConfig>(ToJson(config)); };
  EXPECT_THAT(reload, testing::ThrowsMessage<JsonError>(HasSubstr("ChestModel")));
  config.listRewardByStreak[1] = config.listRewardByStreak[0];
  EXPECT_THAT(reload, testing::ThrowsMessage<JsonError>(HasSubstr("must ascend")));
}

}  // namespace
}  // namespace Vorn
