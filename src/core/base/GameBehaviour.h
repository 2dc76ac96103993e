#pragma once
#include "core/base/BaseBehaviour.h"
#include "core/base/GameAccess.h"

namespace Vorn {

/// The base of most of the game's components.
class GameBehaviour : public BaseBehaviour, public GameAccess {
 public:
  virtual void SetActive(bool isActive) { GetNode().SetActive(isActive); }
  /// These ignore null.
  static void SetActive(Node* node, bool isActive) {
    if (node) node->SetActive(isActive);
  }
  static void SetActive(Component* component, bool isActive) {
    if (component) component->GetNode().SetActive(isActive);
  }
};

}  // namespace Vorn
