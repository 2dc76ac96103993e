#pragma once
#include <chrono>
#include <cstdint>

namespace Vorn {

/// The only source of time and chance, so that a run can be replayed exactly.
class Clock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::microseconds>;
  virtual ~Clock() = default;
  /// Seconds since the app started; never goes back.
  virtual double RealSeconds() const = 0;
  /// The wall clock, which the player can set to anything.
  virtual Instant UtcNow() const = 0;
  /// Local time minus universal time at that instant.
  virtual std::chrono::seconds UtcOffset(Instant at) const = 0;
  virtual std::uint32_t NextSeed() = 0;
};

}  // namespace Vorn
