#pragma once
#include <filesystem>

#include "board/level/LevelSO.h"

namespace Vorn {

/// Throws a JsonError that says why the level cannot be played.
void ValidateLevel(const LevelSO& level, std::size_t materialCount);
/// All of that but the time, which a level gets last.
void ValidateBoard(const LevelData& level, std::size_t materialCount);

/// Every .json file of the folder in name order, validated. The error names the file.
std::vector<LevelSO> LoadLevelFolder(const std::filesystem::path& folder, std::size_t materialCount);

}  // namespace Vorn
