/*
 * Loads the ads, store and shop settings from JSON into the shared pool, then checks that the
 * store lists the product of each shop pack.
 */
#include "monetization/MonetizationContent.h"

#include "core/base/Pool.h"
#include "engine/json/Content.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/shop/ShopConfig.h"
#include "monetization/store/StoreSettings.h"

namespace Vorn {

void LoadMonetizationContent() {
  Pool::Get<AdsSettings>() = LoadContent<AdsSettings>("ads.json");
  const auto& store = Pool::Get<StoreSettings>() = LoadContent<StoreSettings>("store.json");
  const auto& shop = Pool::Get<ShopConfig>() = LoadContent<ShopConfig>("shop.json");
  // The settings are already in the pool when a mismatch throws.
  for (const PackConfig& pack : shop.packs)
    if (!store.IapConfig.Find(pack.bundleId))
      throw JsonError("shop.json: " + pack.bundleId + " is not a product of store.json");
}

}  // namespace Vorn
