#pragma once
#include "platform/Clock.h"

namespace Vorn {

/// Time that passes only when told to.
class VirtualClock : public Clock {
 public:
  VirtualClock(Instant start, std::uint32_t seed) : m_Start(start), m_Seed(seed) {}

  void Advance(double seconds) { m_Real += seconds; }
  /// Moves the wall clock alone, either way, as a player can.
  void JumpWallClock(double seconds) { m_Jumped += seconds; }

  double RealSeconds() const override { return m_Real; }
  Instant UtcNow() const override {
    return m_Start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(m_Real + m_Jumped));
  }
  std::chrono::seconds UtcOffset(Instant) const override { return timeZone; }
  std::uint32_t NextSeed() override { return m_Seed = m_Seed * 1664525 + 1013904223; }

  std::chrono::seconds timeZone{};

 private:
  Instant m_Start;
  double m_Real = 0, m_Jumped = 0;
  std::uint32_t m_Seed;
};

}  // namespace Vorn
