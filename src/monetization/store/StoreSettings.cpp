/*
 * Reads and checks the store's settings, and turns a product entry into the definition for the
 * platform that the game runs on.
 */
#include "monetization/store/StoreSettings.h"

#include <algorithm>

#include "engine/Host.h"

namespace Vorn {

ProductDefinition IapProduct::Definition() const {
  // Every platform other than Android uses IosId. With Id "gems" and an empty AndroidId, Android
  // gets "gems" as its store id.
  const std::string& storeId = ThisDevice().platform == RuntimePlatform::Android ? AndroidId : IosId;
  return {Id, storeId.empty() ? Id : storeId, Title, Type, Price};
}

void IapProduct::Fields(Archive& a) {
  a.Required("Id", Id);
  a("Type", Type);
  a("AndroidId", AndroidId);
  a("IosId", IosId);
  a("Title", Title);
  a.Required("Price", Price);
  a.Check(Price >= 0, "Price", "must not be negative");
}

const IapProduct* IapConfig::Find(const std::string& id) const {
  const auto found = std::ranges::find(products, id, &IapProduct::Id);
  return found == products.end() ? nullptr : &*found;
}

void IapConfig::Fields(Archive& a) {
  a("androidKey", androidKey);
  a("isAndroidStaticTest", isAndroidStaticTest);
  a("androidStaticTestKey", androidStaticTestKey);
  a("products", products);
  // Find gives the first entry with an id, so a later duplicate gets an address other than its own
  // and fails the check. The list has to be filled before this runs.
  for (const IapProduct& product : products) a.Check(Find(product.Id) == &product, "products", "repeats " + product.Id);
}

void StoreSettings::Fields(Archive& a) {
  a("IapConfig", IapConfig);
  a("IapAdjustVerifyUrl", IapAdjustVerifyUrl);
}

}  // namespace Vorn
