#pragma once
#include "board/BoardNotices.h"
#include "engine/input/PointerHandlers.h"

namespace Vorn {

/// A block's drag handle: it makes the block, and all joined to it, follow the pointer. Outside a level it is inert.
class GridObjectDragger : public GameBehaviour, public IPointerHandler {
 public:
  explicit GridObjectDragger(BlockObject& block) : blockObject(block) {}

  BlockObject& blockObject;
  bool enableRotationEffect = true;

  bool IsDragging() const { return !m_Group.empty(); }
  static Vec3 GetMousePositionOnPlane(Vec2 pixel);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { EndDrag(); }
  void Update() override { UpdateTargetPosition(); }
  /// One frame's step towards the pointer, as far as DragPath allows.
  void UpdateTargetPosition();
  void OnDisable() override;

 private:
  /// The group, less any that a hammer has broken since the drag began.
  BlockList Remaining() const;
  Vec3 ProcessMovement(const BlockList& group, Vec3 step) const;
  void Tilt(BlockObject& block, Vec3 move, bool isResting) const;
  void EndDrag();

  BlockList m_Group;
  Vec3 m_MouseOffset{};
};

}  // namespace Vorn
