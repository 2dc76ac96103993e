/*
 * Builds and reads boards kept in ascending order, so the best entry is the last element and
 * position p is element size - p. Board merges the opponents, sorts them, inserts the player and
 * then numbers everything; the lookups and slices rely on that order. No function changes its
 * caller's vectors, as each works on a copy or returns a new one.
 */
#include "liveops/leaderboard/Ranking.h"

#include <algorithm>

namespace Vorn::FakeLeaderboard::Ranking {
namespace {
void InsertPlayer(Entries& entries, const FakeLeaderboardUserData& player, int playerScore) {
  // Needs ascending entries. With trophies 10, 20, 20, 30 and a player score of 20, the player
  // lands at element 1, below both equals, and is numbered 4 of 5.
  const auto above = std::ranges::find_if(entries, [&](const auto& entry) { return entry.trophy >= playerScore; });
  entries.insert(above, player);
}

void WritePositions(Entries& entries) {
  int position = static_cast<int>(entries.size());
  for (FakeLeaderboardUserData& entry : entries) entry.index = position--;
}
}  // namespace

std::optional<Entries> Board(const std::optional<Entries>& field, const std::optional<Entries>& leaders,
                             const std::optional<FakeLeaderboardUserData>& player, int playerScore) {
  if (!field || !leaders || !player) return std::nullopt;
  Entries board = *field;
  board.insert(board.end(), leaders->begin(), leaders->end());
  // Sorting comes before the insertion because the player is ranked by playerScore, which may
  // differ from the trophy member that this sort reads.
  std::ranges::stable_sort(board, {}, &FakeLeaderboardUserData::trophy);
  InsertPlayer(board, *player, playerScore);
  WritePositions(board);
  return board;
}

Entries Numbered(Entries entries) {
  std::ranges::stable_sort(entries, {}, &FakeLeaderboardUserData::trophy);
  WritePositions(entries);
  return entries;
}

int IndexOfPlayer(const std::optional<Entries>& board) {
  if (!board) return -1;
  const auto player = std::ranges::find_if(*board, &FakeLeaderboardUserData::isMe);
  if (player == board->end()) return static_cast<int>(board->size()) + 1;
  // Element 1 of 5 gives 5 - 1 = 4.
  return static_cast<int>(board->size() - (player - board->begin()));
}

std::optional<FakeLeaderboardUserData> PlayerByIndex(const std::optional<Entries>& board, int position) {
  if (!board || position < 1 || position > std::ssize(*board)) return std::nullopt;
  return (*board)[board->size() - position];
}

Entries Podium(const Entries& leaders, const FakeLeaderboardUserData& player, int playerScore) {
  Entries podium = leaders;
  InsertPlayer(podium, player, playerScore);
  // Only one entry is dropped, so `leaders` may hold three at most. Leaders 50, 60, 70 and a
  // player at 55 leave 55, 60, 70; a player at 50 goes in first and is dropped.
  if (podium.size() > 3) podium.erase(podium.begin());
  return podium;
}

Entries Top(const Entries& board, std::size_t count) {
  return {board.end() - static_cast<std::ptrdiff_t>(std::min(count, board.size())), board.end()};
}

Entries Window(const Entries& board, const FakeLeaderboardUserData& player, int position) {
  const int count = static_cast<int>(board.size());
  // Valid for p from 1 to count; both loops clamp their start to stay inside. With 20 entries and
  // position 5 they add 14 down to 6, the player, then 4 down to 1.
  const auto at = [&](int p) { return board[count - p]; };
  Entries window;
  for (int p = std::min(count - 1, position + 9); p >= position + 1; --p) window.push_back(at(p));
  FakeLeaderboardUserData& me = window.emplace_back(player);
  me.index = position;
  for (int p = std::min(count, position - 1); p >= std::max(1, position - 9); --p) window.push_back(at(p));
  return window;
}

}  // namespace Vorn::FakeLeaderboard::Ranking
