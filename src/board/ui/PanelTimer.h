#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// The level's time, as a dial and as digits.
class PanelTimer : public Component {
 public:
  Node *handClock = nullptr, *panelFreeze = nullptr;
  Image* imgClockProgress = nullptr;
  Label* textTime = nullptr;

  void Build(const Placement& placement);
  void SetProgress(float current, float total);
  void SetFreeze(bool isFreeze) { panelFreeze->SetActive(isFreeze); }
};

}  // namespace Vorn
