/*
 * Reads the designer data behind the generated players and draws names, countries and scores from
 * it. Fields loads the lists and checks the rules the other methods lean on: lists with something
 * to draw from, ranks in ascending order and score ranges that do not overlap. The draws
 * themselves test none of this, so they need a config that has passed those checks.
 */
#include "liveops/leaderboard/FakeLeaderboardDataConfig.h"

#include <algorithm>
#include <set>

#include "core/util/RandomPro.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"

namespace Vorn::FakeLeaderboard {
namespace {
/// Seeded from the run's generator, as every weighted draw of a board is.
RandomPro SeededDraw() { return RandomPro(RandomHelper::Range(0, 100)); }

template <class T>
std::vector<float> WeightsOf(const std::vector<T>& items) {
  std::vector<float> weights;
  for (const T& item : items) weights.push_back(item.percent);
  return weights;
}
}  // namespace

Sprite LeaderboardRankData::rankView() const { return badge.empty() ? Sprite() : Emoji(badge); }

void LeaderboardRankData::Fields(Archive& a) {
  a.Required("rankName", rankName);
  a.Required("trophyToRankup", trophyToRankup);
  a("percentPlayer", percentPlayer);
  a("numberFakeUser", numberFakeUser);
  a("minFakeTrophies", minFakeTrophies);
  a("maxFakeTrophies", maxFakeTrophies);
  a("rankView", badge);
  a.Check(numberFakeUser >= 0, "numberFakeUser", "must not be negative");
  a.Check(minFakeTrophies <= maxFakeTrophies, "maxFakeTrophies", "must not be below minFakeTrophies");
}

Sprite NationalData::flag() const { return Emoji(flagEmoji); }
Sprite NationalData::avatar() const { return Emoji(avatarEmoji); }

void NationalData::Fields(Archive& a) {
  a.Required("index", index);
  a("name", name);
  a.Required("flag", flagEmoji);
  a.Required("avatar", avatarEmoji);
  a("percent", percent);
  a.Check(percent >= 0, "percent", "must not be negative");
}

void NameSuffix::Fields(Archive& a) {
  a("name", name);
  a("percent", percent);
  a.Check(percent >= 0, "percent", "must not be negative");
}

std::string FakeLeaderboardDataConfig::GeneratorNewName() const {
  std::string name = std::string(Trim(RandomUtils::Sample(nameList)));
  name += nameSuffixList.at(SeededDraw().WeightRandom(WeightsOf(nameSuffixList))).name;
  // Spaces inside the base name or the suffix go too: "Ann Lee" with the suffix "42" becomes
  // "AnnLee42".
  std::erase(name, ' ');
  return name;
}

const NationalData& FakeLeaderboardDataConfig::GeneratorNewNational() const {
  return nationalList.at(SeededDraw().WeightRandom(WeightsOf(nationalList)));
}

std::vector<int> FakeLeaderboardDataConfig::GeneratorTrophiesList(bool isWeekly) const {
  std::vector<int> trophies;
  RandomPro draw;
  const int rows = static_cast<int>(ranksList.size());
  for (int i = 0; i < rows; ++i) {
    // With six rows, rows / 2 is 3, so a weekly list draws from rows 0 to 3 and leaves out 4 and
    // 5.
    if (isWeekly && i > rows / 2) continue;
    const LeaderboardRankData& row = ranksList[i];
    std::vector<int> scores;
    for (int n = 0; n < row.numberFakeUser; ++n)
      scores.push_back(draw.RangeFromTo(row.minFakeTrophies, row.maxFakeTrophies));
    // Sorting row by row is enough to put the whole list in ascending order, because each row's
    // range lies above the one before it.
    std::ranges::sort(scores);
    trophies.insert(trophies.end(), scores.begin(), scores.end());
  }
  return trophies;
}

LeaderboardRankData FakeLeaderboardDataConfig::TrophyToRank(int trophy) const {
  // Searches from the top, so the first match is the highest rank reached. With thresholds of 0,
  // 50 and 120, a score of 70 passes over 120 and stops at 50; a score below the lowest threshold
  // gets the default Unrank row.
  const auto reached = std::ranges::find_if(ranksList.rbegin(), ranksList.rend(),
                                            [&](const auto& row) { return row.trophyToRankup <= trophy; });
  return reached == ranksList.rend() ? LeaderboardRankData{} : *reached;
}

const NationalData* FakeLeaderboardDataConfig::NationalByID(int id) const {
  const auto found = std::ranges::find(nationalList, id, &NationalData::index);
  // Points into nationalList, so it holds only as long as that list is left unchanged.
  return found == nationalList.end() ? nullptr : &*found;
}

int FakeLeaderboardDataConfig::GetRewardByRank(int rank) const {
  // Places count from 1 and the list from 0: place 1 reads element 0, and with three prizes place
  // 4 gets 0.
  return rank >= 1 && rank <= std::ssize(rewardRankList) ? rewardRankList[rank - 1] : 0;
}

void FakeLeaderboardDataConfig::UpdateNames() {
  nameList.clear();
  for (const std::string& part : Split(nameInput, ',')) nameList.push_back(std::string(Trim(part)));
}

void FakeLeaderboardDataConfig::Fields(Archive& a) {
  a.Required("levelUnlockFeature", levelUnlockFeature);
  a.Required("numberUserInWeekly", numberUserInWeekly);
  a("nameInput", nameInput);
  a("nameList", nameList);
  a("nameSuffixList", nameSuffixList);
  a("nationalList", nationalList);
  a("ranksList", ranksList);
  a("rewardRankList", rewardRankList);
  // nameInput is only a fallback for an empty nameList, so both must have been read by now.
  if (a.IsReading() && nameList.empty()) UpdateNames();
  // Runs before the check below, so a list of nothing but blanks counts as empty.
  std::erase_if(nameList, [](const std::string& name) { return Trim(name).empty(); });

  a.Check(numberUserInWeekly >= 3, "numberUserInWeekly", "must be at least 3, to fill the podium");
  a.Check(!nameList.empty(), "nameList", "must hold a name");
  a.Check(!nameSuffixList.empty(), "nameSuffixList", "must hold a suffix, which may be empty");
  std::set<std::string> suffixes;
  for (const NameSuffix& suffix : nameSuffixList) suffixes.insert(suffix.name);
  a.Check(suffixes.size() == nameSuffixList.size(), "nameSuffixList", "must not repeat a suffix");
  a.Check(!nationalList.empty(), "nationalList", "must hold a country");
  a.Check(std::ranges::is_sorted(ranksList, {}, &LeaderboardRankData::trophyToRankup), "ranksList",
          "must ascend by trophyToRankup");
  // Ranges include both ends, so 0 to 99 followed by 99 to 200 fails the check and 100 to 200
  // passes.
  const auto overlapping = std::ranges::adjacent_find(
      ranksList, [](const auto& lower, const auto& upper) { return upper.minFakeTrophies <= lower.maxFakeTrophies; });
  a.Check(overlapping == ranksList.end(), "ranksList", "must give each rank a range of trophies above the last");
}

}  // namespace Vorn::FakeLeaderboard
