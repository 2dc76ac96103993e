#pragma once
#include "engine/base/Drawn.h"
#include "engine/scene/Placement.h"

namespace Vorn {

/// The spatial half of a Node. The world space of interface nodes is the canvas; that of the others, the 3D scene.
class Transform {
 public:
  /// From the parent's origin or, in an interface, from the anchor point to the pivot.
  Drawn<Vec3> position{};
  Drawn<Quat> rotation = NoRotation;
  Drawn<Vec3> scale = Vec3(1);

  Drawn<Vec2> anchorMin = Anchor::Centre, anchorMax = Anchor::Centre, pivot = Anchor::Centre;
  /// The size, less the span between the anchors.
  Drawn<Vec2> sizeDelta{};

  void Place(const Placement& placement);
  Vec2 AnchoredPosition() const { return position; }
  void SetAnchoredPosition(Vec2 anchored) { position = {anchored, position.z}; }

  Vec2 Size() const;
  /// The rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// The upright box around the rectangle on the canvas.
  Rect WorldRect() const;

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  void SetWorldPosition(Vec3 world);
  Quat WorldRotation() const;
  void SetWorldRotation(Quat world);
  Vec3 WorldScale() const;
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
  Vec3 ToLocal(Vec3 world) const;

 protected:
  Transform* m_ParentTransform = nullptr;

 private:
  Vec3 AnchorPoint() const;
};

}  // namespace Vorn
