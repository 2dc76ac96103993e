#pragma once
#include "core/config/GameConfig.h"

namespace Vorn {

enum class TimeInGameState { Running, Pause };
enum class TimeUpType { None, Time, Bomb };

/// A level's whole seconds. Each lap beyond the end of the list allows less.
inline int LevelSeconds(int recordSeconds, int level, int levelCount) {
  const float factor = level > 2 * levelCount - (GameConfig::FirstLoopedLevel - 1) ? 0.8f
                       : level > levelCount                                        ? 0.9f
                                                                                   : 1;
  return static_cast<int>(factor * static_cast<float>(recordSeconds));
}

}  // namespace Vorn
