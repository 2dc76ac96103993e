/*
 * Turns a pointer click into `onClick`, but only while the button is interactable.
 */
#pragma once
#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Vorn {

class Button : public Control {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Emit();
  }
};

}  // namespace Vorn
