#pragma once
#include "core/time/DateTime.h"
#include "liveops/leaderboard/FakeLeaderboardDataConfig.h"
#include "liveops/leaderboard/Ranking.h"

namespace Vorn::FakeLeaderboard {

/// The saved boards. Lists are missing until built; the player is never in them, only in the boards built from them.
struct FakeLeaderboardDataSave {
  bool wasInitFirstTime = false;  ///< built at the first home visit after the unlock
  DateTime lastTime;              ///< local time of the last check for a new day
  std::optional<Entries> top3World;
  std::optional<Entries> otherPlayersWorld;
  DateTime lastTimeWorld;
  std::optional<FakeLeaderboardUserData> userDataLeaderboard;
  std::optional<Entries> top3Weekly;
  std::optional<Entries> otherPlayersWeekly;
  DateTime lastTimeResetWeekly;  ///< local time

  // Whole boards, lowest first, with positions written; nothing when a part is missing.
  std::optional<Entries> AllPlayersWeekly() const;
  std::optional<Entries> AllPlayersWorld() const;
  /// The best of each country.
  std::optional<Entries> allPlayersCountry() const;

  /// -1 without a board; one below the last on the country board when the player is not their country's best.
  int IndexOfPlayerWeekly() const { return Ranking::IndexOfPlayer(AllPlayersWeekly()); }
  int IndexOfPlayerWorld() const { return Ranking::IndexOfPlayer(AllPlayersWorld()); }
  int IndexOfPlayerCountry() const { return Ranking::IndexOfPlayer(allPlayersCountry()); }
  int IndexOfPlayer(TypeRank board) const;
  std::optional<Entries> AllPlayers(TypeRank board) const;

  // The three best, lowest first, with positions written.
  Entries top3ContainPlayerWeekly() const;
  Entries top3ContainPlayerWorld() const;
  Entries top3ContainPlayerCountry() const;
  Entries top3ContainPlayer(TypeRank board) const;

  // The entries round the player, lowest first.
  Entries PlayersToShowOnListViewWeekly() const { return WindowOf(AllPlayersWeekly()); }
  Entries PlayersToShowOnListViewWorld() const { return WindowOf(AllPlayersWorld()); }
  Entries playersToShowOnListViewCountry() const { return WindowOf(allPlayersCountry()); }
  Entries playersToShowOnListView(TypeRank board) const { return WindowOf(AllPlayers(board)); }

  std::optional<FakeLeaderboardUserData> playerByIndexWeekly(int position) const {
    return Ranking::PlayerByIndex(AllPlayersWeekly(), position);
  }
  std::optional<FakeLeaderboardUserData> GetWeeklyPlayerByIndex(int position) const {
    return playerByIndexWeekly(position);
  }
  std::optional<FakeLeaderboardUserData> playerByIndexWorld(int position) const {
    return Ranking::PlayerByIndex(AllPlayersWorld(), position);
  }
  std::optional<FakeLeaderboardUserData> playerByIndexCountry(int position) const {
    return Ranking::PlayerByIndex(allPlayersCountry(), position);
  }

  // Builders, from the designer data.
  /// A new weekly board of scores 0 to 9; its best three become the leaders.
  void InitListFakeUserWeekly(const FakeLeaderboardDataConfig& config);
  /// The three fixed world leaders.
  void AddFakeTop3World(const FakeLeaderboardDataConfig& config);
  /// One entry, without a name, for each generated score.
  void AddFakeOtherPlayer(std::optional<Entries>& list, bool isWeekly, const FakeLeaderboardDataConfig& config) const;
  void AddFakeOtherPlayerWorld(const FakeLeaderboardDataConfig& config) {
    AddFakeOtherPlayer(otherPlayersWorld, false, config);
  }
  /// New names and countries for every generated entry; their scores stay.
  void AddOtherPlayer(const FakeLeaderboardDataConfig& config);
  /// The opponents' daily growth.
  void UpdateDataOnNewDay();
  void UpdateDataWeeklyOnNewDay();

  void Fields(Archive& a);

 private:
  Entries WindowOf(const std::optional<Entries>& board) const;
};

}  // namespace Vorn::FakeLeaderboard
