#pragma once
#include "core/ui/EventWarning.h"
#include "engine/tween/Tween.h"

namespace Vorn {

class CoefficientsBar;

/// Warns that quitting the level loses the Magic Streak's multiplier, and shows it draining while it is seen.
class EventWarningStreakPelto : public EventWarning {
 public:
  CoefficientsBar* coefficientMagicStreak = nullptr;

  /// Stands in `placement`, where the popup shows its first panel.
  void Build(const Placement& placement);
  /// When a race runs with two wins in a row or more.
  bool IsShow() const override;
  void ActionAcceptWarning() override;
  void OnEnable() override { PlayDrain(0); }

 private:
  void PlayDrain(float delay);
  Routine Drain(float delay);

  RoutineHandle m_Routine;
  Tween m_Tween;
};

/// The panel, for a popup's chain of warnings.
EventWarningStreakPelto& AddMagicStreakWarning(Node& parent, const Placement& placement);

}  // namespace Vorn
