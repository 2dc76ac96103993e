/*
 * Builds the picture table for reward types once, in the constructor, and looks entries up by
 * type.
 */
#include "liveops/season_pass/MasterPassItemConfig.h"

#include <algorithm>

#include "kit/Icons.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {

MasterPassItemConfig::MasterPassItemConfig() {
  using enum MasterPassItemType;
  for (const auto type : {Gold, Freeze, Hammer, UnlimitedLives, UpgradeLives}) {
    // Only the type matters for the icon, so the reward's quantity stays 0.
    const Sprite icon = RewardGoods::IconOf(MasterPassReward{type}.ToReward().typeReward);
    // Gold alone looks different as a premium gift: a pile of coins.
    items.push_back({type, icon, icon, type == Gold ? kit::CoinPile(3) : icon});
  }
  const auto addChest = [this](MasterPassItemType type, const kit::Tone& free, const kit::Tone& premium) {
    items.push_back({type, kit::Chest(free), kit::Chest(free), kit::Chest(premium)});
  };
  addChest(Chest1, kit::Green, kit::Teal);
  addChest(Chest2, kit::Blue, kit::Red);
  addChest(Chest3, kit::Purple, kit::Pink);
}

// None has no entry and gives null, which the icon getters turn into an empty sprite. The pointer
// leads into items, so it holds only while that list is unchanged.
const MasterPassItemInfo* MasterPassItemConfig::GetItem(MasterPassItemType type) const {
  const auto found = std::ranges::find(items, type, &MasterPassItemInfo::type);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace Vorn
