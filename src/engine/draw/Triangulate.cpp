/*
 * Treats an outline as a ring of either winding, cuts its inside into triangles by clipping ears,
 * and finds how far a corner must move for an even border.
 */
#include "engine/draw/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace Vorn {

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  // Each product is twice the signed area between an edge and the origin, and what lies outside
  // cancels out.
  for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
  const float winding = SignedArea(outline) < 0 ? -1 : 1;
  const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The factor makes a turn towards the inside positive for both windings.
    return winding * Cross(outline[b] - outline[a], outline[c] - outline[a]);
  };
  std::vector<std::uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);

  // Ear clipping. Should a whole lap find no ear, the outline is degenerate and any corner will do.
  for (std::size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
    const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    const auto isInside = [&](std::uint32_t p) {
      // Compares positions, not indices, so that a repeated point does not block the ear it
      // belongs to.
      return outline[p] != outline[a] && outline[p] != outline[b] && outline[p] != outline[c] && turn(a, b, p) >= 0 &&
             turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    if ((turn(a, b, c) >= 0 && std::ranges::none_of(left, isInside)) || ++misses > left.size()) {
      triangles.insert(triangles.end(), {a, b, c});
      // Now `i` stands at the following corner, and the loop header wraps it if the last was
      // removed. Each cut takes one corner, so 5 points give 3 triangles.
      left.erase(left.begin() + i);
      misses = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

Vec2 Miter(Vec2 previous, Vec2 corner, Vec2 next) {
  // An edge of no length has no direction, and normalising it would give NaN.
  const auto rightOf = [](Vec2 edge) { return edge == Vec2(0) ? edge : glm::normalize(Vec2(edge.y, -edge.x)); };
  const Vec2 mean = (rightOf(corner - previous) + rightOf(next - corner)) / 2.f;
  // At a right angle the mean's square is 0.5 and the step 1.41 long. The floor of 0.25 keeps the
  // spike of a sharp corner within 2 units.
  return mean / std::max(glm::dot(mean, mean), 0.25f);
}

}  // namespace Vorn
