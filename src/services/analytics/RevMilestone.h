#pragma once
#include <cmath>
#include <string>

#include "engine/json/Archive.h"
#include "engine/log/Log.h"

namespace Vorn {

enum class RevAdType { BANNER, INTER, REWARD, INTER_N_REWARD };

/// What the names of that kind of ad's count milestones start with.
constexpr const char* GetPrefixEvent(RevAdType type) {
  constexpr const char* Prefixes[] = {"rev_banner_", "rev_inter_", "rev_reward_", "rev_inter_n_reward_"};
  return Prefixes[static_cast<int>(type)];
}

/// An event that fires whenever the total ad revenue passes a multiple of `step` dollars, which must be positive.
struct RevMilestone {
  std::string eventName;
  float step = 1;
  float value = step;  ///< the next total at which it fires

  void InitRev(float savedRev) {
    value = NextAbove(savedRev);
    Log::Info("Init Rev:{}", eventName);
    Log::Info("Init Last Rev:{}", savedRev);
    Log::Info("Init new milestone:{}", value);
  }
  /// Moves the threshold on when it has been reached.
  bool IsEnoughRev(float total) {
    if (total < value) return false;
    value = NextAbove(total);
    Log::Info("{} new milestone: {}", eventName, value);
    return true;
  }
  /// The event's value.
  float RaiseRev(float total, float lastRev) const {
    Log::Info("{} lastRev: {}", eventName, lastRev);
    Log::Info("{} valueToSum: {}", eventName, total - lastRev);
    return total - lastRev;
  }
  float NextAbove(float total) const { return step * (std::floor(total / step) + 1); }

  void Fields(Archive& a) {
    a("step", step);
    a("value", value);
    a("eventName", eventName);
  }
};

}  // namespace Vorn
