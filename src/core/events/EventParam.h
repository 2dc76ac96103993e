#pragma once
#include <any>
#include <vector>

namespace Vorn {

/// The payload of a raised event. Put scene objects into it as a Ref: delivery may wait for a scene.
struct EventParam {
  std::any sender, p0, p1, p2, p3, p4;
};

/// The payload of a notice to observers.
using EventData = std::vector<std::any>;

}  // namespace Vorn
