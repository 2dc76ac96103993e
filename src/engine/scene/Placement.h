#pragma once
#include "engine/base/Math.h"

namespace Vorn {

/// Points of a parent's rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where an interface rectangle sits in its parent's, in canvas units with y up.
struct Placement {
  Vec2 position{}, sizeDelta{};
  Vec2 anchorMin = Anchor::Centre, anchorMax = Anchor::Centre, pivot = Anchor::Centre;
};

/// A rectangle of that size whose centre lies at `position` from the anchor.
inline Placement At(Vec2 position, Vec2 size, Vec2 anchor = Anchor::Centre) { return {position, size, anchor, anchor}; }

/// Fills the parent, less the margins.
inline Placement Stretch(float left, float bottom, float right, float top) {
  return {Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, bottom + top), {0, 0}, {1, 1}};
}
inline Placement Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }

/// A band across the parent, `gap` below its top edge.
inline Placement TopBand(float height, float gap = 0, float sideMargin = 0) {
  return {{0, -gap}, {-2 * sideMargin, height}, Anchor::TopLeft, Anchor::TopRight, Anchor::Top};
}
/// A band across the parent, `gap` above its bottom edge.
inline Placement BottomBand(float height, float gap = 0, float sideMargin = 0) {
  return {{0, gap}, {-2 * sideMargin, height}, Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom};
}

}  // namespace Vorn
