/*
 * Builds the shelf of block blueprints and keeps it at the same place and size on the canvas,
 * whatever the camera does. The shelf's local units are cells, so blueprints are laid out once and
 * LateUpdate only moves and scales the parent node. Each blueprint carries the dragger that takes
 * it to the board, and the dragger calls Restock so that the slot is filled again.
 */
#include "tools/editor/BlockEditorManager.h"

#include "board/blocks/BlockObject.h"
#include "board/blocks/GridObjectDragger.h"
#include "core/config/GameConfig.h"
#include "engine/Screen.h"
#include "engine/render/BoxCollider.h"
#include "tools/editor/EditorGridObjectDragger.h"
#include "tools/editor/EditorLayout.h"

namespace Vorn {
namespace {
using namespace EditorLayout;

/// A blueprint's cell, on the canvas.
constexpr float CellUnits = 46;
constexpr float ShelfAltitude = 3;

// Canvas units become cells: 92 units across are 92 / 46 = 2. The vertical part is divided by the
// foreshortening to make up for the camera's slanted view of the flat shelf.
Vec3 OnShelf(Vec2 canvasOffset) { return Vec3(canvasOffset.x, 0, canvasOffset.y / Foreshortening()) / CellUnits; }
}  // namespace

void BlockEditorManager::Build() {
  const Vec3 size = OnShelf({Screen::ReferenceSize.x, ShelfHeight});
  Node& shelf = AddMesh(*this, "Shelf", Share(Meshes::Flat(Meshes::RoundedRectangle({size.x, size.z}, 0))),
                        {.color = kit::Cream.bottom, .isLit = false});
  shelf.Add<BoxCollider>(size + Vec3(0, 0.01f, 0));
  // Blueprints are looked up by the number of their shape, so the enumerators have to run from 0
  // without gaps and in order.
  for (const auto& [shape, name] : Enumerators<ShapeTypes>()) m_Blueprints.emplace_back(&AddBlueprint(shape));
  SetColor(Colors::Green, Direction::Right);
}

void BlockEditorManager::LateUpdate() {
  const Camera& camera = *Camera::Main();
  const float canvasHeight = Screen::CanvasSize().y;
  // Heights count from the canvas's middle. With a canvas of 1920, colour rows of 200 and a shelf
  // of 400, the shelf's middle lies at 200 + (400 - 1920) / 2 = -560, which is 400 above the
  // bottom edge at -960.
  const Vec2 middle = Screen::ToPixel({0, ColorRowsHeight + (ShelfHeight - canvasHeight) / 2});
  GetNode().position = camera.RayThrough(middle).AtHeight(ShelfAltitude).value();
  // The canvas height spans twice the orthographic size in world units. With a size of 10 and a
  // canvas of 1840, a cell measures 46 * 20 / 1840 = 0.5 in the world.
  GetNode().scale = Vec3(CellUnits * 2 * camera.orthographicSize / canvasHeight);
}

BlockObject& BlockEditorManager::AddBlueprint(ShapeTypes shape) {
  BlockObject& block = *Config().gamePrefabs.GetBlockPrefab(shape)->Instantiate(*this).Get<BlockObject>();
  block.dragger->GetNode().Add<EditorGridObjectDragger>(block);
  return block;
}

void BlockEditorManager::Dress(BlockObject& blueprint, Colors color, Direction direction) {
  // Comes before the placing, because MiddleOf depends on the block's direction.
  blueprint.Init(direction, {color});
  blueprint.GetNode().position = OnShelf(ShelfPlace(static_cast<int>(blueprint.shapeType))) - MiddleOf(blueprint);
}

void BlockEditorManager::SetColor(Colors color, Direction direction) {
  for (BlockObject* blueprint : m_Blueprints) Dress(*blueprint, color, direction);
}

void BlockEditorManager::Restock(const BlockObject& taken) {
  BlockObject& fresh = AddBlueprint(taken.shapeType);
  Dress(fresh, taken.ListColor.front(), taken.direction);
  // From here on the taken block is out of the list, so a later SetColor no longer repaints or
  // moves it.
  m_Blueprints[static_cast<int>(taken.shapeType)] = &fresh;
}

Vec3 BlockEditorManager::MiddleOf(const BlockObject& block) {
  // Both corners start at the anchor's cell, which therefore counts towards the bounds. Offsets
  // (0,0), (1,0) and (2,0) give a sum of (2,0), and half of that cell's centre is the middle.
  Cell low{}, high{};
  for (const Cell offset : ShapeOffsets(block.shapeType, block.direction)) {
    low = glm::min(low, offset);
    high = glm::max(high, offset);
  }
  return TrayMeshes::CellCentre(low + high) / 2.f;
}

}  // namespace Vorn
