#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Vorn {

enum class Pass { FixedUpdate, Update, LateUpdate };

/// Makes the components' per-frame calls, in the order in which they started.
class Schedule {
 public:
  static void AwaitStart(Component& component);
  static void RunStarts();
  static void Run(Pass pass);
  /// Reaches every running component, in hierarchy order.
  static void Broadcast(const std::function<void(Component&)>& call);
};

}  // namespace Vorn
