#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"

namespace Vorn {

/// One row of the settings, with its switch.
class ToggleSetting : public GameBehaviour {
 public:
  Button* btn = nullptr;

  void Build(std::string buttonName, float y, std::string icon, std::string caption);
  void SetStateUI(bool state) {
    SetActive(m_ToggleOn, state);
    SetActive(m_ToggleOff, !state);
  }

 private:
  Node *m_ToggleOn = nullptr, *m_ToggleOff = nullptr;
};

}  // namespace Vorn
