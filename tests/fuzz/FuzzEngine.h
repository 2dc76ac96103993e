#pragma once
#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "engine/Engine.h"
#include "platform/Clock.h"

/// An engine with a still clock and the default configuration, for what reads the time or the rules as it writes.
namespace Vorn::Fuzz {

class StillClock : public Clock {
 public:
  double RealSeconds() const override { return 0; }
  Instant UtcNow() const override { return Instant(std::chrono::seconds(1'767'225'600)); }
  std::chrono::seconds UtcOffset(Instant) const override { return {}; }
  std::uint32_t NextSeed() override { return 1; }
};

inline void StartEngine() {
  static Engine engine(Platform{.clock = std::make_shared<StillClock>()});
  static const bool isConfigured = (Pool::Set(std::make_shared<GameConfig>()), true);
  (void)isConfigured;
}

}  // namespace Vorn::Fuzz
