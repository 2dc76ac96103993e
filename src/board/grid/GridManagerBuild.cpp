/*
 * Builds a level's board from its record and tears down the one before. The order counts: blocks,
 * barriers and doors are placed only where a tile exists, so the tiles come first, and barriers
 * hang under the parent node that CreateBlocks makes. Rims come after the tiles because they
 * depend on which neighbours exist.
 */
#include "board/InGamePlayGroup.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/obstacles/BarrierObject.h"
#include "core/config/GameConfig.h"

namespace Vorn {
namespace {
std::string NameAt(std::string_view kind, Cell cell) { return fmt::format("{}_{}_{}", kind, cell.x, cell.y); }
}  // namespace

const LevelSO& GridManager::CreateLevel(int level) {
  const LevelSO& record = Config().GetLevelData(level);
  CreateLevel(record, Config().GetLevelLoop(level));
  return record;
}

void GridManager::CreateLevel(const LevelData& record, int listIndex) {
  ClearLevel();
  for (MeshRenderer* ground : grounds) ground->material = Config().gameplayConfig.GetGroundMaterial();
  RealLevelData = listIndex;
  CreateTiles(record.grid);
  CreateBlocks(record.blocks);
  CreateBarriers(record.blocks);
  CreateDoors(record.doors);
  CreateBorders();
}

// The parents take their children with them, and are null before the first level.
void GridManager::ClearLevel() {
  for (Node* parent : {m_BlocksParent, m_DoorsParent, m_TilesGridParent})
    if (parent) parent->Destroy();
  m_Grid.clear();
  m_BlockObjects.clear();
  m_Doors.clear();
  m_ListSplitRow.clear();
  // Routines end with their board, so a hammer caught in mid-swing never lowers its count; both
  // counts must be reset here.
  rows = columns = m_RunningPours = m_SwingingHammers = 0;
  m_IsCleared = m_HasEnded = false;
}

void GridManager::CreateTiles(const Grid& grid) {
  const auto states = grid.GridStates();
  rows = grid.row;
  columns = grid.col;
  m_Grid.resize(rows * columns);
  m_TilesGridParent = &InGame()->CreateParentObject("TileGrids");
  for (int row = 0; row < rows; ++row) {
    // Rows without a single cell split the board into parts. With 7 rows of which row 3 is empty,
    // only 3 is recorded, and the hammer uses the list to tell which part a door or block is in.
    if (std::ranges::count(states[row], GridState::None) == columns) m_ListSplitRow.push_back(row);
    for (int column = 0; column < columns; ++column) {
      // The entry stays null, which is how lookups recognise a gap.
      if (states[row][column] == GridState::None) continue;
      Node& node = Config().gamePrefabs.tilePrefab.Instantiate(*m_TilesGridParent);
      node.name = NameAt("Tile", {row, column});
      node.SetWorldPosition(CalculatePosition({row, column}));
      (m_Grid[row * columns + column] = node.Get<GridTile>())->SetGridPos({row, column});
    }
  }
}

void GridManager::CreateBlocks(const std::vector<Block>& records) {
  m_BlocksParent = &InGame()->CreateParentObject("Blocks");
  for (const Block& record : records) {
    GridTile* anchor = GetGridTile(record.position);
    if (record.special.isBarrier || !anchor) continue;
    Node& node = Config().gamePrefabs.GetBlockPrefab(record.shapeType)->Instantiate(*m_BlocksParent);
    node.name = NameAt("Block", record.position);
    BlockObject& block = *m_BlockObjects.emplace_back(node.Get<BlockObject>());
    block.Init(record);
    block.SetTile(*anchor);
  }
  // Linking waits for a second pass, when all blocks exist. An id of -1 means no group. The inner
  // loop does not skip the block itself, so in a group of three each block gets three calls, one
  // of them with itself.
  for (BlockObject* block : m_BlockObjects) {
    const int group = block->specialInfo.groupConnectId;
    for (BlockObject* other : m_BlockObjects)
      if (group != -1 && other->specialInfo.groupConnectId == group) block->AddConnectedBlock(*other);
  }
}

// Barriers are not added to m_BlockObjects, so loops over the blocks in play pass them by. Each
// record needs at least one colour.
void GridManager::CreateBarriers(const std::vector<Block>& records) {
  for (const Block& record : records) {
    GridTile* tile = GetGridTile(record.position);
    if (!record.special.isBarrier || !tile) continue;
    Node& node = Config().gamePrefabs.barrierPrefab.Instantiate(*m_BlocksParent);
    node.name = NameAt("Barrier", record.position);
    node.Get<BarrierObject>()->SetColor(record.colors.at(0));
    node.Get<BarrierObject>()->SetTile(*tile);
  }
}

void GridManager::CreateDoors(const std::vector<Door>& records) {
  m_DoorsParent = &InGame()->CreateParentObject("Doors");
  for (const Door& record : records) {
    // A door's position is the board cell it serves, not one beyond the edge, so a door without a
    // tile there is dropped.
    if (!GetGridTile(record.position)) continue;
    m_Doors.emplace_back(Config().gamePrefabs.doorPrefab.Instantiate(*m_DoorsParent).Get<DoorObject>())
        ->InitDoor(record, CalculatePosition(record.position));
  }
}

void GridManager::CreateBorders() {
  // The list is emptied as it is read, and rims that are already gone are skipped.
  for (Node* border : std::exchange(m_Borders, {}))
    if (border) border->Destroy();
  for (GridTile* tile : m_Grid) {
    if (!tile) continue;
    std::vector sides{Direction::Down, Direction::Up, Direction::Right, Direction::Left};
    // Only sides without a neighbour keep a rim, those facing a gap included. On a full 4 by 4
    // board a corner cell keeps two sides, and an inner cell none, so it gets no node.
    std::erase_if(sides, [&](Direction side) { return GetGridTileNeighbor(*tile, side) != nullptr; });
    if (!sides.empty()) m_Borders.emplace_back(&tile->CreateBorder(sides));
  }
}

}  // namespace Vorn
