/*
 * Turns a Reward into its payment, its icon and its quantity text, each chosen by the reward's
 * kind. A new kind needs a case in Grant and IconOf, and one in IsWalletGood if the wallet counts
 * it.
 */
#include "liveops/rewards/RewardGoods.h"

#include "core/player/PlayerSecret.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Symbols.h"

namespace Vorn::RewardGoods {

bool IsWalletGood(BonusDataReward kind) {
  using enum BonusDataReward;
  return kind == Gold || kind == UnlimitedLives || kind == Freeze || kind == Hammer;
}

void Grant(const Reward& reward, const std::string& action) {
  HybridData& wallet = GameAccess::Wallet();
  switch (reward.typeReward) {
    case BonusDataReward::Gold:
      return wallet.AddResource(ResourceType::Gold, reward.rewardAmount, action);
    case BonusDataReward::UnlimitedLives:
      // The amount is in minutes and the wallet is given 60 times as much: 30 becomes 1800, while
      // Quantity shows "30m".
      return wallet.AddResource(ResourceType::UnlimitedLive, reward.rewardAmount * 60, action);
    case BonusDataReward::Freeze:
      return wallet.AddResource(ResourceType::Freeze, reward.rewardAmount, action);
    case BonusDataReward::Hammer:
      return wallet.AddResource(ResourceType::Hammer, reward.rewardAmount, action);
    case BonusDataReward::UpgradeMaxLives:
      // Sets a flag, so the amount and `action` play no part and a second grant adds nothing.
      return GameAccess::PlayerData().SetUpgradeMaxLives(true);
    case BonusDataReward::None:
      return;
  }
}

// Pays the list entry by entry, so two entries of the same wallet kind add up, and an empty list
// pays nothing.
void Grant(const Rewards& rewards, const std::string& action) {
  for (const Reward& reward : rewards.listReward) Grant(reward, action);
}

Sprite IconOf(BonusDataReward kind) {
  switch (kind) {
    case BonusDataReward::Gold:
      return kit::CoinPile(2);
    case BonusDataReward::UnlimitedLives:
      return kit::EndlessHeart();
    case BonusDataReward::Freeze:
      return kit::Snowflake();
    case BonusDataReward::Hammer:
      return kit::HammerIcon();
    case BonusDataReward::UpgradeMaxLives:
      return kit::Layers({kit::Heart(), kit::Scaled(kit::ArrowSign(kit::Red, 90), 0.5f, {0, 0.03f})});
    default:
      return {};
  }
}

std::string Quantity(const Reward& reward, const std::string& prefix) {
  const std::string number = std::to_string(reward.rewardAmount);
  // Unlimited lives ignore `prefix`: 30 gives "30m", where 3 hammers give "x3" by default.
  return reward.typeReward == BonusDataReward::UnlimitedLives ? number + "m" : prefix + number;
}

}  // namespace Vorn::RewardGoods
