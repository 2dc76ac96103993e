#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"

namespace Vorn {

/// A view with buttons.
class ScreenBehaviour : public GameBehaviour {
 public:
  /// Replaces whatever the button did before. Ignores a null button.
  virtual void SetEvent(Button* button, Action action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Connect(*this, std::move(action));
  }
};

}  // namespace Vorn
