/*
 * Loads and checks the pass's milestones and constants, and answers questions about levels and
 * keys. A level is an index into milestones, which the load check on passLevel guarantees, and the
 * lookups go through GetMilestoneConfig for its range check. Each milestone's key count is its own
 * cost on top of the earlier ones, not a running total.
 */
#include "liveops/season_pass/MasterPassConfig.h"

#include <algorithm>

#include "core/base/Pool.h"
#include "monetization/store/StoreSettings.h"

namespace Vorn {

Reward MasterPassReward::ToReward() const {
  switch (type) {
    case MasterPassItemType::Gold:
      return {quantity, BonusDataReward::Gold};
    case MasterPassItemType::Freeze:
      return {quantity, BonusDataReward::Freeze};
    case MasterPassItemType::Hammer:
      return {quantity, BonusDataReward::Hammer};
    case MasterPassItemType::UnlimitedLives:
      return {quantity, BonusDataReward::UnlimitedLives};
    case MasterPassItemType::UpgradeLives:
      return {quantity, BonusDataReward::UpgradeMaxLives};
    default:
      // Types without a case above become None, which RewardGoods::Grant pays nothing for.
      return {quantity, BonusDataReward::None};
  }
}

void MasterPassReward::Fields(Archive& a) {
  a.Required("type", type);
  a("quantity", quantity);
  a.Check(quantity >= 0, "quantity", "must not be negative");
}

void MasterPassRewardGroup::Fields(Archive& a) {
  a("chestType", chestType);
  a("rewards", rewards);
  // The empty test must come first, since begin() + 1 is not valid on an empty list. A single
  // reward leaves nothing to check, so it may be a chest.
  a.Check(rewards.empty() || std::none_of(rewards.begin() + 1, rewards.end(), std::mem_fn(&MasterPassReward::IsChest)),
          "rewards", "may have a chest only in first place");
}

void MasterPassMilestoneConfig::Fields(Archive& a) {
  a.Required("passLevel", passLevel);
  a.Required("passKeyRequire", passKeyRequire);
  a("freeGift", freeGift);
  a("premiumGift", premiumGift);
  a.Check(passKeyRequire >= 0, "passKeyRequire", "must not be negative");
  // The first milestone costs nothing, so Walk passes it even with 0 keys.
  a.Check(passLevel > 0 || passKeyRequire == 0, "passKeyRequire", "must be 0 for the first milestone");
}

// Null outside the list. The pointer leads into milestones and holds as long as that vector is
// unchanged.
const MasterPassMilestoneConfig* MasterPassConfig::GetMilestoneConfig(int level) const {
  return level >= 0 && level < Count() ? &milestones[level] : nullptr;
}

int MasterPassConfig::GetKeyRequire(int level) const {
  const auto* milestone = GetMilestoneConfig(level);
  return milestone ? milestone->passKeyRequire : 0;
}

const MasterPassRewardGroup* MasterPassConfig::GetFreeGift(int level) const {
  const auto* milestone = GetMilestoneConfig(level);
  return milestone ? &milestone->freeGift : nullptr;
}

const MasterPassRewardGroup* MasterPassConfig::GetPremiumGift(int level) const {
  const auto* milestone = GetMilestoneConfig(level);
  return milestone ? &milestone->premiumGift : nullptr;
}

// Sums the costs of the first `count` milestones: with costs 0, 10 and 20, a count of 2 gives 10
// and 3 gives 30. Levels past the end add 0.
int MasterPassConfig::KeysToComplete(int count) const {
  int keys = 0;
  for (int level = 0; level < count; ++level) keys += GetKeyRequire(level);
  return keys;
}

// Spends the keys on one milestone after another and returns the first one not covered, the keys
// left over and its cost. With costs 0, 10 and 20, 25 keys give {2, 15, 20} and 35 keys give {3,
// 5, 0}. The test against Count() is needed because levels past the end cost 0, and the loop would
// never stop there.
MasterPassProgress MasterPassConfig::Walk(int keys) const {
  int level = 0;
  while (level < Count() && keys >= GetKeyRequire(level)) keys -= GetKeyRequire(level++);
  return {level, keys, GetKeyRequire(level)};
}

void MasterPassConfig::Fields(Archive& a) {
  a.Required("milestones", milestones);
  a.Check(!milestones.empty(), "milestones", "must not be empty");
  // Gaps, duplicates or a wrong order in passLevel would make a lookup by level return another
  // milestone.
  for (int level = 0; level < Count(); ++level)
    a.Check(milestones[level].passLevel == level, "milestones", "must count passLevel up from 0");
}

void MasterPassConstants::Fields(Archive& a) {
  // Both bundle ids go through the same two checks, and each has to be read before it can be
  // looked up among the store's products.
  for (const auto& [name, id] :
       {std::pair{"normalBundleId", &normalBundleId}, {"ultimateBundleId", &ultimateBundleId}}) {
    a.Required(name, *id);
    a.Check(Pool::Get<StoreSettings>().IapConfig.Find(*id), name, "is not a product of store.json");
  }
  a("levelUnlock", levelUnlock);
  a("passDurationDays", passDurationDays);
  a("bonusBankGoldPerLevel", bonusBankGoldPerLevel);
  a("bonusBankKeyPerLevel", bonusBankKeyPerLevel);
  a("playedLevelBeforeNewPass", playedLevelBeforeNewPass);
  a("tooltipNotEnoughKeys", tooltipNotEnoughKeys);
  a("tooltipClaimed", tooltipClaimed);
  a("tooltipLockPremium", tooltipLockPremium);
  a.Check(passDurationDays >= 1, "passDurationDays", "must be at least 1");
  a.Check(bonusBankKeyPerLevel >= 1, "bonusBankKeyPerLevel", "must be at least 1");
}

}  // namespace Vorn
