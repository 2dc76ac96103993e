#pragma once
#include <string>
#include <vector>

#include "core/config/BaseConfig.h"

namespace Vorn {

/// A named leader of the race, whose score grows every day.
struct MagicStreakLeader {
  std::string name;
  int trophy = 0;                          ///< at the first start
  int minDailyGain = 0, maxDailyGain = 0;  ///< both included
  void Fields(Archive& a);
};

/// content/magic_streak.json. The opponents' names, countries and prizes are the leaderboard's.
struct MagicStreakConfig : BaseConfig {
  /// The points of a win at each step of the multiplier; the last step repeats.
  std::vector<int> multipliers;
  std::vector<MagicStreakLeader> leaders;  ///< three, standing on the board by their scores

  /// The highest step.
  int MaxStep() const { return static_cast<int>(multipliers.size()); }
  /// The points of a win at step `step`; the first below it.
  int Multiplier(int step) const;
  void Fields(Archive& a);
};

}  // namespace Vorn
