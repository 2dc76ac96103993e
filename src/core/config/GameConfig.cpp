/*
 * Loads the level list on demand, maps an ever-growing level number onto it, and reads the
 * designer's values with their limits. The level queries all go through LevelConfig, so the first
 * of them may load the package's list and may throw.
 */
#include "core/config/GameConfig.h"

#include "board/level/LevelSO.h"
#include "core/package/EncryptedAsset.h"
#include "core/util/MathHelper.h"

namespace Vorn {

LevelConfig& GameConfig::LevelConfig() {
  if (!m_LevelConfig) {
    auto levels = Encrypted::EncryptedAssetModule::LoadAsset<Vorn::LevelConfig>(LevelAsset);
    if (!levels && Encrypted::EncryptedAssetModule::IsLoaded())
      throw std::runtime_error(
          Encrypted::EncryptedAssetModule::Unusable(fmt::format("damaged: it has no {}", LevelAsset)));
    if (!levels) throw std::logic_error("The level list is not loaded");
    if (const auto problem = LevelListProblem(levels->listLevelData.size()))
      throw std::runtime_error(Encrypted::EncryptedAssetModule::Unusable("damaged: " + *problem));
    // Cached only after both checks pass, so a failed load is tried again on the next call.
    m_LevelConfig = std::make_shared<Vorn::LevelConfig>(std::move(*levels));
  }
  return *m_LevelConfig;
}

std::optional<std::string> GameConfig::LevelListProblem(std::size_t count) {
  if (count >= FirstLoopedLevel) return std::nullopt;
  return fmt::format("its level list has {} levels, and needs at least {}, as play loops back to level {}", count,
                     FirstLoopedLevel, FirstLoopedLevel);
}

int GameConfig::GetLevelLoop(int level) {
  const int count = static_cast<int>(LevelConfig().listLevelData.size());
  // With 60 levels, level 60 gives index 59, and 61 goes to RepeatInt with the range 51 to 60.
  // Both branches yield numbers that count from 1, hence the final subtraction. The level must be
  // at least 1.
  return (level <= count ? level : MathHelper::RepeatInt(FirstLoopedLevel, count, level)) - 1;
}

const LevelSO& GameConfig::GetLevelData(int level) { return LevelConfig().listLevelData.at(GetLevelLoop(level)); }
bool GameConfig::IsHardLevel(int level) { return GetLevelData(level).isHardLevel; }

void GameConfig::Fields(Archive& a) {
  a.Required("initGold", initGold);
  a.Required("goldRewardWin", goldRewardWin);
  a.Required("hybridConfig", hybridConfig);
  a.Required("gameplayConfig", gameplayConfig);
  a.Check(initGold >= 0, "initGold", "must not be negative");
  a.Check(goldRewardWin >= 0, "goldRewardWin", "must not be negative");
}

}  // namespace Vorn
