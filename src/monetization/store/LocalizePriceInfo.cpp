/*
 * Turns a store product's price into the texts that the game shows, either grouped by thousands or
 * as the plain number.
 */
#include "monetization/store/LocalizePriceInfo.h"

#include <fmt/core.h>

#include <cmath>

namespace Vorn {
namespace {
std::string Grouped(double price) {
  // Working in whole cents keeps the rounding in one place: 1234.5 becomes 123450 cents, so "1234"
  // turns into "1,234" and the result is "1,234.50", while 1234 gives "1,234".
  const long long cents = std::llround(price * 100);
  std::string text = std::to_string(cents / 100);
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
  return cents % 100 == 0 ? text : fmt::format("{}.{:02}", text, cents % 100);
}
}  // namespace

LocalizePriceInfo::LocalizePriceInfo(const StoreProduct& product, bool isNewFormat)
    : LocalPrice(isNewFormat ? Grouped(product.price) : fmt::format("{}", product.price)),
      IsoCode(product.currencyCode),
      LocalPriceWithSymbol(product.formattedPrice),
      LocalPriceValue(static_cast<float>(product.price)) {}

}  // namespace Vorn
