#pragma once
#include "engine/ui/Image.h"
#include "liveops/season_pass/MasterPassConfig.h"

namespace Vorn {

struct MasterPassItemInfo {
  MasterPassItemType type;
  Sprite normalIcon, freeIcon, premiumIcon;
};

/// The pictures of the pass's rewards. A type that has none gives null, or an empty sprite.
struct MasterPassItemConfig {
  MasterPassItemConfig();

  std::vector<MasterPassItemInfo> items;

  const MasterPassItemInfo* GetItem(MasterPassItemType type) const;
  Sprite GetNormalIcon(MasterPassItemType type) const { return GetItem(type) ? GetItem(type)->normalIcon : Sprite(); }
  Sprite GetFreeIcon(MasterPassItemType type) const { return GetItem(type) ? GetItem(type)->freeIcon : Sprite(); }
  Sprite GetPremiumIcon(MasterPassItemType type) const { return GetItem(type) ? GetItem(type)->premiumIcon : Sprite(); }
};

}  // namespace Vorn
