/*
 * Checks dates, server time, day counts, countdowns and daily missions against a clock that the
 * tests control. JumpWallClock() moves the date in one step, while Wait() runs the engine through
 * the time, as a ticking countdown needs. The fixture's modules share one preference store,
 * through which a later module picks up what an earlier one saved.
 */
#include "core/player/DailyMissionModule.h"
#include "core/storage/PlayerPrefsModule.h"
#include "core/time/RetentionModule.h"
#include "core/time/TimeCooldown.h"
#include "core/time/TimeModule.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LoopbackServer.h"

namespace Vorn {
namespace {
using namespace std::chrono_literals;

/// The clock starts on Monday 2026-03-02 at 10:00.
class Clocks : public EngineTest {
 protected:
  PlayerPrefsModule store;
  TimeServerModule server{NewNode().Add<Component>()};
};

TEST(Dates, CountTicksFromTheYearOneAndReadOnlyRealOnes) {
  const DateTime date = *DateTime::Parse("2024-12-31T23:59:58.5Z");
  // 719162 days separate year 1 from 1970, and 719162 * 86400 seconds * 10,000,000 ticks gives
  // this number.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  EXPECT_EQ(date.ToString(), "2024-12-31T23:59:58.5000000");
  EXPECT_THAT((std::array{date.DayOfYear(), date.DayOfWeek()}), ElementsAre(366, 2));
  for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-1-1", "soon"})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(Clocks, TheServerIsBelievedOnlyWhenItSendsATimeInRange) {
  struct Case {
    const char* reply;
    int status;
    TimeCheckType policy;
    bool isUsable, hasTime;
  };
  // 1700000000 is 2023-11-14T22:13:20 in UTC, so two hours of offset carry the expected local time
  // past midnight.
  GetClock().timeZone = 2h;
  using enum TimeCheckType;
  // One server module serves all the cases in turn, so the second also shows that the time from
  // the first is not kept once a reply cannot be read.
  for (const Case& c : {Case{"1700000000\n", 200, AllOnline, true, true},
                        {"noon", 200, Mix, true, false},
                        {"9000000000000000000", 200, AllOnline, false, false},
                        {"1700000000", 500, AllOnline, false, false},
                        {"1700000000", 200, AllOffline, true, false}}) {
    const LoopbackServer endpoint(c.reply, c.status);
    server.SetServerURL(endpoint.Url("/helper/get_time_utc"));
    server.SetCheckType(c.policy);
    std::optional<bool> answer;
    server.RequestTimeNow([&](bool isUsable) { answer = isUsable; });
    WaitForNetwork([&] { return answer.has_value(); });
    EXPECT_EQ(answer, c.isUsable) << c.reply;
    EXPECT_EQ(server.GetTimeNowToLocal(), c.hasTime ? DateTime::Parse("2023-11-15T00:13:20") : DateTime::Now())
        << c.reply;
    EXPECT_EQ(endpoint.Requests().empty(), c.policy == AllOffline);
  }
}

TEST_F(Clocks, RetentionCountsDaysPlayedAndDaysSinceInstall) {
  RetentionModule retention(store, server);
  // The jumps add up: 0 and 1 stay on Monday, 25 reaches Tuesday, and 48 reaches Thursday, the
  // third day played but the fourth since install. Going back 200 hours counts as another day
  // played, while the days since install stay at 4.
  for (const auto& [hours, played, since] : {std::tuple(0, 1, 1), {1, 1, 1}, {25, 2, 2}, {48, 3, 4}, {-200, 4, 4}}) {
    GetClock().JumpWallClock(hours * 3600.0);
    retention.UpdateTimeNow();
    EXPECT_THAT((std::array{retention.GetCountDate(), retention.GetCountDay()}), ElementsAre(played, since)) << hours;
  }
}

TEST_F(Clocks, ACountdownOfDaysKeepsPaceAndTheWeeklyOneEndsOnce) {
  Node& node = NewNode();
  auto& weekly = node.Add<TimeWeekly>();
  weekly.txtTime = &node.Add<Label>();
  int ends = 0;
  weekly.FinishEvent = [&] { ++ends; };
  weekly.StartCooldown(std::chrono::days(30) + 10s);
  Wait(9.9);
  EXPECT_EQ(weekly.txtTime->text, "30d 00h");
  Wait(0.2);
  EXPECT_EQ(weekly.txtTime->text, "29d 23h");

  // Two seconds before Sunday's midnight the countdown has one second left, which puts the week's
  // end at 23:59:59. The wait then runs well past it, where FinishEvent must not fire again.
  GetClock().JumpWallClock(TotalSeconds(*DateTime::Parse("2026-03-08T23:59:58") - DateTime::Now()));
  weekly.SetupCooldownTime();
  EXPECT_EQ(weekly.timeRemaining, 1s);
  Wait(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(Clocks, AMissionPaysOnceADay) {
  const auto open = [&] {
    DailyMissionModule missions(store, server);
    missions.SetConfig({{.KeyName = "wins", .ConditionValue = 2, .RewardEarn = 50}});
    return missions;
  };
  auto missions = open();
  missions.AddValue("wins", 1);
  EXPECT_EQ(missions.ClaimReward("wins"), 0);
  missions.AddValue("wins", 1);
  EXPECT_EQ(missions.ClaimReward("wins"), 50);
  missions.SaveData();
  EXPECT_TRUE(open().IsClaimedReward("wins"));
  // One second past the remaining time falls on the next day, where progress starts again from 0.
  GetClock().JumpWallClock(missions.GetSecondsRemainTime() + 1);
  EXPECT_EQ(open().GetValue("wins"), 0);
}

TEST(Durations, DropTheirLeadingZeroParts) {
  TimeModule time;
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  time.SetTotalSeconds(90061);
  EXPECT_EQ(time.GetTimeString(false), "01:01:01:01");
  time.SetTotalSeconds(65);
  EXPECT_EQ(time.GetTimeString(true), "01 : 05");
  EXPECT_EQ(time.GetTimeStringMin3(false), "00:01:05");
}
}  // namespace
}  // namespace Vorn
