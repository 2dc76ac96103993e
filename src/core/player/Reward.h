/*
 * Holds a list of rewards, each an amount whose unit depends on its type; a Reward left at its
 * defaults is 0 Gold, not None.
 */
#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

/// UnlimitedLives counts minutes.
enum class BonusDataReward { Gold, UnlimitedLives, Freeze, Hammer, UpgradeMaxLives, None = 9999 };

struct Reward {
  int rewardAmount = 0;
  BonusDataReward typeReward = BonusDataReward::Gold;

  void Fields(Archive& a) {
    a("rewardAmount", rewardAmount);
    a("typeReward", typeReward);
  }
};

struct Rewards {
  std::vector<Reward> listReward;
  void Fields(Archive& a) { a("listReward", listReward); }
};

}  // namespace Vorn
