#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

/// How small a LayoutGroup may make its node along the group's axis, even when it shares the room evenly.
struct LayoutElement : Component {
  float minWidth = 0, minHeight = 0;

  float MinLength(int axis) const { return axis == 0 ? minWidth : minHeight; }
};

}  // namespace Vorn
