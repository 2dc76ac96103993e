#pragma once
#include "board/level/LevelSO.h"

namespace Vorn {

/// The level as a file that a designer can edit: a line for each row, block and door, and no obstacle that is not set.
std::string LevelText(const LevelSO& level);

}  // namespace Vorn
