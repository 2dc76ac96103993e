#pragma once
#include <cstdint>

namespace Vorn {

struct LifeRefill {
  std::int64_t lives;
  int timeRefillLeft;

  /// What an absence earns. A period that ends exactly on return is left to the next one-second tick.
  static constexpr LifeRefill After(std::int64_t secondsAway, int timeRefillLeft, int timeRefill) {
    if (secondsAway < timeRefillLeft) return {0, static_cast<int>(timeRefillLeft - secondsAway)};
    const std::int64_t beyond = secondsAway - timeRefillLeft;
    const std::int64_t periods = beyond > 0 ? (beyond - 1) / timeRefill : 0;
    return {1 + periods, static_cast<int>(timeRefill - (beyond - periods * timeRefill))};
  }
  bool operator==(const LifeRefill&) const = default;
};

}  // namespace Vorn
