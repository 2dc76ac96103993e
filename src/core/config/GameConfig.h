#pragma once
#include <memory>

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
