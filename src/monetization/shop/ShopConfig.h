#pragma once
#include "core/config/BaseConfig.h"
#include "core/player/ResourceType.h"

namespace Vorn {

enum class PackColor { Blue, Purple, Orange, Pink, Teal, Red };
/// The picture of a pack's gold.
enum class PackArt { FewCoins, Coins, ManyCoins, Bag, Chest, RoyalChest };

/// What one store product gives, and how it looks.
struct PackConfig {
  std::string bundleId, packName, badge;
  std::vector<ResourceConfig> resources;
  bool isHaveNoAds = false, isStarterPack = false;
  PackColor color = PackColor::Blue;
  PackArt art = PackArt::Coins;

  /// -1, with an error in the log, when the pack has none.
  int GetResourceValueByType(ResourceType type) const;
  /// Of the last entry of gold; 0 without one.
  int GoldAdded() const;
  void Fields(Archive& a);
};

/// When the no-ads offer opens by itself.
struct NoAdsShowConfig {
  int levelStartShow = 10, offsetLevelShow = 5;
  void Fields(Archive& a);
};

/// content/shop.json. Its lists hold product ids.
struct ShopConfig : BaseConfig {
  using Ids = std::vector<std::string>;

  std::vector<PackConfig> packs;
  Ids packsHaveNoAds, packsDontHaveNoAds;  ///< for players who lack no-ads, and for those who own it
  Ids bundles, goldPacks, carousel;
  std::string noAdsPack;
  NoAdsShowConfig noAdsShow;

  /// Throws when there is none.
  const PackConfig& Pack(std::string_view bundleId) const;
  void Fields(Archive& a);
};

}  // namespace Vorn
