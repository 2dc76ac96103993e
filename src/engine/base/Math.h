#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorn {

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y. Positive y is clockwise seen from above; positive z is anticlockwise on screen.
inline Quat Euler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) * glm::angleAxis(r.z, Vec3(0, 0, 1));
}
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of Euler, each angle in -180 to 180.
inline Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float x = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

/// The rotation that points +z along `forward`.
inline Quat LookRotation(Vec3 forward) {
  return Euler(glm::degrees(
      Vec3(std::atan2(-forward.y, std::hypot(forward.x, forward.z)), std::atan2(forward.x, forward.z), 0)));
}

/// The point at that distance from the origin, anticlockwise from +x.
inline Vec2 Polar(float degrees, float radius = 1) {
  return Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * radius;
}

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Rect {
  Vec2 min{}, max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  /// The point at those fractions of the width and height, from the bottom left.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Rect Inset(float by) const { return {min + by, max - by}; }
  Rect Inset(float left, float bottom, float right, float top) const {
    return {min + Vec2(left, bottom), max - Vec2(right, top)};
  }
  Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace Vorn
