// A level file, read and checked as the build checks the levels before it packs them, then laid out as the board
// lays it out.
#include <set>

#include "FuzzInput.h"
#include "board/level/LevelFiles.h"
#include "board/level/Shapes.h"

namespace {
// As many as content/game.json has.
constexpr std::size_t MaterialCount = 14;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  LevelSO level;
  try {
    level = ReadLevelFile(Fuzz::Text(data, size), "fuzz.json", MaterialCount);
  } catch (const JsonError&) {
    return 0;
  }
  // A level that passes holds each cell of the board once, and gives each cup one place in one queue.
  const auto states = level.grid.GridStates();
  std::set<std::pair<int, int>> held;
  for (const Block& block : level.blocks)
    for (const Cell cell : Footprint(block)) {
      Fuzz::Expect(cell.x >= 0 && cell.x < std::ssize(states) && cell.y >= 0 && cell.y < std::ssize(states[cell.x]),
                   "a block stands on the board");
      Fuzz::Expect(held.insert({cell.x, cell.y}).second, "no cell is held twice");
    }
  for (const Block& block : level.blocks)
    if (!block.special.isBarrier)
      Fuzz::Expect(CellColors(block.shapeType, block.colors, block.special.isLayerBox).size() ==
                       ShapeOffsets(block.shapeType).size(),
                   "each cell of a tray has its colour");
  for (const Door& door : level.doors) {
    std::size_t cups = 0;
    for (const PairColors& run : door.queueColors) cups += static_cast<std::size_t>(std::max(run.quantity, 0));
    Fuzz::Expect(door.GetQueueBlockItemColors().size() == cups, "every cup has one place in its door's queue");
  }
  return 0;
}
