/*
 * Reads the running board for the driver: the pixel over a cell, and the blocks and doors as JSON.
 * Each call looks up the current level or editor anew and keeps no pointer, so it follows scene
 * changes. PixelOf also works in the level editor, whereas Describe reports only a level.
 */
#include "support/driver/BoardState.h"

#include <nlohmann/json.hpp>

#include "board/InGamePlayGroup.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/base/Pool.h"
#include "tools/editor/LevelEditorController.h"

namespace Vorn::BoardState {
namespace {
using nlohmann::json;

json DescribeBlock(const BlockObject& block) {
  json cells = json::array();
  for (const Cell cell : block.CoveredCells()) cells.push_back({cell.x, cell.y});
  // "inner" is null for a block without an inner layer, so a 0 there means a layer that has no
  // empty slots left.
  return {{"cells", cells},
          {"emptySlots", block.GetEmptySlots().size()},
          {"inner", block.LayerBlock() ? json(block.LayerBlock()->GetEmptySlots().size()) : json()},
          {"ice", block.IceCount()},
          {"capOpen", block.GetCapState() == CapState::OpenCap}};
}

json DescribeDoor(const DoorObject& door) {
  json queue = json::array();
  for (const Colors color : door.QueueColors()) queue.push_back(EnumName(color));
  return {{"queue", queue}, {"ice", door.IceCount()}, {"open", door.State() == DoorState::Open}};
}
}  // namespace

Vec2 PixelOf(Vec2 cell) {
  // The editor is asked first, so its camera and positions count whenever one exists.
  if (const auto* editor = Pool::Find<LevelEditorController>())
    return editor->mainCamera->ToPixel(editor->PositionOf(cell));
  const InGamePlayGroup* level = GameAccess::InGame();
  if (!level) throw std::runtime_error("There is no board");
  return level->mainCamera->ToPixel(level->gridManager->CalculatePosition(cell));
}

json Describe() {
  const InGamePlayGroup* level = GameAccess::InGame();
  if (!level) return nullptr;
  // Made as arrays, so that a board without blocks or doors gives [] and not null.
  json blocks = json::array(), doors = json::array();
  for (const BlockObject* block : level->gridManager->Blocks()) blocks.push_back(DescribeBlock(*block));
  for (const DoorObject* door : level->gridManager->Doors()) doors.push_back(DescribeDoor(*door));
  return {{"timeRemain", Locator::Game::ScreenInGame()->TimeRemain()}, {"blocks", blocks}, {"doors", doors}};
}

}  // namespace Vorn::BoardState
