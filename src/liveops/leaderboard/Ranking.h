#pragma once
#include <optional>
#include <vector>

#include "liveops/leaderboard/FakeLeaderboardUserData.h"

namespace Vorn::FakeLeaderboard {

using Entries = std::vector<FakeLeaderboardUserData>;

/// The ranking that the leaderboard's boards and the Magic Streak share. A board lists its entries lowest first; the
/// player is put in below any equal score, and positions count from the top, 1 being the best.
namespace Ranking {

/// `field` and `leaders` in score order (an opponent of equal score keeps its order, the field's first), with `player`
/// put before the first entry that scores at least `playerScore`, and every `index` written. Nothing when a part is
/// missing.
std::optional<Entries> Board(const std::optional<Entries>& field, const std::optional<Entries>& leaders,
                             const std::optional<FakeLeaderboardUserData>& player, int playerScore);

/// `entries` sorted ascending by trophies, with `index` written from the top.
Entries Numbered(Entries entries);

/// The player's position: -1 without a board, one below the last when the player is not on it.
int IndexOfPlayer(const std::optional<Entries>& board);

/// The entry at that position, or nothing.
std::optional<FakeLeaderboardUserData> PlayerByIndex(const std::optional<Entries>& board, int position);

/// The three best of `leaders` and the player, lowest first.
Entries Podium(const Entries& leaders, const FakeLeaderboardUserData& player, int playerScore);

/// The last `count` entries of a board, the best last.
Entries Top(const Entries& board, std::size_t count);

/// Up to nine entries below the player at `position`, lowest first, then the player at that position, then up to nine
/// above. The last place of the board is never among them.
Entries Window(const Entries& board, const FakeLeaderboardUserData& player, int position);

}  // namespace Ranking
}  // namespace Vorn::FakeLeaderboard
