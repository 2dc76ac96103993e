#pragma once
#include "core/player/Reward.h"
#include "engine/ui/Image.h"

/// How the live events pay and picture a Reward.
namespace Vorn::RewardGoods {

/// Gold, unlimited lives, freezes and hammers: what the wallet counts, as opposed to upgrades.
bool IsWalletGood(BonusDataReward kind);
/// Pays it into the wallet. `action` names the cause for analytics. The caller asks for the save.
void Grant(const Reward& reward, const std::string& action = {});
void Grant(const Rewards& rewards, const std::string& action = {});

/// Empty for None.
Sprite IconOf(BonusDataReward kind);
/// "30m" of unlimited lives; the number after `prefix` of anything else.
std::string Quantity(const Reward& reward, const std::string& prefix = "x");

}  // namespace Vorn::RewardGoods
