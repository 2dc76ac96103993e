#pragma once
#include "engine/render/Camera.h"

namespace Vorn {

/// A box in its node's space that rays, and so the pointer, can hit.
class BoxCollider : public Listed<BoxCollider> {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCentre = {}) : size(boxSize), center(boxCentre) {}

  Vec3 size, center;

  /// How far along the ray it is hit.
  std::optional<float> Intersect(const Ray& ray) const;
  /// The nearest one hit, among those that pass the filter, no further along the ray than `maxDistance`.
  static BoxCollider* Cast(const Ray& ray, const std::function<bool(const BoxCollider&)>& filter = {},
                           float maxDistance = std::numeric_limits<float>::max());
};

}  // namespace Vorn
