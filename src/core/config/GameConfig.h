#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/config/GameplayConfig.h"
#include "core/config/HybridConfig.h"

namespace Vorn {

struct LevelConfig;
struct LevelSO;

/// content/game.json, and the level list.
class GameConfig : public BaseConfig {
 public:
  static constexpr const char* LevelAsset = "LevelConfig.asset";
  /// Past the end of the list, play goes round again from this level.
  static constexpr int FirstLoopedLevel = 51;

  HybridConfig hybridConfig;
  GameplayConfig gameplayConfig;
  GamePrefabs gamePrefabs;
  int initGold = 0, goldRewardWin = 0;

  /// Why a level list of that length cannot be played, or nothing: past its end, play loops back.
  static std::optional<std::string> LevelListProblem(std::size_t count);
  /// Read from the package on first use.
  Vorn::LevelConfig& LevelConfig();
  /// The list index of a level number, which counts from 1.
  int GetLevelLoop(int level);
  const LevelSO& GetLevelData(int level);
  bool IsHardLevel(int level);

  void Fields(Archive& a);

 private:
  std::shared_ptr<Vorn::LevelConfig> m_LevelConfig;
};

}  // namespace Vorn
