#pragma once
#include "board/BoardNotices.h"
#include "board/grid/GridTile.h"
#include "board/level/LevelSO.h"

namespace Vorn {

class DoorObject;
struct SlotMatch;

/// The board: its cells, blocks and doors. It runs the pours and the hammer, and notices the win.
class GridManager : public GameBehaviour {
 public:
  using Tiles = std::vector<GridTile*>;
  /// Pointer rays are cast onto the horizontal plane at this height.
  static constexpr float ReferencePlane = 0;

  /// A cell is one world unit square.
  static inline const Vec2 tileSize{1, 1};

  int rows = 0, columns = 0;
  Vec3 gridStartPosition{};  ///< of cell (0, 0)
  std::vector<Ref<MeshRenderer>> grounds;
  int RealLevelData = 0;  ///< the level's index in the list

  void Awake() override;
  /// Replaces the board, and ends whatever was under way on the old one.
  const LevelSO& CreateLevel(int level);
  /// The same for a record that may be outside the level list, as if it stood at that index.
  void CreateLevel(const LevelData& record, int listIndex);

  /// Those still in play, in record order; barriers are not among them.
  const BlockList& Blocks() const { return m_BlockObjects; }
  const std::vector<Ref<DoorObject>>& Doors() const { return m_Doors; }
  bool IsInAction() const { return m_RunningPours > 0; }
  void OnUseHammerHelper(BlockObject& block);
  /// Hammers whose blow has yet to land, and which are therefore not paid yet.
  int SwingingHammers() const { return m_SwingingHammers; }

  // Each gives null where there is no cell.
  GridTile* GetGridTile(Cell cell) const;
  GridTile* GetGridTile(int row, int column) const { return GetGridTile(Cell(row, column)); }
  /// The nearest one; a point beyond an edge counts as on it.
  GridTile* GetGridTile(Vec3 world) const { return GetGridTile(ClampedCell(world)); }
  GridTile* GetGridTileForTool(Vec3 world) const;
  GridTile* GetEndGridTile() const { return GetGridTile(rows - 1, columns - 1); }
  GridTile* GetGridTileNeighbor(const GridTile& tile, Direction direction) const;
  Tiles GetGridTileNeighbor(const GridTile& tile, const std::vector<Cell>& steps) const;
  Tiles GetGridTileAdjacent(const GridTile& tile) const;
  Tiles GetGridTilesSurrounding(const GridTile& tile) const;

  /// Between the world and (row, column), fractions allowed.
  Vec3 CalculatePosition(Vec2 cell) const {
    return gridStartPosition + Vec3(cell.y * tileSize.y, 0, -cell.x * tileSize.x);
  }
  Vec2 ToGrid(Vec3 world) const {
    return Vec2(gridStartPosition.z - world.z, world.x - gridStartPosition.x) / tileSize;
  }
  Cell ClampedCell(Vec3 world) const;
  Vec3 GetMinPosition() const { return CalculatePosition(Vec2(-0.5f)); }
  Vec3 GetMaxPosition() const { return CalculatePosition(Vec2(rows, columns) - 0.5f); }
  Vec3 GetCenterPosition() const { return (GetMinPosition() + GetMaxPosition()) / 2.f; }
  /// The largest row and column that have a cell.
  Cell GetMaxDimensions() const;

  BlockObject* GetGridTileBlock(Cell cell) const;
  /// By a block in play.
  bool IsTileOccupied(const GridTile& tile, const BlockObject* excluded) const;
  /// By any block or barrier.
  bool IsTileOccupied(Cell cell, const BlockObject* excluded) const;
  DoorObject* IsDoorPosition(Cell cell) const;
  /// Does nothing: each cell makes its own rim.
  void GenNullCellBorder(int /*row*/, int /*column*/) {}

 private:
  void ClearLevel();
  void CreateTiles(const Grid& grid);
  void CreateBlocks(const std::vector<Block>& records);
  void CreateBarriers(const std::vector<Block>& records);
  void CreateDoors(const std::vector<Door>& records);
  void CreateBorders();

  /// Starts a routine that ends with this level's board.
  void Run(Routine routine);
  void OnBlockDrop(BlockObject& block);
  void CheckArchiveDoor();
  Routine CheckMatchDoor(Ref<BlockObject> block);
  Routine OnBlockArchiveDoor(Ref<BlockObject> target, Ref<DoorObject> door, std::vector<SlotMatch> matches);
  void OnResolveBlock(BlockObject& block);
  Routine CheckWin();

  Routine SwingHammer(Ref<BlockObject> block);
  /// Does nothing to a full block.
  void Break(BlockObject& block);
  void BreakNormalBlock(BlockObject& block);

  std::vector<Ref<GridTile>> m_Grid;  ///< row by row
  BlockList m_BlockObjects;
  std::vector<Ref<DoorObject>> m_Doors;
  std::vector<int> m_ListSplitRow;
  std::vector<Ref<Node>> m_Borders;  ///< of the current build
  Ref<Node> m_TilesGridParent, m_BlocksParent, m_DoorsParent;
  int m_RunningPours = 0, m_SwingingHammers = 0;
  bool m_IsCleared = false, m_HasEnded = false;
};

}  // namespace Vorn
