#pragma once
#include "core/config/BaseConfig.h"
#include "core/player/Reward.h"

namespace Vorn {

/// UnlimitedLives counts minutes. A chest pays nothing: it only gives a gift its picture.
enum class MasterPassItemType { None, Gold, Freeze, Hammer, UnlimitedLives, UpgradeLives, Chest1, Chest2, Chest3 };
enum class MasterPassChestType { None, Chest1, Chest2, Chest3 };

struct MasterPassReward {
  MasterPassItemType type = MasterPassItemType::None;
  int quantity = 0;

  bool IsChest() const { return type >= MasterPassItemType::Chest1; }
  /// As the other live events know it; a chest is None.
  Reward ToReward() const;
  void Fields(Archive& a);
};
using MasterPassRewards = std::vector<MasterPassReward>;

/// One gift. It is pictured by its first reward.
struct MasterPassRewardGroup {
  MasterPassChestType chestType = MasterPassChestType::None;
  MasterPassRewards rewards;
  void Fields(Archive& a);
};

struct MasterPassMilestoneConfig {
  int passLevel = 0;
  int passKeyRequire = 0;  ///< to complete this milestone alone
  MasterPassRewardGroup freeGift, premiumGift;

  const MasterPassRewardGroup& Gift(bool isPremium) const { return isPremium ? premiumGift : freeGift; }
  void Fields(Archive& a);
};

/// How far some keys lead along the track.
struct MasterPassProgress {
  int level = 0;     ///< milestones completed
  int keys = 0;      ///< left over after those
  int required = 0;  ///< by the next milestone; 0 when there is none

  /// Of the way to the next milestone; 1 when there is none.
  float Share() const { return required > 0 ? static_cast<float>(keys) / static_cast<float>(required) : 1; }
};

/// content/master_pass_milestones.json.
struct MasterPassConfig : BaseConfig {
  std::vector<MasterPassMilestoneConfig> milestones;

  int Count() const { return static_cast<int>(milestones.size()); }
  /// These give null, or 0, outside the list.
  const MasterPassMilestoneConfig* GetMilestoneConfig(int level) const;
  int GetKeyRequire(int level) const;
  const MasterPassRewardGroup* GetFreeGift(int level) const;
  const MasterPassRewardGroup* GetPremiumGift(int level) const;
  /// What the first `count` milestones cost together.
  int KeysToComplete(int count) const;
  MasterPassProgress Walk(int keys) const;
  void Fields(Archive& a);
};

/// content/master_pass.json.
struct MasterPassConstants : BaseConfig {
  std::string normalBundleId, ultimateBundleId;
  int levelUnlock = 23, passDurationDays = 30;
  int bonusBankGoldPerLevel = 100, bonusBankKeyPerLevel = 10;
  int playedLevelBeforeNewPass = 5;
  std::string tooltipNotEnoughKeys = "Collect more keys to claim reward";
  std::string tooltipClaimed = "This reward has been claimed";
  std::string tooltipLockPremium = "Activate the Pass and get more rewards";

  const std::string& NormalBundleId() const { return normalBundleId; }
  const std::string& UltimateBundleId() const { return ultimateBundleId; }
  int LevelUnlock() const { return levelUnlock; }
  int PassDurationDays() const { return passDurationDays; }
  int BonusBankGoldPerLevel() const { return bonusBankGoldPerLevel; }
  int BonusBankKeyPerLevel() const { return bonusBankKeyPerLevel; }
  int PlayedLevelBeforeNewPass() const { return playedLevelBeforeNewPass; }
  const std::string& TooltipNotEnoughKeys() const { return tooltipNotEnoughKeys; }
  const std::string& TooltipClaimed() const { return tooltipClaimed; }
  const std::string& TooltipLockPremium() const { return tooltipLockPremium; }
  void Fields(Archive& a);
};

}  // namespace Vorn
