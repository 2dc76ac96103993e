#pragma once
#include "core/config/BaseConfig.h"

namespace Vorn {

/// content/piggy_bank.json.
struct PiggyBankConfig : BaseConfig {
  std::string bundleId;
  std::int64_t goldAccumulateWinLevel = 0;
  std::int64_t goldRequired1 = 0;  ///< it can be bought from here
  std::int64_t goldRequired2 = 0;  ///< it is full here
  int levelUnlock = 0;
  int offsetLevelShow = 0;  ///< between the reminders of a full bank
  int offsetLevelUnlockAfterBuy = 0;
  void Fields(Archive& a);
};

/// The saved record of the piggy bank.
struct PiggyBankData {
  bool IsUnlock = false;
  std::int64_t GoldAccumulate = 0;
  int nearestLevelBuyIAP = 0;
  bool ShowRequire1 = false, ShowRequire2 = false;  ///< each threshold is announced once
  int purchaseTimes = 0;
  int levelMaxAccumulate = 0;  ///< at which it became full
  int levelShowPack = 0;       ///< of the next reminder
  void Fields(Archive& a);
};

}  // namespace Vorn
