#pragma once
#include <string>

namespace Vorn::CurrencyFormat {

/// "9999", "12.3k", "1.50m", in the device's number format.
std::string FormatMoney(int amount);
/// "2d 04h", "3h 05m", "12:45".
std::string FormatTime(int seconds);

}  // namespace Vorn::CurrencyFormat
