#pragma once
#include <filesystem>

#include "board/level/LevelSO.h"

namespace Vorn {

/// Throws a JsonError that says why the level cannot be played.
void ValidateLevel(const LevelSO& level, std::size_t materialCount);
/// All of that but the time, which a level gets last.
void ValidateBoard(const LevelData& level, std::size_t materialCount);

/// One level file's text, validated. The error names the file.
LevelSO ReadLevelFile(std::string_view text, const std::filesystem::path& file, std::size_t materialCount);

/// Every .json file of the folder in name order, validated. The error names the file.
std::vector<LevelSO> LoadLevelFolder(const std::filesystem::path& folder, std::size_t materialCount);

}  // namespace Vorn
