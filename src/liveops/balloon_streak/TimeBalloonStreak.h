#pragma once
#include "core/time/TimeCooldown.h"

namespace Vorn {

/// Counts the cycle down, and starts the next one at zero.
class TimeBalloonStreak : public TimeCooldown {
 public:
  explicit TimeBalloonStreak(Label& label) { txtTime = &label; }
  static TimeBalloonStreak& AddTo(Label& label) { return label.GetNode().Add<TimeBalloonStreak>(label); }

  void LoadTimeRemaining() override;
  void EventEndTime() override;
  void OnEnable() override { CatchUp(); }
  void OnApplicationPause(bool) override { CatchUp(); }

 private:
  /// The count stands still out of sight, while the calendar goes on.
  void CatchUp();
};

}  // namespace Vorn
