#pragma once
#include "platform/Store.h"

namespace Vorn {

struct LocalizePriceInfo {
  /// The new format groups thousands, and shows two decimals or none.
  LocalizePriceInfo(const StoreProduct& product, bool isNewFormat);

  std::string LocalPrice, IsoCode, LocalPriceWithSymbol;
  float LocalPriceValue;

  /// "4.99 USD", for a buy button.
  std::string Caption() const { return LocalPrice + ' ' + IsoCode; }
};

}  // namespace Vorn
