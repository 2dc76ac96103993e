/*
 * Holds the ladder's milestones and finds the chest that a count of wins earns. UpdateData brings
 * the spreadsheet's rows into rawDataRewardStreak, TranferData turns them into listRewardByStreak,
 * and Fields archives both lists and checks the milestones. lstLevelHaveReward repeats the
 * milestones' counts and is not archived, so it must be rebuilt whenever the list changes.
 */
#include "liveops/balloon_streak/StreakLadderConfig.h"

#include <algorithm>

#include "kit/Icons.h"
#include "liveops/rewards/RewardGoods.h"
#include "services/sheets/GoogleSheetUtility.h"

namespace Vorn {
// One picture a tone, in the order of ChestTones, so that model 1 is at index 0.
std::vector<Sprite> ChestPictures(bool isOpen) {
  std::vector<Sprite> pictures;
  for (const kit::Tone& tone : ChestTones) pictures.push_back(kit::Chest(tone, isOpen));
  return pictures;
}

void RewardByStreak::Fields(Archive& a) {
  a.Required("StreakMilestone", StreakMilestone);
  a("Rewards", Rewards);
  a("ChestModel", ChestModel);
  for (const Reward& reward : Rewards.listReward)
    a.Check(RewardGoods::IsWalletGood(reward.typeReward), "Rewards",
            fmt::format("of the chest at {} wins holds a reward that the ladder does not pay", StreakMilestone));
  // ChestPicture uses the model less 1 as an index, so it must lie between 1 and the number of
  // tones.
  a.Check(ChestModel >= 1 && ChestModel <= std::ssize(ChestTones), "ChestModel", "has no picture");
}

void DataRewardSteak::Fields(Archive& a) {
  a("StreakMilestone", StreakMilestone);
  a("Gold", Gold);
  a("UnlimitedLives", UnlimitedLives);
  a("UNDO", UNDO);
  a("SHUFFLE", SHUFFLE);
  a("ChestModel", ChestModel);
}

int StreakLadderConfig::IndexReached(int wins) const {
  // Needs ascending counts. With 3, 5 and 8, 5 wins give 1 and 2 wins give -1.
  return static_cast<int>(std::ranges::upper_bound(lstLevelHaveReward, wins) - lstLevelHaveReward.begin()) - 1;
}

// Matches the exact count, and gives null for any other. The pointer leads into
// listRewardByStreak, so it does not survive TranferData.
const RewardByStreak* StreakLadderConfig::GetRewardsByLevelStreak(int levelStreak) const {
  const auto found = std::ranges::find(listRewardByStreak, levelStreak, &RewardByStreak::StreakMilestone);
  return found == listRewardByStreak.end() ? nullptr : &*found;
}

void StreakLadderConfig::TranferData() {
  using enum BonusDataReward;
  listRewardByStreak.clear();
  for (const DataRewardSteak& row : rawDataRewardStreak) {
    std::vector<Reward> rewards{
        {row.Gold, Gold}, {row.UnlimitedLives, UnlimitedLives}, {row.UNDO, Freeze}, {row.SHUFFLE, Hammer}};
    // A row has a column for each good, so those at 0 are dropped: 100 Gold and 1 SHUFFLE leave
    // two rewards.
    std::erase_if(rewards, [](const Reward& reward) { return reward.rewardAmount <= 0; });
    listRewardByStreak.push_back({row.StreakMilestone, {rewards}, row.ChestModel});
  }
  GetlevelhaveReward();
}

void StreakLadderConfig::GetlevelhaveReward() {
  lstLevelHaveReward.clear();
  for (const RewardByStreak& milestone : listRewardByStreak) lstLevelHaveReward.push_back(milestone.StreakMilestone);
}

void StreakLadderConfig::UpdateData(const Object& owner) {
  using Row = DataRewardSteak;
  // Fills the raw rows alone; the milestones follow from TranferData.
  GoogleSheetUtility::ParseGoogleDocToConfigAsset(docUrl, owner, "streak_ladder.json", rawDataRewardStreak,
                                                  {{"StreakMilestone", &Row::StreakMilestone},
                                                   {"Gold", &Row::Gold},
                                                   {"UnlimitedLives", &Row::UnlimitedLives},
                                                   {"UNDO", &Row::UNDO},
                                                   {"SHUFFLE", &Row::SHUFFLE},
                                                   {"ChestModel", &Row::ChestModel}});
}

void StreakLadderConfig::Fields(Archive& a) {
  a("levelOpen", levelOpen);
  a("levelUnlock", levelUnlock);
  a("time1ProgressAnim", time1ProgressAnim);
  a("rawDataRewardStreak", rawDataRewardStreak);
  a("listRewardByStreak", listRewardByStreak);
  a("docUrl", docUrl);
  // Must come before the checks below, which look at the counts and not at the list.
  if (a.IsReading()) GetlevelhaveReward();
  const std::vector<int>& counts = lstLevelHaveReward;
  a.Check(time1ProgressAnim > 0, "time1ProgressAnim", "must be above 0");
  a.Check(!counts.empty() && counts.front() == 3, "listRewardByStreak", "must begin with a milestone of 3");
  // Equal neighbours fail too: 3, 5, 5 is refused.
  a.Check(std::ranges::adjacent_find(counts, std::greater_equal()) == counts.end(), "listRewardByStreak",
          "must ascend");
}

}  // namespace Vorn
