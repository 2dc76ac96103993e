/*
 * Turns pointer input into the movement of a block and all blocks joined to it. A press frees
 * their cells and records where the block was grabbed; each update then moves the group by one
 * shared step that DragPath has limited. EndDrag snaps the group to cells and announces the drops.
 * In hammer mode a press strikes the block instead of lifting it.
 */
#include "board/blocks/GridObjectDragger.h"

#include "board/InGamePlayGroup.h"
#include "board/blocks/BlockObject.h"
#include "board/grid/GridManager.h"
#include "board/rules/DragPath.h"
#include "engine/input/Input.h"

namespace Vorn {
namespace {
constexpr float LiftHeight = 0.3f;
constexpr float TiltDegrees = 6, TiltThreshold = 0.01f;
constexpr float TiltRate = 6, LevelRateMoving = 4, LevelRateResting = 2;
}  // namespace

Vec3 GridObjectDragger::GetMousePositionOnPlane(Vec2 pixel) {
  return InGame()->mainCamera->RayThrough(pixel).AtHeight(GridManager::ReferencePlane).value();
}

void GridObjectDragger::OnPointerDown(const PointerEvent& event) {
  if (!InGame() || IsDragging()) return;
  if (InGame()->gameState == GameState::UsingHelper) {
    if (!blockObject.IsStone() && !blockObject.IsFull()) InGame()->gridManager->OnUseHammerHelper(blockObject);
    return;
  }

  BlockList group;
  blockObject.GetWholeBlocks(group);
  // One frozen, full or busy block holds the whole group in place.
  if (!std::ranges::all_of(group, &BlockObject::CanMove)) return;
  m_Group = group;
  for (BlockObject* block : group) {
    // Freed at pick-up, or the group's own cells would count as obstacles in ProcessMovement.
    block->ClearOccupiedTiles();
    block->visual->SetHighlight(true);
  }
  // Keeps the grabbed point under the pointer and adds the lift. A block at x 1 pressed at x 1.4
  // gets an offset of -0.4, so a pointer at 3.4 aims it at 3.
  m_MouseOffset = blockObject.GetNode().WorldPosition() + Vec3(0, LiftHeight, 0) - GetMousePositionOnPlane(event.pixel);
  NotifyWith(EventList::InGame::OnEnterDrag, group);
}

// A block whose slots become fully assigned during the drag is left out, so it is neither moved
// nor set on new tiles.
BlockList GridObjectDragger::Remaining() const {
  BlockList group = m_Group;
  std::erase_if(group, [](const BlockObject* block) { return block->IsFull(); });
  return group;
}

void GridObjectDragger::UpdateTargetPosition() {
  if (!IsDragging()) return;
  const BlockList group = Remaining();
  Vec3 toPointer =
      GetMousePositionOnPlane(Input::PointerPixel()) + m_MouseOffset - blockObject.GetNode().WorldPosition();
  // A single axis-bound block limits the whole group; one of each kind leaves only the lift.
  for (const BlockObject* block : group) {
    if (block->specialInfo.blockAxis == BlockAxis::Horizontal) toPointer.z = 0;
    if (block->specialInfo.blockAxis == BlockAxis::Vertical) toPointer.x = 0;
  }
  const Vec3 step = FollowStep(toPointer, Time::Delta());
  const Vec3 move = ProcessMovement(group, step);
  for (BlockObject* block : group) {
    block->GetNode().position += move;
    block->visual->SetLift(block->GetNode().position.y);
    if (enableRotationEffect) Tilt(*block, move, step == Vec3(0));
  }
}

// Grid rows grow as z falls and columns as x grows. A step of x 0.2, z 0.5 becomes (-0.5, 0.2) on
// the grid, and the allowed part is turned back the same way. Height skips the path test.
Vec3 GridObjectDragger::ProcessMovement(const BlockList& group, Vec3 step) const {
  const GridManager& board = *InGame()->gridManager;
  const Vec2 from = board.ToGrid(blockObject.GetNode().WorldPosition());
  DragPath path{.isFree = [&](Cell cell) { return board.GetGridTile(cell) && !board.GetGridTileBlock(cell); }};
  for (const BlockObject* block : group) {
    // Cells are taken relative to the pressed block, so the group is tested as one rigid
    // footprint.
    const Cell anchor = NearestCell(board.ToGrid(block->GetNode().WorldPosition()) - from);
    for (const Cell offset : ShapeOffsets(block->shapeType, block->direction)) path.offsets.push_back(anchor + offset);
  }
  const Vec2 moved = path.ProcessMovement(from, {-step.z, step.x}) - from;
  return {moved.y, step.y, -moved.x};
}

void GridObjectDragger::Tilt(BlockObject& block, Vec3 move, bool isResting) const {
  Quat target = NoRotation;
  float rate = isResting ? LevelRateResting : LevelRateMoving;
  if (block.specialInfo.blockAxis == BlockAxis::None && glm::length(move) > TiltThreshold) {
    const Vec3 heading = glm::normalize(move);
    target = Euler(-TiltDegrees * heading.z, 0, TiltDegrees * heading.x);
    rate = TiltRate;
  }
  Node& node = block.GetNode();
  // The tilt closes a share of the gap each frame: at rate 6 and a sixtieth of a second, a tenth.
  // The clamp stops a long frame from overshooting.
  node.rotation = glm::slerp(node.rotation.Get(), target, Clamp01(rate * Time::Delta()));
}

void GridObjectDragger::EndDrag() {
  if (!IsDragging()) return;
  // m_Group is emptied before the drops are announced, so listeners do not find the old group
  // still held.
  const BlockList group = Remaining(), dropped = std::exchange(m_Group, {});
  const GridManager& board = *InGame()->gridManager;
  // One snap for all, so that rounding cannot pull a group apart; and all lie down before any pour begins.
  const Vec2 from = board.ToGrid(blockObject.GetNode().WorldPosition());
  // With the pressed block at row 2.45 and a joined one at 3.55, separate rounding would give 2
  // and 4. The shared snap of -0.45 takes the second to 3.1, hence 3.
  const Vec2 snap = Vec2(NearestCell(from)) - from;
  for (BlockObject* block : group) {
    block->GetNode().rotation = NoRotation;
    block->SetTile(*Ref(board.GetGridTile(NearestCell(board.ToGrid(block->GetNode().WorldPosition()) + snap))));
    block->visual->SetHighlight(false);
    block->visual->SetLift(0);
    // Slot positions are stored in world space, so they are renewed once the block lies on its
    // tile, before any listener can pour into it.
    block->UpdateSlotPosition();
    block->UpdateCapStatus();
  }
  // This covers the blocks that filled during the drag as well, since they were picked up with the
  // rest.
  for (BlockObject* block : dropped) NotifyBlock(EventList::InGame::OnDropBlock, *block);
}

void GridObjectDragger::OnDisable() {
  // A board that is being taken down has no use for a drop.
  if (GetNode().IsActiveSelf() && blockObject.GetNode().IsActiveSelf()) return;
  // Reached when the handle or its block was itself switched off, so a drag in progress ends as a
  // drop and the cells are then released.
  EndDrag();
  blockObject.ClearOccupiedTiles();
}

}  // namespace Vorn
