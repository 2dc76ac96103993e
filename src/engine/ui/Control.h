#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Vorn {

/// Something a finger operates. Its node is named after the field that holds it.
class Control : public HitArea, public IPointerHandler {
 public:
  bool interactable = true;
  /// Its own flag and those of the groups above it.
  bool IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
  }
};

}  // namespace Vorn
