#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Vorn {

/// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);
/// Triangles that cover an outline which does not cross itself, each wound as the outline is.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);
/// The step that takes a corner one unit away from both its edges, to the right of the way the outline runs.
Vec2 Miter(Vec2 previous, Vec2 corner, Vec2 next);

}  // namespace Vorn
