#pragma once
#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// Something drawn in its node's rectangle, under a canvas. It lets the pointer through.
class Graphic : public Component {
 public:
  /// Multiplies everything it draws.
  Drawn<Color> color = White;
  virtual void Draw(Painter& painter, const Rect& rect) const = 0;
};

/// Makes its node's rectangle catch the pointer. Every control is one.
class HitArea : public Component {};

}  // namespace Vorn
