/*
 * Converts between world space and the screen for an orthographic view sized by the window's
 * aspect; RayThrough and ToPixel undo each other for points on the camera's own plane.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Screen.h"

namespace Vorn {

Vec2 Camera::HalfExtents() const { return Vec2(Screen::Aspect(), 1) * orthographicSize.Get(); }

Mat4 Camera::ViewProjection() const {
  const Vec3 eye = GetNode().WorldPosition();
  const Vec2 half = HalfExtents();
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -20.f, 100.f) *
         glm::lookAtLH(eye, eye + Forward(), GetNode().WorldRotation() * Vec3(0, 1, 0));
}

Ray Camera::RayThrough(Vec2 pixel) const {
  // Pixels count downwards, so y is flipped: on an 800 by 600 screen, pixel (0, 0) becomes (-1, 1)
  // times the half extents, the top left.
  const Vec2 offset = (pixel / Vec2(Screen::Size()) * 2.f - 1.f) * Vec2(1, -1) * HalfExtents();
  return {GetNode().WorldPosition() + GetNode().WorldRotation() * Vec3(offset, 0), Forward()};
}

Vec2 Camera::ToPixel(Vec3 world) const {
  const Vec2 offset = glm::conjugate(GetNode().WorldRotation()) * (world - GetNode().WorldPosition());
  return (offset / HalfExtents() * Vec2(1, -1) + 1.f) / 2.f * Vec2(Screen::Size());
}

}  // namespace Vorn
