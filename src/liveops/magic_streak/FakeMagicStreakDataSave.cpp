/*
 * Keeps the race's saved entries and derives the standings from them. The board is put together
 * anew from the field, the leaders and the player on each query, so a changed score shows at once
 * and no sorted copy has to be kept in step. The opponents are made in two steps:
 * AddFakeOtherPlayer sets the scores, AddOtherPlayer the names and countries.
 */
#include "liveops/magic_streak/FakeMagicStreakDataSave.h"

#include <algorithm>

#include "core/util/RandomPro.h"

namespace Vorn {
using namespace FakeLeaderboard;

// The strings are the keys in the save, so a renamed key would no longer find the value stored
// under the old one.
void FakeMagicStreakDataSave::Fields(Archive& a) {
  a("userDataMagicStreak", userDataMagicStreak);
  a("coefficientsMagicStreak", coefficientsMagicStreak);
  a("tickTimeEndMagicStreak", tickTimeEndMagicStreak);
  a("seedRandomLeaderboard", seedRandomLeaderboard);
  a("isPlayedQuit", isPlayedQuit);
  a("top3MagicStreak", top3MagicStreak);
  a("otherPlayersMagicStreak", otherPlayersMagicStreak);
  a("lastTime", lastTime);
}

std::optional<Entries> FakeMagicStreakDataSave::allPlayersMagicStreak() const {
  const int score = userDataMagicStreak ? userDataMagicStreak->trophy : 0;
  return Ranking::Board(otherPlayersMagicStreak, top3MagicStreak, userDataMagicStreak, score);
}

int FakeMagicStreakDataSave::IndexOfPlayer() const { return Ranking::IndexOfPlayer(allPlayersMagicStreak()); }

std::optional<FakeMagicStreakDataSave::Entry> FakeMagicStreakDataSave::playerByIndex(int position) const {
  return Ranking::PlayerByIndex(allPlayersMagicStreak(), position);
}

Entries FakeMagicStreakDataSave::top3ContainPlayerMagicStreak() const {
  const std::optional<Entries> board = allPlayersMagicStreak();
  return board ? Ranking::Top(*board, 3) : Entries{};
}

Entries FakeMagicStreakDataSave::playersToShowOnListView() const {
  const std::optional<Entries> board = allPlayersMagicStreak();
  if (!board) return {};
  // The player's entry can be dereferenced here because there is no board without it.
  return Ranking::Window(*board, *userDataMagicStreak, Ranking::IndexOfPlayer(board));
}

void FakeMagicStreakDataSave::AddFakeTop3MagicStreak(const FakeLeaderboardDataConfig& dataConfig,
                                                     const MagicStreakConfig& config) {
  Entries leaders;
  for (const MagicStreakLeader& leader : config.leaders) {
    Entry& entry = leaders.emplace_back(false);
    entry.name = leader.name;
    entry.trophy = leader.trophy;
    entry.nationalID = dataConfig.GeneratorNewNational().index;
  }
  // Puts the lowest score first, as the board expects; leaders with equal scores keep the order of
  // the config.
  std::ranges::stable_sort(leaders, {}, &Entry::trophy);
  top3MagicStreak = std::move(leaders);
}

void FakeMagicStreakDataSave::UpdateTop3(const MagicStreakConfig& config) {
  if (!top3MagicStreak) return;
  for (const MagicStreakLeader& leader : config.leaders) {
    // Leaders are matched by name, so one whose name has left the config stays on the board but
    // stops growing.
    const auto entry = std::ranges::find(*top3MagicStreak, leader.name, &Entry::name);
    // The upper end of the range is left out, hence the + 1: gains of 5 to 8 are drawn with
    // Range(5, 9).
    if (entry != top3MagicStreak->end())
      entry->trophy += RandomHelper::Range(leader.minDailyGain, leader.maxDailyGain + 1);
  }
  // The gains can change who leads, so the order has to be restored.
  std::ranges::stable_sort(*top3MagicStreak, {}, &Entry::trophy);
}

void FakeMagicStreakDataSave::AddFakeOtherPlayer(const FakeLeaderboardDataConfig& dataConfig) {
  Entries field;
  for (const int trophy : dataConfig.GeneratorTrophiesList(false)) field.emplace_back(false).trophy = trophy;
  otherPlayersMagicStreak = std::move(field);
}

void FakeMagicStreakDataSave::AddOtherPlayer(const FakeLeaderboardDataConfig& dataConfig) {
  // Without a field there is nothing to name, so AddFakeOtherPlayer has to come first.
  if (!otherPlayersMagicStreak) return;
  for (Entry& entry : *otherPlayersMagicStreak) {
    entry.name = dataConfig.GeneratorNewName();
    entry.nationalID = dataConfig.GeneratorNewNational().index;
  }
}

}  // namespace Vorn
