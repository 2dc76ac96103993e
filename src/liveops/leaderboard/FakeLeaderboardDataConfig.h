#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/config/BaseConfig.h"
#include "engine/draw/Painter.h"

namespace Vorn::FakeLeaderboard {

enum class FakeLeaderboardRankType { Novice, Apprentice, Master, GrandMaster, Elder, Sage, Unrank };
/// The three boards.
enum class TypeRank { Weekly, World, Country };

/// A rank, and the generated world entries that hold it.
struct LeaderboardRankData {
  FakeLeaderboardRankType rankName = FakeLeaderboardRankType::Unrank;
  int trophyToRankup = 0;  ///< lasting trophies that reach it
  int percentPlayer = 0;
  int numberFakeUser = 0;
  int minFakeTrophies = 0, maxFakeTrophies = 0;  ///< both included
  std::string badge;                             ///< an emoji; none for Unrank

  Sprite rankView() const;
  void Fields(Archive& a);
};

struct NationalData {
  int index = 0;  ///< the country's id
  std::string name;
  std::string flagEmoji, avatarEmoji;
  float percent = 0;  ///< its weight in the draw

  Sprite flag() const;
  Sprite avatar() const;  ///< shown for the country's generated entries
  void Fields(Archive& a);
};

struct NameSuffix {
  std::string name;
  float percent = 0;  ///< its weight in the draw
  void Fields(Archive& a);
};

/// content/leaderboard.json: the boards of generated players, shared with the Magic Streak.
struct FakeLeaderboardDataConfig : BaseConfig {
  int levelUnlockFeature = 0;  ///< unlocked above this level
  int numberUserInWeekly = 0;
  std::string nameInput;  ///< the names, separated by commas, for UpdateNames
  std::vector<std::string> nameList;
  std::vector<NameSuffix> nameSuffixList;
  std::vector<NationalData> nationalList;
  std::vector<LeaderboardRankData> ranksList;  ///< ascending
  std::vector<int> rewardRankList;             ///< the weekly gold of place 1, 2, ...

  /// A base name and a weighted suffix, without spaces.
  std::string GeneratorNewName() const;
  const NationalData& GeneratorNewNational() const;
  /// For each rank row, its number of scores drawn from its range and sorted; a weekly board takes only the lower half.
  std::vector<int> GeneratorTrophiesList(bool isWeekly) const;
  /// The highest rank that so many lasting trophies reach, or an Unrank row.
  LeaderboardRankData TrophyToRank(int trophy) const;
  const NationalData* NationalByID(int id) const;
  /// 0 for a place without a prize.
  int GetRewardByRank(int rank) const;
  /// Splits `nameInput` into `nameList`.
  void UpdateNames();
  void Fields(Archive& a);
};

}  // namespace Vorn::FakeLeaderboard
