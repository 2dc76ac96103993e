/*
 * Turns level records to and from their stored form. Grid keeps its cells as text and parses them
 * afresh on each GridStates call, so code with many lookups should hold on to the result. The
 * Fields methods name the members for the Archive; those names are the keys of the level files,
 * and LevelText spells out some of them again.
 */
#include "board/level/LevelSO.h"

#include <fmt/format.h>

#include "board/level/DoorPaths.h"

namespace Vorn {

std::vector<std::vector<GridState>> Grid::GridStates() const {
  // A negative row fails here too, before it could size the vector below.
  if (std::ssize(strGrid) != row) throw JsonError(fmt::format("grid.strGrid must have {} rows", row));
  std::vector<std::vector<GridState>> states(row);
  for (int r = 0; r < row; ++r) {
    const auto items = Split(strGrid[r], ',');
    for (int c = 0; c < col; ++c) {
      // -1 stands for an item that is missing or is no number, so the one test below refuses both.
      // With col 3, "1,2" fails on the third item.
      const int state = c < std::ssize(items) ? ParseNumber<int>(items[c]).value_or(-1) : -1;
      if (state < 0 || state > static_cast<int>(GridState::Block))
        throw JsonError(fmt::format("grid.strGrid[{}] must have {} numbers, each 0, 1 or 2", r, col));
      states[r].push_back(static_cast<GridState>(state));
    }
  }
  return states;
}

void Grid::SetGridStates(const std::vector<std::vector<GridState>>& states) {
  row = static_cast<int>(states.size());
  // The first line sets the width, so the lines must be equally long.
  col = states.empty() ? 0 : static_cast<int>(states.front().size());
  strGrid.clear();
  for (const auto& line : states) {
    std::string& text = strGrid.emplace_back();
    // A comma goes before each item but the first: Empty, None, Block becomes "1,0,2".
    for (const GridState state : line) text += fmt::format("{}{}", text.empty() ? "" : ",", static_cast<int>(state));
  }
}

void Grid::InitGrid() { SetGridStates(std::vector(row, std::vector(col, GridState::None))); }

std::vector<Colors> Door::GetQueueBlockItemColors() const {
  std::vector<Colors> cups;
  // insert takes an unsigned count, so a negative quantity must become 0 and not a huge number.
  for (const auto& [color, quantity] : queueColors) cups.insert(cups.end(), std::max(quantity, 0), color);
  return cups;
}

void LevelSO::CreateDoors() {
  DoorPaths::ScatterAround(grid, doors);
  SetDirtyAndSave();
}

void LevelSO::CreateDoors2() {
  DoorPaths::Stagger(grid, doors);
  SetDirtyAndSave();
}

void Grid::Fields(Archive& a) {
  a.Required("row", row);
  a.Required("col", col);
  a.Required("strGrid", strGrid);
}

void KeyLockInfo::Fields(Archive& a) {
  a("isActive", isActive);
  a("id", id);
  a("color", color);
}

void BlockSpecial::Fields(Archive& a) {
  a("blockAxis", blockAxis);
  a("iceCount", iceCount);
  a("isStone", isStone);
  a("isLayerBox", isLayerBox);
  a("keyLockInfo", keyLockInfo);
  a("isCapActive", isCapActive);
  a("startCapOn", startCapOn);
  a("timeExplode", timeExplode);
  a("groupConnectId", groupConnectId);
  a("isBarrier", isBarrier);
  a("listScissorInfo", listScissorInfo);
  a("listRopeInfo", listRopeInfo);
}

void Block::Fields(Archive& a) {
  a("tileCount", tileCount);
  a("position", position);
  a("direction", direction);
  a("shapeType", shapeType);
  a("colors", colors);
  a("special", special);
}

void PairColors::Fields(Archive& a) {
  a("color", color);
  a("quantity", quantity);
}

void PairDirections::Fields(Archive& a) {
  a("length", length);
  a("direction", direction);
}

void Door::Fields(Archive& a) {
  a("position", position);
  a("direction", direction);
  a("queueColors", queueColors);
  a("listDirections", listDirections);
  a("keyLockInfo", keyLockInfo);
  a("iceCount", iceCount);
  a("isCapActive", isCapActive);
  a("startCapOn", startCapOn);
}

// LevelText writes these members out by hand, so one added here must be added there to be saved.
void LevelSO::Fields(Archive& a) {
  a("level", level);
  a("time", time);
  a("isHardLevel", isHardLevel);
  a.Required("grid", grid);
  a("blocks", blocks);
  a("doors", doors);
}

}  // namespace Vorn
