#pragma once
#include <array>

#include "core/player/Reward.h"
#include "engine/base/Object.h"
#include "engine/draw/Painter.h"
#include "kit/Palette.h"

namespace Vorn {

/// The colour of each chest model, from 1.
inline constexpr std::array ChestTones{kit::Green, kit::Blue, kit::Red, kit::Purple, kit::Pink};
/// The skin of the opening chest that has the look of that model.
inline std::string ChestSkin(int chestModel) { return "Chest_" + std::to_string(chestModel); }

/// A count of wins in a row that earns a chest.
struct RewardByStreak {
  int StreakMilestone = 0;
  Vorn::Rewards Rewards;
  int ChestModel = 1;  ///< which picture, from 1

  void Fields(Archive& a);
};

/// A milestone as a row of the designers' spreadsheet, where UNDO is freezes and SHUFFLE is hammers.
struct DataRewardSteak {
  int StreakMilestone = 0, Gold = 0, UnlimitedLives = 0, UNDO = 0, SHUFFLE = 0, ChestModel = 1;
  void Fields(Archive& a);
};

std::vector<Sprite> ChestPictures(bool isOpen);

/// content/streak_ladder.json.
struct StreakLadderConfig {
  int levelOpen = 19, levelUnlock = 40;
  float time1ProgressAnim = 0.4f;  ///< for one step of the climb
  std::vector<DataRewardSteak> rawDataRewardStreak;
  std::vector<RewardByStreak> listRewardByStreak;  ///< ascending
  std::string docUrl;
  std::vector<int> lstLevelHaveReward;  ///< the milestones' counts
  /// The chest pictures by chest model, from 1: closed and open.
  std::vector<Sprite> lstSprChest = ChestPictures(false), lstSprChestOpen = ChestPictures(true);

  Sprite ChestPicture(const RewardByStreak& milestone, bool isOpen) const {
    return (isOpen ? lstSprChestOpen : lstSprChest).at(milestone.ChestModel - 1);
  }
  int numTotalStreak() const { return static_cast<int>(listRewardByStreak.size()); }
  /// The count of that milestone; 0 below the first.
  int CountAt(int index) const { return index < 0 ? 0 : lstLevelHaveReward.at(index); }
  /// Of the highest milestone that so many wins reach; -1 for none.
  int IndexReached(int wins) const;
  const RewardByStreak* GetRewardsByLevelStreak(int levelStreak) const;

  /// Makes the milestones from the spreadsheet's rows.
  void TranferData();
  void GetlevelhaveReward();
  /// Downloads the rows. `owner` holds this configuration.
  void UpdateData(const Object& owner);
  void Fields(Archive& a);
};

}  // namespace Vorn
