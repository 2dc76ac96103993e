/*
 * Turns a block's shape, direction and colours into plain lists of cells and slot colours. One
 * table row per shape drives it: ShapeOffsets turns the row's cells and Footprint moves them onto
 * the board, while CellColors reads the row's letters and SlotColors expands them to four slots a
 * cell. The lists keep the table's cell order, so slot id / 4 is also the index of the cell.
 */
#include "board/level/Shapes.h"

namespace Vorn {
namespace {
// Both members must have the same length, since cells and letters are matched by index.
struct Shape {
  std::vector<Cell> offsets;
  std::string_view twoColors;  ///< for each cell: the first colour, the second, or both
};

// In the order of ShapeTypes.
const Shape Shapes[] = {
    {{{0, 0}}, "*"},
    {{{0, 0}, {0, 1}}, "BA"},
    {{{0, 0}, {0, 1}, {0, 2}}, "A*B"},
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "BBAA"},
    {{{0, 0}, {1, 0}, {1, 1}}, "AAB"},
    {{{0, 0}, {0, 1}, {0, 2}, {1, 1}}, "AAAB"},
    {{{0, 0}, {1, 0}, {2, 0}, {2, 1}}, "BBAA"},
    {{{0, 0}, {1, 0}, {2, 0}, {2, -1}}, "BBAA"},
    {{{0, 0}, {1, -1}, {1, 0}, {1, 1}, {2, 0}}, "A***B"},
};
}  // namespace

std::vector<Cell> ShapeOffsets(ShapeTypes shape, Direction direction) {
  // A copy is turned, so the table stays as it is. One turn takes (0, 1), the next column, to (1,
  // 0), the next row.
  std::vector<Cell> offsets = Shapes[static_cast<int>(shape)].offsets;
  // A block's direction counts quarter turns clockwise, whatever its name says.
  for (int turn = 0; turn < static_cast<int>(direction); ++turn)
    for (Cell& offset : offsets) offset = {offset.y, -offset.x};
  return offsets;
}

std::vector<Cell> Footprint(const Block& block) {
  auto cells = ShapeOffsets(block.special.isBarrier ? ShapeTypes::One : block.shapeType, block.direction);
  for (Cell& cell : cells) cell += block.position;
  return cells;
}

std::vector<std::vector<Colors>> CellColors(ShapeTypes shape, const std::vector<Colors>& colors, bool isLayerBox) {
  std::vector<std::vector<Colors>> cells;
  for (const char which : Shapes[static_cast<int>(shape)].twoColors) {
    // Without a second colour to show, the letters don't matter: all cells take the first colour,
    // or Unk when there is none.
    if (colors.size() < 2 || isLayerBox || which == 'A')
      cells.push_back({colors.empty() ? Colors::Unk : colors[0]});
    else if (which == 'B')
      cells.push_back({colors[1]});
    else
      cells.push_back({colors[0], colors[1]});
  }
  return cells;
}

std::array<Colors, SlotsPerCell> CellSlotColors(ShapeTypes shape, const std::vector<Colors>& cellColors) {
  // A one-colour cell has equal front and back, so its four slots match; the list must not be
  // empty. Two colours split a cell left and right, but in a cross far and near.
  const Colors a = cellColors.front(), b = cellColors.back();
  return shape == ShapeTypes::Cross ? std::array{b, a, a, b} : std::array{a, a, b, b};
}

std::vector<Colors> SlotColors(ShapeTypes shape, const std::vector<Colors>& colors, bool isLayerBox) {
  std::vector<Colors> slots;
  // For "A*B" in red and blue this gives six red slots, then six blue.
  for (const auto& cell : CellColors(shape, colors, isLayerBox)) {
    const auto four = CellSlotColors(shape, cell);
    slots.insert(slots.end(), four.begin(), four.end());
  }
  return slots;
}

}  // namespace Vorn
