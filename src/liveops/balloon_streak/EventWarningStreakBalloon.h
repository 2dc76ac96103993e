#pragma once
#include "core/ui/EventWarning.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// Warns that leaving a started level costs the wins in a row, and costs them once the player goes on.
class EventWarningStreakBalloon : public EventWarning {
 public:
  /// Stands in `placement`, where the popup shows its first panel.
  void Build(const Placement& placement);
  bool IsShow() const override;
  void ActionAcceptWarning() override;
  void OnEnable() override;

 private:
  Label* m_TextCount = nullptr;
};

}  // namespace Vorn
