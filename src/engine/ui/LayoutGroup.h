#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

enum class Axis { Horizontal, Vertical };

/// Lines up its active children, left to right or top to bottom, every frame. They keep their own sizes.
class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(Axis along = Axis::Horizontal, float gap = 0) : axis(along), spacing(gap) {}

  Axis axis;
  float spacing;
  float padding = 0;          ///< before the first child and after the last
  float alignment = 0.5f;     ///< where spare room leaves the line: 0 at the left or top, 1 at the other end
  int perLine = 0;            ///< above 0, a grid: that many children abreast at each step along the axis
  bool sharesEvenly = false;  ///< the children are resized to fill the group's length
  bool fitsContent = false;   ///< the group is resized to its children's length

  /// Lays out now, nested groups first.
  void Rebuild();
  void LateUpdate() override { Rebuild(); }
};

}  // namespace Vorn
