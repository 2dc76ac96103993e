#pragma once
#include "core/time/TimeCooldown.h"

namespace Vorn {

/// Counts down to the race's end on the clock, so that time away counts too. At the end the multiplier goes back to its
/// first step.
class TimeMagicStreak : public TimeCooldown {
 public:
  explicit TimeMagicStreak(Label& label) { txtTime = &label; }
  static TimeMagicStreak& AddTo(Label& label) { return label.GetNode().Add<TimeMagicStreak>(label); }

  void LoadTimeRemaining() override;
  void EventEndTime() override;
  /// Switched off, the count stands still.
  void OnEnable() override;
};

}  // namespace Vorn
