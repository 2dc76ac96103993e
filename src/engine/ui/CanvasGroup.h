#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

/// Fades a whole subtree, or takes it out of the pointer's reach.
class CanvasGroup : public Component {
 public:
  Drawn<float> alpha = 1;
  /// Off, its controls still catch the pointer but do nothing.
  bool interactable = true;
  /// Off, the pointer passes through.
  bool blocksRaycasts = true;

  static bool AllowsInteraction(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    return (!group || group->interactable) && (!node.Parent() || AllowsInteraction(*node.Parent()));
  }
};

}  // namespace Vorn
