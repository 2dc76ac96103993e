/*
 * Answers where things are on the board: which cell lies at a point, which cells are next to it
 * and what stands there. Lookups by point, direction or step end in GetGridTile(Cell), so callers
 * may step off the edge and get null. A cell's x is its row and its y its column.
 */
#include "board/grid/GridManager.h"

#include "board/blocks/BlockObject.h"
#include "board/doors/DoorObject.h"
#include "board/rules/DragPath.h"

namespace Vorn {

// With 4 columns, (1, 2) is entry 6. Unchecked, (1, -1) would read entry 3, the end of row 0. A
// gap inside the board is a null entry.
GridTile* GridManager::GetGridTile(Cell cell) const {
  const bool isInside = cell.x >= 0 && cell.x < rows && cell.y >= 0 && cell.y < columns;
  return isInside ? m_Grid[cell.x * columns + cell.y].Get() : nullptr;
}

GridTile* GridManager::GetGridTileForTool(Vec3 world) const { return GetGridTile(NearestCell(ToGrid(world))); }

// This keeps to the board's rectangle, but the cell found may still be a gap.
Cell GridManager::ClampedCell(Vec3 world) const {
  return glm::clamp(NearestCell(ToGrid(world)), Cell(0), Cell(rows, columns) - 1);
}

GridTile* GridManager::GetGridTileNeighbor(const GridTile& tile, Direction direction) const {
  return GetGridTile(tile.gridPos + ToVector2Int(direction));
}

// Missing cells are left out, so places in the result need not match those in steps.
GridManager::Tiles GridManager::GetGridTileNeighbor(const GridTile& tile, const std::vector<Cell>& steps) const {
  Tiles found;
  for (const Cell step : steps)
    if (GridTile* neighbour = GetGridTile(tile.gridPos + step)) found.push_back(neighbour);
  return found;
}

GridManager::Tiles GridManager::GetGridTileAdjacent(const GridTile& tile) const {
  return GetGridTileNeighbor(tile, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
}

GridManager::Tiles GridManager::GetGridTilesSurrounding(const GridTile& tile) const {
  Tiles found = GetGridTileAdjacent(tile);
  std::ranges::copy(GetGridTileNeighbor(tile, {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}), std::back_inserter(found));
  return found;
}

// Row and column are compared separately: cells (3, 0) and (0, 5) give (3, 5), which may itself be
// a gap. No cells give (0, 0).
Cell GridManager::GetMaxDimensions() const {
  Cell largest{};
  for (const GridTile* tile : m_Grid)
    if (tile) largest = glm::max(largest, tile->gridPos);
  return largest;
}

BlockObject* GridManager::GetGridTileBlock(Cell cell) const {
  const GridTile* tile = GetGridTile(cell);
  return tile ? tile->blockObject.Get() : nullptr;
}

bool GridManager::IsTileOccupied(const GridTile& tile, const BlockObject* excluded) const {
  return std::ranges::any_of(m_BlockObjects,
                             [&](const BlockObject* block) { return block != excluded && block->Holds(tile.gridPos); });
}

bool GridManager::IsTileOccupied(Cell cell, const BlockObject* excluded) const {
  const BlockObject* holder = GetGridTileBlock(cell);
  return holder && holder != excluded;
}

DoorObject* GridManager::IsDoorPosition(Cell cell) const {
  const auto door = std::ranges::find(m_Doors, cell, [](const DoorObject* each) { return each->DoorData().position; });
  return door == m_Doors.end() ? nullptr : door->Get();
}

}  // namespace Vorn
