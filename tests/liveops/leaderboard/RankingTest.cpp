/*
 * Checks how a fake leaderboard is put together and read, and how its configuration is loaded. A
 * board merges the field, the leaders and the player into one list kept lowest score first, while
 * places are counted from the other end, so the last element is place 1. The ranking tests build
 * small boards by hand with the helpers and compare names and places. The configuration test loads
 * JSON, reads ranks, rewards and generated scores from it, then reloads damaged copies and expects
 * each to be refused.
 */
#include "engine/json/Archive.h"
#include "liveops/leaderboard/FakeLeaderboardDataConfig.h"
#include "liveops/leaderboard/Ranking.h"
#include "support/fixtures/GameTest.h"

namespace Vorn::FakeLeaderboard {
namespace {

FakeLeaderboardUserData Entry(std::string name, int trophy) {
  FakeLeaderboardUserData entry;
  entry.name = std::move(name);
  entry.trophy = trophy;
  return entry;
}

FakeLeaderboardUserData Me() {
  FakeLeaderboardUserData me;
  me.isMe = true;
  me.name = "me";
  return me;
}

// Joins name and place, so that one matcher checks the order and the numbering together: "me#3" is
// the player in third place.
std::vector<std::string> Names(const Entries& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name + "#" + std::to_string(entry.index));
  return names;
}

/// Twenty entries scoring 10, 20, ... 200; the last three are the leaders.
std::optional<Entries> BoardWithMeAt(int score) {
  Entries field;
  for (int i = 1; i <= 17; ++i) field.push_back(Entry("p" + std::to_string(i * 10), i * 10));
  const Entries leaders{Entry("p180", 180), Entry("p190", 190), Entry("p200", 200)};
  return Ranking::Board(field, leaders, Me(), score);
}

TEST(Ranking, PutsThePlayerBelowEqualScoresAndCountsFromTheTop) {
  // 190 ties with p190 and loses the tie: p200 is 1, p190 is 2 and the player 3 of 17 + 3 + 1 =
  // 21.
  const auto board = BoardWithMeAt(190);
  ASSERT_TRUE(board);
  EXPECT_EQ(Ranking::IndexOfPlayer(board), 3);
  EXPECT_EQ(Ranking::PlayerByIndex(board, 2)->name, "p190");
  EXPECT_EQ(Ranking::PlayerByIndex(board, 1)->name, "p200");
  EXPECT_EQ(Ranking::PlayerByIndex(board, 21)->name, "p10");
  // Places run from 1 to 21 here; one step outside either end gives an empty result, not the
  // nearest entry.
  EXPECT_FALSE(Ranking::PlayerByIndex(board, 0) || Ranking::PlayerByIndex(board, 22));
  EXPECT_EQ(Ranking::IndexOfPlayer(BoardWithMeAt(0)), 21);
  EXPECT_EQ(Ranking::IndexOfPlayer(BoardWithMeAt(999)), 1);
  EXPECT_FALSE(Ranking::Board(std::nullopt, Entries{}, Me(), 0));
  EXPECT_FALSE(Ranking::Board(Entries{}, Entries{}, std::nullopt, 0));
  EXPECT_EQ(Ranking::IndexOfPlayer(std::nullopt), -1);
}

TEST(Ranking, OrdersTheBoardByScoreWhereverTheLeadersStand) {
  const Entries field{Entry("f10", 10), Entry("f30", 30), Entry("f50", 50)};
  const Entries leaders{Entry("l20", 20), Entry("l30", 30), Entry("l40", 40)};
  const auto board = Ranking::Board(field, leaders, Me(), 30);
  // Three entries score 30. The player goes below both, and the field's f30 goes below the leader
  // l30.
  EXPECT_THAT(Names(*board), ElementsAre("f10#7", "l20#6", "me#5", "f30#4", "l30#3", "l40#2", "f50#1"));
  EXPECT_THAT(Names(Ranking::Top(*board, 3)), ElementsAre("l30#3", "l40#2", "f50#1"));
  // Asking for more than the board holds gives the whole board, here 7 entries for 9.
  EXPECT_EQ(Ranking::Top(*board, 9).size(), 7u);
}

TEST(Ranking, PodiumKeepsTheBestThreeLowestFirst) {
  const Entries leaders{Entry("c", 10), Entry("b", 20), Entry("a", 30)};
  // The podium is cut from c 10, b 20, me 25, a 30, which drops c. It does not number its entries,
  // so each index stays 0.
  EXPECT_THAT(Names(Ranking::Podium(leaders, Me(), 25)), ElementsAre("b#0", "me#0", "a#0"));
  // A tie with the lowest leader leaves the player outside the best three.
  EXPECT_THAT(Names(Ranking::Podium(leaders, Me(), 10)), ElementsAre("c#0", "b#0", "a#0"));
  EXPECT_THAT(Names(Ranking::Podium(leaders, Me(), 99)), ElementsAre("b#0", "a#0", "me#0"));
}

TEST(Ranking, WindowHoldsNineOnEitherSideAndNeverTheLastPlace) {
  const auto board = BoardWithMeAt(185);  // third of 21
  // Nine places below the third reach down to 12, but above it stand two: 9 + 1 + 2 = 12 entries.
  const Entries window = Ranking::Window(*board, Me(), 3);
  ASSERT_EQ(window.size(), 12u);
  EXPECT_EQ(window.front().index, 12);
  EXPECT_THAT(Names({window.end() - 3, window.end()}), ElementsAre("me#3", "p190#2", "p200#1"));

  const auto last = BoardWithMeAt(0);
  // The last place is shown when the player holds it.
  EXPECT_THAT(Names(Ranking::Window(*last, Me(), 21)).front(), "me#21");
  // In place 20 the one entry below is place 21, which is left out, so the window starts with the
  // player.
  const auto second = BoardWithMeAt(11);  // above p10 only, which is the last place
  EXPECT_EQ(Ranking::Window(*second, Me(), 20).front().name, "me");
}

TEST(Ranking, NumberedSortsAscendingAndCountsFromTheTop) {
  EXPECT_THAT(Names(Ranking::Numbered({Entry("b", 20), Entry("a", 30), Entry("c", 10)})),
              ElementsAre("c#3", "b#2", "a#1"));
}

struct LeaderboardConfig : EngineTest {};

TEST_F(LeaderboardConfig, RanksPaysAndRefusesDataThatCouldNotFillABoard) {
  const auto config = FromJson<FakeLeaderboardDataConfig>(
      R"({"levelUnlockFeature": 10, "numberUserInWeekly": 3, "nameInput": " Ann , Bo Lee,",
          "nameSuffixList": [{"name": "", "percent": 1}], "nationalList": [{"index": 4, "flag": "F", "avatar": "A"}],
          "ranksList": [{"rankName": "Novice", "trophyToRankup": 10, "numberFakeUser": 2, "minFakeTrophies": 10,
                         "maxFakeTrophies": 20},
                        {"rankName": "Master", "trophyToRankup": 50, "numberFakeUser": 1, "minFakeTrophies": 50,
                         "maxFakeTrophies": 60},
                        {"rankName": "Sage", "trophyToRankup": 100, "numberFakeUser": 4, "minFakeTrophies": 100,
                         "maxFakeTrophies": 110}],
          "rewardRankList": [300, 200]})",
      JsonStyle::Content);
  // The input is split at commas and trimmed, and the empty piece after the last comma is dropped.
  EXPECT_THAT(config.nameList, ElementsAre("Ann", "Bo Lee"));
  // A rank begins at its trophyToRankup: 9 is short of the first rank's 10, and 99 stays in the
  // rank that begins at 50.
  EXPECT_EQ(config.TrophyToRank(9).rankName, FakeLeaderboardRankType::Unrank);
  EXPECT_EQ(config.TrophyToRank(99).rankName, FakeLeaderboardRankType::Master);
  // Places count from 1, so place 2 takes the second reward; a place outside the list pays 0.
  EXPECT_EQ(config.GetRewardByRank(2), 200);
  EXPECT_EQ(config.GetRewardByRank(3), 0);
  EXPECT_EQ(config.GetRewardByRank(0), 0);
  EXPECT_EQ(config.NationalByID(4)->index, 4);
  EXPECT_EQ(config.NationalByID(5), nullptr);
  // The space inside "Bo Lee" stays in the list but is gone from a generated name.
  EXPECT_THAT(config.GeneratorNewName(), testing::AnyOf("Ann", "BoLee"));
  // One score for each fake user, rank by rank: 2 + 1 + 4 = 7. Index 2 is therefore the single one
  // of the middle rank.
  const std::vector<int> world = config.GeneratorTrophiesList(false);
  ASSERT_EQ(world.size(), 7u);
  EXPECT_TRUE(std::ranges::is_sorted(world.begin(), world.begin() + 2));
  EXPECT_TRUE(std::ranges::is_sorted(world.begin() + 3, world.end()));
  EXPECT_THAT(world[2], testing::AllOf(testing::Ge(50), testing::Le(60)));
  EXPECT_EQ(config.GeneratorTrophiesList(true).size(), 3u) << "the upper half of the ranks is left out";

  // Loading is what validates, so a changed copy is written out and read back. The work sits in a
  // returned callable because ThrowsMessage has to run it itself; config stays untouched for the
  // next case.
  const auto broken = [&](auto change) {
    FakeLeaderboardDataConfig copy = config;
    change(copy);
    return [copy] { FromJson<FakeLeaderboardDataConfig>(ToJson(copy)); };
  };
  EXPECT_THAT(broken([](auto& c) { c.numberUserInWeekly = 2; }),
              testing::ThrowsMessage<JsonError>(HasSubstr("numberUserInWeekly")));
  // Both are cleared, since nameInput alone would fill nameList again on loading.
  EXPECT_THAT(broken([](auto& c) { c.nameList.clear(), c.nameInput.clear(); }),
              testing::ThrowsMessage<JsonError>(HasSubstr("nameList")));
  EXPECT_THAT(broken([](auto& c) { c.nationalList.clear(); }),
              testing::ThrowsMessage<JsonError>(HasSubstr("nationalList")));
  EXPECT_THAT(broken([](auto& c) { c.nameSuffixList.push_back(c.nameSuffixList[0]); }),
              testing::ThrowsMessage<JsonError>(HasSubstr("nameSuffixList")));
  // The middle rank's fake scores now begin at 20, where the first rank's end.
  EXPECT_THAT(broken([](auto& c) { c.ranksList[1].minFakeTrophies = 20; }),
              testing::ThrowsMessage<JsonError>(HasSubstr("ranksList")));
}

}  // namespace
}  // namespace Vorn::FakeLeaderboard
