/*
 * Carries a block from the palette to the board. A press takes the blueprint off the shelf, Update
 * keeps it under the pointer and marks the cells it would cover, and the release either places it
 * or destroys it. Once placed, the same handle opens and closes the block's panel instead. The
 * level editor has the last word on whether a block fits, and it holds the one panel that was
 * chosen last.
 */
#include "tools/editor/EditorGridObjectDragger.h"

#include "board/blocks/BlockObject.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "tools/editor/BlockEditorCanvas.h"
#include "tools/editor/BlockEditorManager.h"
#include "tools/editor/GridElement.h"
#include "tools/editor/LevelEditorController.h"
#include "tools/editor/SetUpMap.h"

namespace Vorn {
namespace {
constexpr float BlockScale = 0.9f, DragHeight = 0.25f, RestHeight = 0.1f, ReachDown = 10;
/// Along the line of sight, so that a dragged block is drawn over the shelf without seeming to move.
constexpr float TowardsViewer = 6;

LevelEditorController& Editor() { return *LevelEditorController::Instance(); }
Vec3 PointAt(Vec2 pixel, float height) { return Editor().mainCamera->RayThrough(pixel).AtHeight(height).value(); }

/// Makes the block shrink about its middle, rather than its anchor.
Vec3 Centring(const BlockObject& block) { return BlockEditorManager::MiddleOf(block) * (1 / BlockScale - 1); }
}  // namespace

void EditorGridObjectDragger::OnPointerDown(const PointerEvent& event) {
  IsPlaced ? TogglePanel() : TakeFromPalette(event.pixel);
}

void EditorGridObjectDragger::TakeFromPalette(Vec2 pixel) {
  Node& block = blockObject;
  // The grip is measured at the height of the block's top, in the block's own units, which takes
  // out the shelf's scale. Its negative is kept: a block gripped 1 to the right of its anchor has
  // that anchor follow 1 to the left of the pointer.
  const Vec3 grip = block.ToLocal(PointAt(pixel, block.ToWorld({0, TrayMeshes::Height, 0}).y));
  m_MouseOffset = {-grip.x, DragHeight, -grip.z};
  Editor().palette->Restock(blockObject);
  block.SetParent(*Editor().parentBlocksInBoard);
  block.scale = Vec3(BlockScale);
  // The shift offsets the scaling: a middle 1 away from the anchor moves out by 1 / 0.9 - 1 =
  // 0.111, and 1.111 * 0.9 brings it back to 1.
  blockObject.visual->GetNode().position = Centring(blockObject) - Editor().mainCamera->Forward() * TowardsViewer;
  IsDragging = true;
}

void EditorGridObjectDragger::Update() {
  if (IsDragging) Follow(Input::PointerPixel());
}

void EditorGridObjectDragger::Follow(Vec2 pixel) {
  Node& block = blockObject;
  block.position = PointAt(pixel, 0) + m_MouseOffset;
  // The ray starts at the block's own anchor, so its own colliders have to be left out or they
  // could be hit first.
  const BoxCollider* below = BoxCollider::Cast(
      {block.position, {0, -1, 0}}, [&](const BoxCollider& collider) { return !collider.GetNode().IsWithin(block); },
      ReachDown);
  if (!below) return;
  Editor().ClearMapping();
  GridElement* cell = below->GetNode().Get<GridElement>();
  // Over something that is not a cell the marks go, but the last cell stays the target, so a
  // release there still tries that cell.
  if (!cell) return;
  m_TargetGrid = cell;
  for (GridElement* covered : Editor().GetFilledTiles(*cell, blockObject)) covered->SetMapping(true);
}

void EditorGridObjectDragger::OnPointerUp(const PointerEvent& event) {
  // A release that ends no drag, such as the one after a press on a placed block, stops here.
  if (!std::exchange(IsDragging, false)) return;
  // Brings the target up to the release point, which may differ from where the last Update saw the
  // pointer.
  Follow(event.pixel);
  Editor().ClearMapping();
  IsPlaced = m_TargetGrid && Editor().SetBlock(*m_TargetGrid, blockObject);
  // Nothing has to go back to the shelf, since it was restocked when the block was taken.
  if (!IsPlaced) return blockObject.GetNode().Destroy();
  blockObject.GetNode().position = m_TargetGrid->GetNode().WorldPosition() + Vec3(0, RestHeight, 0);
  // Drops the shift towards the viewer that was needed only during the drag.
  blockObject.visual->GetNode().position = Centring(blockObject);
  Editor().OnPutBlockDone(blockObject);
}

void EditorGridObjectDragger::TogglePanel() {
  if (!m_Panel) m_Panel = &Editor().ui->panelMain->Instantiate<BlockEditorCanvas>(blockObject);
  // The panel chosen before is closed only if it belongs to another block; a second press on the
  // same block simply toggles its own.
  BlockEditorCanvas* before = std::exchange(Editor().ChoosingBlockCanvas, m_Panel);
  if (before && before != m_Panel) before->OffPanelEdit();
  m_Panel->TogglePanelEdit();
}

void EditorGridObjectDragger::OnDestroy() {
  // The panel hangs under the editor's main panel and not under the block, so it would outlive the
  // block otherwise.
  if (m_Panel) m_Panel->GetNode().Destroy();
}

}  // namespace Vorn
