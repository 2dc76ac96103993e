/*
 * Places a node by composing its values with those of its parents, worked out anew on each call.
 * The parent's size and pivot give the anchor point, from which the local position is measured.
 * ToLocal and the world setters undo the same steps, so a change to LocalMatrix must be mirrored
 * in them.
 */
#include "engine/scene/Transform.h"

namespace Vorn {

void Transform::Place(const Placement& placement) {
  SetAnchoredPosition(placement.position);
  sizeDelta = placement.sizeDelta;
  anchorMin = placement.anchorMin;
  anchorMax = placement.anchorMax;
  pivot = placement.pivot;
}

// Anchors that lie apart stretch it with the parent: a parent 200 wide, anchors at 0 and 1 and a
// delta of -20 give 180.
Vec2 Transform::Size() const {
  if (!m_ParentTransform || anchorMin == anchorMax) return sizeDelta;
  return m_ParentTransform->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Transform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size * (1.f - pivot)};
}

Rect Transform::WorldRect() const {
  const Mat4 matrix = WorldMatrix();
  const Rect local = LocalRect();
  // Each side adds its reach along both axes: 100 by 50 turned a quarter gives a box of 50 by 100.
  const Vec2 size = glm::abs(Vec2(matrix[0])) * local.Width() + glm::abs(Vec2(matrix[1])) * local.Height();
  return Rect::Around(matrix * glm::vec4(local.Centre(), 0, 1), size);
}

Vec3 Transform::AnchorPoint() const {
  if (!m_ParentTransform) return {};
  // The parent's origin is its pivot, so that is subtracted: anchors at 1, a parent pivot of 0.5
  // and a width of 200 give x = 100.
  const Vec2 fromPivot = anchorMin + (anchorMax - anchorMin) * pivot - m_ParentTransform->pivot;
  return fromPivot == Vec2(0) ? Vec3(0) : Vec3(m_ParentTransform->Size() * fromPivot, 0);
}

Mat4 Transform::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = {AnchorPoint() + position, 1};
  return matrix;
}

Mat4 Transform::WorldMatrix() const {
  return m_ParentTransform ? m_ParentTransform->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::ToLocal(Vec3 world) const {
  const Vec3 inParent = m_ParentTransform ? m_ParentTransform->ToLocal(world) : world;
  // Undoes LocalMatrix backwards: move, turn, then scale. The conjugate is the inverse only of a
  // unit quaternion.
  Vec3 local = glm::conjugate(rotation) * (inParent - AnchorPoint() - position);
  // Things are scaled to nothing all the time, and must not come back as NaN.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
  return local;
}

void Transform::SetWorldPosition(Vec3 world) {
  position = (m_ParentTransform ? m_ParentTransform->ToLocal(world) : world) - AnchorPoint();
}

Quat Transform::WorldRotation() const {
  return m_ParentTransform ? m_ParentTransform->WorldRotation() * rotation : rotation.Get();
}

void Transform::SetWorldRotation(Quat world) {
  rotation = m_ParentTransform ? glm::conjugate(m_ParentTransform->WorldRotation()) * world : world;
}

Vec3 Transform::WorldScale() const { return m_ParentTransform ? m_ParentTransform->WorldScale() * scale : scale.Get(); }

}  // namespace Vorn
