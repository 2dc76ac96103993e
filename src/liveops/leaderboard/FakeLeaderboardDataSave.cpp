/*
 * Stores the opponents in separate podium and rest lists, lowest score first, and joins them with
 * the player only when a board is asked for. Boards, positions and windows are therefore worked
 * out anew on each call and are not saved. The builders fill the lists from the config, and the
 * daily updates raise scores and sort again, since the podium numbering and the growth bands
 * depend on that order.
 */
#include "liveops/leaderboard/FakeLeaderboardDataSave.h"

#include <algorithm>
#include <map>

#include "core/util/RandomPro.h"
#include "engine/json/Archive.h"

namespace Vorn::FakeLeaderboard {
namespace {
/// Both ends included, from the run's generator.
int Draw(int least, int most) { return RandomHelper::Range(least, most + 1); }

void SortAscending(Entries& entries) { std::ranges::stable_sort(entries, {}, &FakeLeaderboardUserData::trophy); }

FakeLeaderboardUserData Leader(std::string name, int trophy, const FakeLeaderboardDataConfig& config) {
  FakeLeaderboardUserData entry;
  entry.name = std::move(name);
  entry.trophy = trophy;
  entry.nationalID = config.GeneratorNewNational().index;
  return entry;
}

/// Podium places count down from the top.
Entries NumberedPodium(Entries podium) {
  // An ascending list of three gets 3, 2, 1, so the best entry, at the end, is place 1.
  int position = static_cast<int>(podium.size());
  for (FakeLeaderboardUserData& entry : podium) entry.index = position--;
  return podium;
}
}  // namespace

std::optional<Entries> FakeLeaderboardDataSave::AllPlayersWeekly() const {
  const int score = userDataLeaderboard ? userDataLeaderboard->trophyWeekly : 0;
  return Ranking::Board(otherPlayersWeekly, top3Weekly, userDataLeaderboard, score);
}

std::optional<Entries> FakeLeaderboardDataSave::AllPlayersWorld() const {
  const int score = userDataLeaderboard ? userDataLeaderboard->trophy : 0;
  return Ranking::Board(otherPlayersWorld, top3World, userDataLeaderboard, score);
}

std::optional<Entries> FakeLeaderboardDataSave::allPlayersCountry() const {
  const auto world = AllPlayersWorld();
  if (!world) return std::nullopt;
  std::map<int, FakeLeaderboardUserData> best;
  for (const FakeLeaderboardUserData& entry : *world) {
    // try_emplace keeps the first entry met for a country, and only a strictly higher score
    // replaces it, so on a tie the earlier one stays.
    const auto [kept, isNew] = best.try_emplace(entry.nationalID, entry);
    if (!isNew && entry.trophy > kept->second.trophy) kept->second = entry;
  }
  Entries country;
  for (auto& [id, entry] : best) country.push_back(std::move(entry));
  return Ranking::Numbered(std::move(country));
}

std::optional<Entries> FakeLeaderboardDataSave::AllPlayers(TypeRank board) const {
  switch (board) {
    case TypeRank::World:
      return AllPlayersWorld();
    case TypeRank::Country:
      return allPlayersCountry();
    default:
      return AllPlayersWeekly();
  }
}

int FakeLeaderboardDataSave::IndexOfPlayer(TypeRank board) const { return Ranking::IndexOfPlayer(AllPlayers(board)); }

Entries FakeLeaderboardDataSave::top3ContainPlayerWeekly() const {
  if (!top3Weekly || !userDataLeaderboard) return {};
  return NumberedPodium(Ranking::Podium(*top3Weekly, *userDataLeaderboard, userDataLeaderboard->trophyWeekly));
}

Entries FakeLeaderboardDataSave::top3ContainPlayerWorld() const {
  if (!top3World || !userDataLeaderboard) return {};
  return NumberedPodium(Ranking::Podium(*top3World, *userDataLeaderboard, userDataLeaderboard->trophy));
}

Entries FakeLeaderboardDataSave::top3ContainPlayerCountry() const {
  const auto country = allPlayersCountry();
  if (!country) return {};
  // The board ascends, so the best are at its end; with fewer than three countries the whole board
  // is taken.
  return NumberedPodium({country->end() - std::min<std::ptrdiff_t>(3, std::ssize(*country)), country->end()});
}

Entries FakeLeaderboardDataSave::top3ContainPlayer(TypeRank board) const {
  switch (board) {
    case TypeRank::World:
      return top3ContainPlayerWorld();
    case TypeRank::Country:
      return top3ContainPlayerCountry();
    default:
      return top3ContainPlayerWeekly();
  }
}

Entries FakeLeaderboardDataSave::WindowOf(const std::optional<Entries>& board) const {
  if (!board || !userDataLeaderboard) return {};
  return Ranking::Window(*board, *userDataLeaderboard, Ranking::IndexOfPlayer(board));
}

void FakeLeaderboardDataSave::InitListFakeUserWeekly(const FakeLeaderboardDataConfig& config) {
  Entries entries;
  for (int i = 0; i < config.numberUserInWeekly; ++i) {
    FakeLeaderboardUserData& entry = entries.emplace_back();
    entry.trophy = Draw(0, 9);
    entry.name = config.GeneratorNewName();
    entry.nationalID = config.GeneratorNewNational().index;
  }
  SortAscending(entries);
  // With numberUserInWeekly at 10, the last three of the sorted entries become the podium and the
  // first seven stay behind. The three are copied before the erase, which drops them from the
  // list.
  const auto leaders = entries.end() - std::min<std::ptrdiff_t>(3, std::ssize(entries));
  top3Weekly = Entries(leaders, entries.end());
  entries.erase(leaders, entries.end());
  otherPlayersWeekly = std::move(entries);
}

void FakeLeaderboardDataSave::AddFakeTop3World(const FakeLeaderboardDataConfig& config) {
  // UpdateDataOnNewDay looks these names up again, so a change here must be made there too.
  top3World =
      Entries{Leader("Bree Hollin", 2357, config), Leader("Falcon4141", 2296, config), Leader("700mate", 2267, config)};
  std::ranges::reverse(*top3World);
}

void FakeLeaderboardDataSave::AddFakeOtherPlayer(std::optional<Entries>& list, bool isWeekly,
                                                 const FakeLeaderboardDataConfig& config) const {
  list.emplace();
  for (const int trophy : config.GeneratorTrophiesList(isWeekly)) list->emplace_back().trophy = trophy;
}

void FakeLeaderboardDataSave::AddOtherPlayer(const FakeLeaderboardDataConfig& config) {
  // The podium lists are left out, so the leaders keep their names, which the world leaders need
  // for the daily lookup.
  for (std::optional<Entries>* list : {&otherPlayersWeekly, &otherPlayersWorld}) {
    if (!*list) continue;
    for (FakeLeaderboardUserData& entry : **list) {
      entry.name = config.GeneratorNewName();
      entry.nationalID = config.GeneratorNewNational().index;
    }
  }
}

void FakeLeaderboardDataSave::UpdateDataOnNewDay() {
  if (top3World) {
    for (const char* name : {"Bree Hollin", "Falcon4141", "700mate"}) {
      const auto leader = std::ranges::find(*top3World, name, &FakeLeaderboardUserData::name);
      if (leader != top3World->end()) leader->trophy += Draw(10, 19);
    }
    // The gains differ by up to 9 a step, so the two lower leaders, 29 points apart at first, can
    // change places after four steps at the earliest.
    SortAscending(*top3World);
  }
  UpdateDataWeeklyOnNewDay();
}

void FakeLeaderboardDataSave::UpdateDataWeeklyOnNewDay() {
  if (top3Weekly) {
    for (std::size_t i = 0; i < std::min<std::size_t>(3, top3Weekly->size()); ++i)
      (*top3Weekly)[i].trophy += Draw(20, 39);
    // A leader gains at least 20 and any other entry at most 18, so the podium of a board built by
    // InitListFakeUserWeekly stays ahead of the rest and no entry has to change lists.
    SortAscending(*top3Weekly);
  }
  if (!otherPlayersWeekly) return;
  // The weakest grow fastest, so the field closes up on the leaders.
  for (std::size_t i = 0; i < otherPlayersWeekly->size(); ++i)
    (*otherPlayersWeekly)[i].trophy += i <= 8 ? Draw(10, 18) : i <= 20 ? Draw(6, 8) : Draw(3, 4);
  // The bands above go by place from the bottom: indexes 0 to 8 gain 10 to 18, 9 to 20 gain 6 to
  // 8, and the rest 3 or 4. The next step needs the order restored to pick the right entries.
  SortAscending(*otherPlayersWeekly);
}

void FakeLeaderboardDataSave::Fields(Archive& a) {
  a("wasInitFirstTime", wasInitFirstTime);
  a("lastTime", lastTime);
  a("top3World", top3World);
  a("otherPlayersWorld", otherPlayersWorld);
  a("lastTimeWorld", lastTimeWorld);
  a("userDataLeaderboard", userDataLeaderboard);
  a("top3Weekly", top3Weekly);
  a("otherPlayersWeekly", otherPlayersWeekly);
  a("lastTimeResetWeekly", lastTimeResetWeekly);
}

}  // namespace Vorn::FakeLeaderboard
