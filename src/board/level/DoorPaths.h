#pragma once
#include "board/level/LevelSO.h"

/// For authoring: three ways to give doors their conveyors. When no turn fits, a conveyor runs straight, and may cross.
namespace Vorn::DoorPaths {

/// At random, clear of one another. The level editor saves with this one.
void Scatter(std::vector<Door>& doors);
/// The same, and clear of the board's cells too.
void ScatterAround(const Grid& grid, std::vector<Door>& doors);
/// Side by side of the board, each door turning into the room that its neighbours leave.
void Stagger(const Grid& grid, std::vector<Door>& doors);

}  // namespace Vorn::DoorPaths
