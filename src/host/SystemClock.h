/*
 * Declares the clock that runs on the system's time and also hands out random seeds.
 */
#pragma once
#include <random>

#include "platform/Clock.h"

namespace Vorn {

class SystemClock : public Clock {
 public:
  double RealSeconds() const override;
  Instant UtcNow() const override;
  std::chrono::seconds UtcOffset(Instant at) const override;
  std::uint32_t NextSeed() override { return m_Seeds(); }

 private:
  // RealSeconds counts from here, the moment the clock is made.
  std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
  std::mt19937 m_Seeds{std::random_device{}()};
};

}  // namespace Vorn
