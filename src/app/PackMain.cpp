// Run by the build: checks the level files and packs them into the encrypted package.
#include <fmt/format.h>

#include <iostream>

#include "board/level/LevelFiles.h"
#include "core/config/GameConfig.h"
#include "core/package/EncryptedAsset.h"
#include "engine/base/Files.h"
#include "engine/json/Content.h"

// The try block is the whole function body, so a std::exception from any step fails the build with
// one line and exit code 1.
int main(int argc, char** argv) try {
  using namespace Vorn;
  if (argc != 3) throw std::invalid_argument("usage: pelto-pack CONTENT_FOLDER PACKAGE_FILE");
  const std::filesystem::path content = argv[1];
  // Read before the levels, because their loader is given the number of block materials.
  const auto config = LoadContentFile<GameConfig>(content / "game.json");

  LevelConfig list;
  list.listLevelData = LoadLevelFolder(content / "levels", config.gameplayConfig.blockMaterials.size());
  // Checked before anything is written, so a bad list leaves an earlier package file as it was.
  if (const auto problem = GameConfig::LevelListProblem(list.listLevelData.size()))
    throw std::runtime_error(fmt::format("{}: {}", (content / "levels").string(), *problem));
  if (!WriteFile(argv[2], Encrypted::EncryptedAsset::Pack({{GameConfig::LevelAsset, ToJson(list)}})))
    throw std::runtime_error(fmt::format("Cannot write {}", argv[2]));
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
