#pragma once
#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Listed.h"

namespace Vorn {

struct Ray {
  Vec3 origin, direction;

  /// Where it meets the horizontal plane at that height.
  std::optional<Vec3> AtHeight(float y) const {
    if (direction.y == 0) return std::nullopt;
    return origin + direction * ((y - origin.y) / direction.y);
  }
};

/// An orthographic view along its node's +z.
class Camera : public Listed<Camera> {
 public:
  /// Half the height of the view, in world units.
  Drawn<float> orthographicSize = 5;
  Drawn<Color> background = Hex(0x10184A);

  /// The one enabled last, which draws the 3D scene.
  static Camera* Main() { return All().empty() ? nullptr : All().back(); }

  Vec2 HalfExtents() const;
  Vec3 Forward() const { return GetNode().WorldRotation() * Vec3(0, 0, 1); }
  Mat4 ViewProjection() const;
  Ray RayThrough(Vec2 pixel) const;
  Vec2 ToPixel(Vec3 world) const;
};

}  // namespace Vorn
