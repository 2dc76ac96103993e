/*
 * Finds where a ray meets a box by moving the ray into the box's own space, where the sides line
 * up with the axes. Cast tries each collider and keeps the nearest hit.
 */
#include "engine/render/BoxCollider.h"

#include <limits>

namespace Vorn {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Mat4 matrix = GetNode().WorldMatrix();
  // A node scaled to zero has no inverse, and counts as missed.
  if (glm::determinant(matrix) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(matrix);
  const Vec3 origin = Vec3(toLocal * glm::vec4(ray.origin, 1)) - center,
             direction = toLocal * glm::vec4(ray.direction, 0);

  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
    // Narrows the stretch inside all three slabs. From -5 with direction 1 and size 2, the axis
    // gives 4 to 6. Starting at 0 makes a ray from inside hit at 0, and a box behind miss.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

BoxCollider* BoxCollider::Cast(const Ray& ray, const std::function<bool(const BoxCollider&)>& filter,
                               float maxDistance) {
  BoxCollider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (BoxCollider* collider : All()) {
    if (filter && !filter(*collider)) continue;
    if (const auto distance = collider->Intersect(ray);
        distance && *distance <= maxDistance && *distance < nearestDistance) {
      nearest = collider;
      nearestDistance = *distance;
    }
  }
  return nearest;
}

}  // namespace Vorn
