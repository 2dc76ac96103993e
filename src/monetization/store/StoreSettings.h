#pragma once
#include "core/config/BaseConfig.h"
#include "platform/Store.h"

namespace Vorn {

struct IapProduct {
  std::string Id, AndroidId, IosId;  ///< a store's own id defaults to ours
  IapType Type = IapType::Consume;
  std::string Title;
  double Price = 0;  ///< in US dollars

  ProductDefinition Definition() const;
  void Fields(Archive& a);
};

struct IapConfig {
  std::string androidKey, androidStaticTestKey;
  bool isAndroidStaticTest = false;  ///< every purchase buys the store's test product
  std::vector<IapProduct> products;

  /// Null when there is none.
  const IapProduct* Find(const std::string& id) const;
  void Fields(Archive& a);
};

/// content/store.json.
struct StoreSettings : BaseConfig {
  Vorn::IapConfig IapConfig;
  std::string IapAdjustVerifyUrl;  ///< where purchases are reported; empty for nowhere
  void Fields(Archive& a);
};

}  // namespace Vorn
