#pragma once
#include "board/level/BoardEnums.h"
#include "core/base/GameBehaviour.h"

namespace Vorn {

class BlockObject;
class MeshRenderer;

/// One cell of the board.
class GridTile : public GameBehaviour {
 public:
  Ref<BlockObject> blockObject;  ///< the block or barrier that holds the cell
  Cell gridPos{};

  // For path searches; play does not use them.
  int GCost = 0, HCost = 0;
  Ref<GridTile> CameFromTile;
  int FCost() const { return GCost + HCost; }

  void Build();
  /// Also gives it its shade of the chequer.
  void SetGridPos(Cell cell);
  void RemoveGridObject() { blockObject = nullptr; }
  Node& CreateBorder(const std::vector<Direction>& sides);

 private:
  MeshRenderer* m_Face = nullptr;
};

}  // namespace Vorn
