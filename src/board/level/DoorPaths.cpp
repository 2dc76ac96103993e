/*
 * Draws conveyor paths for doors, each a list of runs that replaces listDirections. Scatter lays
 * the straight ones first and then fits the turned ones round the cells taken so far;
 * ScatterAround begins with the board's own cells taken. Stagger keeps no set of cells: it sorts
 * the doors of each side and works from the gaps between neighbours. The draws come from one
 * global generator, so their order affects the result.
 */
#include "board/level/DoorPaths.h"

#include <set>

#include "engine/log/Log.h"

namespace Vorn::DoorPaths {
namespace {
using enum Direction;
using Path = std::vector<PairDirections>;
using Occupied = std::set<std::pair<int, int>>;

/// An empty range gives its start and takes a draw all the same, so that the draws after it do not shift.
int Draw(int min, int max) {
  if (max > min) return Random::Global().Range(min, max);
  Random::Global().NextDouble();
  return min;
}
bool DrawsAbove(float threshold) { return Random::Global().Range(0.f, 1.f) > threshold; }

Path Straight(const Door& door) { return {{25, door.direction}}; }

Path Sidestep(const Door& door, int lead, Direction turn, int aside) {
  Path path{{lead, door.direction}, {aside, turn}, {20, door.direction}};
  // An aside of 0 drops out, leaving two runs in the same direction. ValidateLevel accepts no run
  // shorter than 1.
  std::erase_if(path, [](const PairDirections& run) { return run.length == 0; });
  return path;
}

void RegisterPath(Cell cell, const Path& path, Occupied& occupied) {
  for (const auto& [length, direction] : path) {
    for (int step = 0; step < length; ++step) {
      cell += ToVector2Int(direction);
      occupied.emplace(cell.x, cell.y);
    }
  }
}

bool CheckPathOverlap(Cell cell, const Path& path, const Occupied& occupied, Direction root, bool testsBends) {
  const auto stepsOnTaken = [&](Direction direction) {
    cell += ToVector2Int(direction);
    return occupied.contains({cell.x, cell.y});
  };
  for (const auto& [length, direction] : path) {
    if (direction != root) {
      // stepsOnTaken also moves the cell, so it stands before testsBends; the other way round, the
      // step would be skipped when bends are not tested.
      if (stepsOnTaken(root) && testsBends) return true;
      root = path.front().direction;
    }
    for (int step = 0; step < length; ++step)
      if (stepsOnTaken(direction)) return true;
  }
  return false;
}

/// `grid` is null for the editor's way.
Path DrawTurnedPath(const Door& door, int side, const Grid* grid) {
  const Direction turn = Linq::LinqHelper::RandomTurnDirection(door.direction, side);
  const int lead = grid ? Draw(1, 3) : Draw(2, 5);
  const int aside = grid ? Draw(1, 3) : Draw(2, 3);
  if (IsHorizontal(door.direction)) return Sidestep(door, Draw(1, 2), turn, 1);
  return Sidestep(door, lead, !grid ? turn : door.position.y < grid->row / 2 ? Left : Right, aside);
}

void Scatter(std::vector<Door>& doors, Occupied occupied, const Grid* grid) {
  std::vector<Door*> turning;
  for (Door& door : doors) {
    door.listDirections = Straight(door);
    if (DrawsAbove(0.8f))
      RegisterPath(door.position, door.listDirections, occupied);
    else
      turning.push_back(&door);
  }
  for (Door* door : turning) {
    // Two tries at most; if both overlap, the door keeps the straight path set above, and that is
    // marked as taken too.
    for (const int side : {0, 1}) {
      const Path path = DrawTurnedPath(*door, side, grid);
      if (CheckPathOverlap(door->position, path, occupied, door->direction, grid != nullptr)) continue;
      door->listDirections = path;
      break;
    }
    RegisterPath(door->position, door->listDirections, occupied);
  }
}

/// The free rows (axis 0) or columns between a door and the next, less those that its own turn takes.
int Gap(const std::vector<Door*>& doors, std::size_t index, int axis, int taken = 0) {
  // Doors in rows 1 and 5 leave 5 - 1 - 2 = 2, or 1 if one is taken; doors one or two apart leave
  // 0. It reads index + 1, so it must not be called for the last door.
  return std::max(0, doors[index + 1]->position[axis] - doors[index]->position[axis] - 2 - taken);
}

void CreateHorizontalLine(const std::vector<Door*>& doors) {
  // Both are running minimums, so a narrow gap also limits the doors after it, save that the last
  // door has 1 below. With doors in rows 0 and 3, a first door that turns down leaves 3 - 0 - 2 -
  // 1 = 0 above the second, which then cannot turn up.
  int below = 1, above = 1;
  for (std::size_t i = 0; i < doors.size(); ++i) {
    Door& door = *doors[i];
    const bool isLast = i + 1 == doors.size();
    below = isLast ? 1 : std::min(below, Gap(doors, i, 0));
    bool turnsDown = false;
    if (DrawsAbove(0.7f) || (below == 0 && above == 0)) {
      door.listDirections = Straight(door);
    } else {
      turnsDown = below >= 1 && (above == 0 || Draw(0, 2) == 1);
      door.listDirections = Sidestep(door, Draw(1, 2), turnsDown ? Down : Up, 1);
    }
    if (!isLast) above = std::min(above, Gap(doors, i, 0, turnsDown));
  }
}

void CreateVerticalLine(const std::vector<Door*>& doors, int rows) {
  int left = 3, right = 3;
  for (std::size_t i = 0; i < doors.size(); ++i) {
    Door& door = *doors[i];
    const bool isLast = i + 1 == doors.size();
    const int lead = Draw(2, 3);
    right = !isLast ? std::min(right, Gap(doors, i, 1)) : door.position.x + lead < rows + 1 ? 0 : 3;
    Direction turn = Left;
    // Stays 0 unless both sides have room, and Sidestep then yields a straight path in two runs.
    int aside = 0;
    if (DrawsAbove(1) || (left == 0 && right == 0)) {
      door.listDirections = Straight(door);
    } else {
      if (left >= 1 && right >= 1) {
        turn = Draw(0, 2) == 0 ? Left : Right;
        // Draw leaves out its upper bound: room of 3 gives 1 or 2, and room of 1 still gives 1.
        aside = Draw(1, turn == Left ? left : right);
        Log::Error("{} {}", EnumName(turn), aside);
      }
      door.listDirections = Sidestep(door, lead, turn, aside);
    }
    if (!isLast) left = std::min(left, Gap(doors, i, 1, turn == Right ? aside : 0));
  }
}
}  // namespace

void Scatter(std::vector<Door>& doors) { Scatter(doors, {}, nullptr); }

void ScatterAround(const Grid& grid, std::vector<Door>& doors) {
  const auto states = grid.GridStates();
  Occupied board;
  for (int row = 0; row < grid.row; ++row)
    for (int column = 0; column < grid.col; ++column)
      if (states[row][column] != GridState::None) board.emplace(row, column);
  Scatter(doors, std::move(board), &grid);
}

void Stagger(const Grid& grid, std::vector<Door>& doors) {
  for (const Direction side : {Left, Right, Up, Down}) {
    std::vector<Door*> group;
    for (Door& door : doors)
      if (door.direction == side) group.push_back(&door);
    // Gap subtracts each door's place from the next one's, so the group must run in order of row
    // or column.
    std::ranges::stable_sort(group, {}, [&](const Door* door) { return door->position[IsHorizontal(side) ? 0 : 1]; });
    IsHorizontal(side) ? CreateHorizontalLine(group) : CreateVerticalLine(group, grid.row);
  }
}

}  // namespace Vorn::DoorPaths
