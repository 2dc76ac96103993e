#pragma once
#include "core/time/TimeCooldown.h"

namespace Vorn {

/// Counts the race down. At its end the multiplier goes back to its first step.
class TimeMagicStreak : public TimeCooldown {
 public:
  explicit TimeMagicStreak(Label& label) { txtTime = &label; }
  static TimeMagicStreak& AddTo(Label& label) { return label.GetNode().Add<TimeMagicStreak>(label); }

  void LoadTimeRemaining() override;
  void EventEndTime() override;
};

}  // namespace Vorn
