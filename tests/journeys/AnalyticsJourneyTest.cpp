/*
 * Plays two levels by taps and drags, with a continue, a retry and a relaunch a day later, then
 * compares what the services' journals recorded. The expected story follows the play step by step,
 * so a change to the play needs the same change in the list. The social journal holds the whole
 * story; the one expected of analytics is made from it by taking out what the config at the top
 * limits.
 */
#include "services/hub/ServiceData.h"
#include "support/fixtures/LevelPlay.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {
using testing::ElementsAreArray;

class AnalyticsJourney : public ServicesTest {
 protected:
  static constexpr int LevelSeconds = 5;

  void StartPlaying() {
    LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(LevelSeconds));
    Tap("m_BtnPlay");
    LevelPlay::WaitForBoard(*this);
  }
  void TapWhenOffered(const std::string& button) {
    WaitUntil([&] { return CanTap(button); }, 40);
    Wait(0.5);
    Tap(button);
    Wait(1);
  }
  /// Each as "name level", or the name alone.
  std::vector<std::string> Story(const std::string& journal) const {
    std::vector<std::string> story;
    for (const Json& event : Journal(journal, "event")) {
      const Json& params = event["params"];
      // "play_level 2" is the event play_level with a level among its parameters, while
      // "play_level_2" is an event of that name without one.
      story.push_back(event["name"].get<std::string>() +
                      (params.contains("level") ? " " + params["level"].dump() : ""));
    }
    return story;
  }
};

TEST_F(AnalyticsJourney, AFewLevelsLeaveTheirStoryInTheJournals) {
  options.abVariant.reset();
  options.content["services.json"] = R"({"adjustEventConfig": {"listData": [
      {"gameEvent": "play_level_2", "param": {"adjustEventId": "second", "isUnique": true}},
      {"gameEvent": "play_level_first_time_2", "param": {"adjustEventId": "new", "isPushEventFirebase": false}}]}})";
  Boot();
  Services().Record().isNoAds = true;  // a banner would report its revenue in between
  StartPlaying();
  LevelPlay::Drag(*this, {{2, 1}, {2, 0}});
  Wait(2);
  LevelPlay::Drag(*this, {{2, 0}, {2, 1}, {0, 1}});
  TapWhenOffered("btnNext");

  // Level 2 is lost, though a continue is bought; then it is retried, left, and started again the next day.
  LevelPlay::WaitForBoard(*this);
  LevelPlay::Drag(*this, {{2, 1}, {2, 0}});
  LevelPlay::Drag(*this, {{2, 0}, {2, 2}});
  TapWhenOffered("btnContinue");
  TapWhenOffered("btnClose");
  TapWhenOffered("btnRetry");
  LevelPlay::WaitForBoard(*this);
  // 26 hours is more than a day, so the date changes at whatever hour the test runs.
  Relaunch(26 * 3600);
  StartPlaying();

  std::vector<std::string> story{"AB_20250415",
                                 "play_level_first_time 1",
                                 "play_level 1",
                                 "play_level_1",
                                 "play_level_detail 1",
                                 "click_btn_next 1",
                                 "gold_in_original 1",
                                 "play_level_first_time 2",
                                 "play_level_first_time_2",
                                 "play_level 2",
                                 "play_level_2",
                                 "gold_out 2",
                                 "play_level_detail 2",
                                 "click_btn_retry 2",
                                 "play_level 2",
                                 "play_level_2",
                                 "play_level 2",
                                 "play_level_2"};
  EXPECT_THAT(Story("social"), ElementsAreArray(story));
  // The analytics service gets the once-only event once, and the ignored one never.
  story.erase(std::remove(std::ranges::find(story, "play_level_2") + 1, story.end(), "play_level_2"), story.end());
  std::erase(story, "play_level_first_time_2");
  EXPECT_THAT(Story("analytics"), ElementsAreArray(story));
  // The first-time event comes before the first play of level 2, so "new" leads; the three plays
  // give a single "second".
  EXPECT_THAT(Each("token", Journal("attribution", "event")), ElementsAre("new", "second"));
  EXPECT_THAT(Each("value", Journal("analytics", "userProperty")), ElementsAre("AB_20250415_v1", "1", "2"));

  const auto details = Events("analytics", "play_level_detail");
  // Level 1 comes first, then the lost level 2. The retry that was left adds no detail of its own.
  const Json won = details.at(0)["params"], lost = details.at(1)["params"];
  EXPECT_EQ(won["result"], "win");
  // Each Drag counts as one move, even the second one, which passes through three cells.
  EXPECT_EQ(won["move_count"], 2);
  // The pause of 2 between the two drags is part of the time played.
  EXPECT_GT(won["time_ingame"], 2);
  EXPECT_LT(won["time_ingame"], LevelSeconds);
  EXPECT_EQ(lost["result"], "time");
  EXPECT_EQ(lost["move_count"], 2);
  // The continue adds 20 to the 5 of the level, and the level is lost when all 25 have run out.
  EXPECT_NEAR(lost["time_ingame"].get<double>(), LevelSeconds + 20, 0.1);
  EXPECT_GE(lost["time"], lost["time_ingame"]);
  // 140 is what remains after the 900 are paid, out of 1040.
  EXPECT_THAT(Events("social", "gold_out").at(0).dump(),
              HasSubstr(R"("current_gold":140,"amount":900,"action":"continue")"));
  // The count covers both levels: one play of level 1 and three of level 2.
  EXPECT_EQ(Events("analytics", "play_level").back()["params"].dump(),
            R"({"value":2.0,"currency":"USD","level":2,"count":4,"Dx":2,"Dy":2,"cumulative_revenue":0.0})");
}

}  // namespace
}  // namespace Vorn
