#pragma once
#include <array>

#include "board/level/LevelSO.h"

namespace Vorn {

inline constexpr int SlotsPerCell = 4;

/// The shape's cells from its anchor, in cell order.
std::vector<Cell> ShapeOffsets(ShapeTypes shape, Direction direction = Direction::Right);
/// The cells that a block covers; a barrier covers one.
std::vector<Cell> Footprint(const Block& block);
/// The one or two colours of each cell. A layer box shows only its first colour; the second is its inner block's.
std::vector<std::vector<Colors>> CellColors(ShapeTypes shape, const std::vector<Colors>& colors, bool isLayerBox);
/// The colours of one cell's four slots, from the cell's one or two colours.
std::array<Colors, SlotsPerCell> CellSlotColors(ShapeTypes shape, const std::vector<Colors>& cellColors);
/// The colour of every slot, by slot id: four for each cell.
std::vector<Colors> SlotColors(ShapeTypes shape, const std::vector<Colors>& colors, bool isLayerBox);

}  // namespace Vorn
