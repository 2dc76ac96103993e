/*
 * Reads and checks the piggy bank's config, and lists the fields of its saved record.
 */
#include "liveops/piggy_bank/PiggyBankData.h"

#include <climits>

#include "core/base/Pool.h"
#include "monetization/store/StoreSettings.h"

namespace Vorn {

void PiggyBankConfig::Fields(Archive& a) {
  a.Required("bundleId", bundleId);
  a.Required("goldAccumulateWinLevel", goldAccumulateWinLevel);
  a.Required("levelUnlock", levelUnlock);
  a.Required("goldRequired1", goldRequired1);
  a.Required("goldRequired2", goldRequired2);
  a.Required("offsetLevelShow", offsetLevelShow);
  a.Required("offsetLevelUnlockAfterBuy", offsetLevelUnlockAfterBuy);
  a.Check(Pool::Get<StoreSettings>().IapConfig.Find(bundleId), "bundleId", "is not a product of store.json");
  // Together with the next check this keeps goldRequired2 above 0, and ShareOfCap divides by it.
  a.Check(goldRequired1 >= 1, "goldRequired1", "must be at least 1");
  a.Check(goldRequired2 >= goldRequired1, "goldRequired2", "must be at least goldRequired1");
  // The payout casts the gold to int, and the gold is capped at goldRequired2.
  a.Check(goldRequired2 <= INT_MAX, "goldRequired2", "must fit the wallet");
  // SetGoldAccumulate adds this step in a loop until it reaches the player's level, and a step of
  // 0 would never get there.
  a.Check(offsetLevelShow >= 1, "offsetLevelShow", "must be at least 1");
}

void PiggyBankData::Fields(Archive& a) {
  a("IsUnlock", IsUnlock);
  a("GoldAccumulate", GoldAccumulate);
  a("nearestLevelBuyIAP", nearestLevelBuyIAP);
  a("ShowRequire1", ShowRequire1);
  a("ShowRequire2", ShowRequire2);
  a("purchaseTimes", purchaseTimes);
  a("levelMaxAccumulate", levelMaxAccumulate);
  a("levelShowPack", levelShowPack);
}

}  // namespace Vorn
