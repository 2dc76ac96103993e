/*
 * Shortens amounts of money and spans of seconds for display, choosing the unit by size.
 */
#include "core/text/CurrencyFormat.h"

#include <fmt/format.h>

#include "engine/Host.h"

namespace Vorn::CurrencyFormat {

std::string FormatMoney(int amount) {
  // Negative amounts also leave here, as plain digits.
  if (amount <= 9999) return fmt::to_string(amount);
  const auto [unit, suffix] = amount < 1'000'000       ? std::pair(1e3f, 'k')
                              : amount < 1'000'000'000 ? std::pair(1e6f, 'm')
                                                       : std::pair(1e9f, 'b');
  const float value = static_cast<float>(amount) / unit;
  // 12345 gives 12.345 and so "12.3k". Two decimals occur only with m and b, since k starts at 10.
  std::string number = value < 100 ? fmt::format("{:.{}f}", value, value < 10 ? 2 : 1) : fmt::format("{}", value);
  if (const auto point = number.find('.'); point != std::string::npos)
    number.replace(point, 1, ThisDevice().decimalSeparator);
  return number + suffix;
}

std::string FormatTime(int seconds) {
  // The smaller unit is cut, not rounded: 100000 seconds leave 13600 after one day, so "1d 03h".
  if (seconds >= 86400) return fmt::format("{}d {:02}h", seconds / 86400, seconds % 86400 / 3600);
  if (seconds >= 3600) return fmt::format("{}h {:02}m", seconds / 3600, seconds % 3600 / 60);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Vorn::CurrencyFormat
