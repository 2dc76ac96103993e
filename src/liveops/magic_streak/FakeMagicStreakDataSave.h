#pragma once
#include <optional>

#include "core/time/DateTime.h"
#include "liveops/leaderboard/FakeLeaderboardDataConfig.h"
#include "liveops/leaderboard/Ranking.h"
#include "liveops/magic_streak/MagicStreakConfig.h"

namespace Vorn {

/// The saved race: the player's entry and multiplier, its end, and the opponents.
struct FakeMagicStreakDataSave {
  using Entry = FakeLeaderboard::FakeLeaderboardUserData;
  using Entries = FakeLeaderboard::Entries;

  std::optional<Entry> userDataMagicStreak;  ///< `trophy` is the race's score
  int coefficientsMagicStreak = 0;           ///< the multiplier's step
  std::int64_t tickTimeEndMagicStreak = 0;   ///< local ticks; 0 before the first race
  int seedRandomLeaderboard = 0;             ///< the race popup's shows while a race runs
  bool isPlayedQuit = false;                 ///< a level is under way
  std::optional<Entries> top3MagicStreak;    ///< the named leaders, lowest first
  std::optional<Entries> otherPlayersMagicStreak;
  DateTime lastTime;  ///< of the last check for a new day

  /// The field, the leaders and the player in score order, lowest first, numbered from the top. Nothing while a part
  /// is missing.
  std::optional<Entries> allPlayersMagicStreak() const;
  /// -1 without a board.
  int IndexOfPlayer() const;
  std::optional<Entry> playerByIndex(int position) const;
  /// The board's first three places, whoever holds them, lowest first.
  Entries top3ContainPlayerMagicStreak() const;
  /// The rows around the player, highest first.
  Entries playersToShowOnListView() const;

  void AddFakeTop3MagicStreak(const FakeLeaderboard::FakeLeaderboardDataConfig& dataConfig,
                              const MagicStreakConfig& config);
  /// Each leader gains its daily draw.
  void UpdateTop3(const MagicStreakConfig& config);
  /// One entry for each generated score; the scores never change after this.
  void AddFakeOtherPlayer(const FakeLeaderboard::FakeLeaderboardDataConfig& dataConfig);
  /// New names and countries for the field.
  void AddOtherPlayer(const FakeLeaderboard::FakeLeaderboardDataConfig& dataConfig);
  void Fields(Archive& a);
};

}  // namespace Vorn
