/*
 * Keeps one board entry, derives a country number from the device's language, and passes the
 * entry's members to an archive. The constructor for the player's own entry goes through
 * GetCurrentCountryID to the language table; another entry keeps country 0 until something sets
 * it.
 */
#include "liveops/leaderboard/FakeLeaderboardUserData.h"

#include <array>
#include <utility>

#include "engine/Host.h"
#include "engine/json/Archive.h"

namespace Vorn::FakeLeaderboard {

int CountryOfLanguage(std::string_view language) {
  // The match is exact and case-sensitive, so "korean" gives 0. The three Chinese names share 5.
  static constexpr std::array<std::pair<std::string_view, int>, 9> Countries{{{"Arabic", 1},
                                                                              {"Portuguese", 2},
                                                                              {"Spanish", 3},
                                                                              {"Japanese", 4},
                                                                              {"Chinese", 5},
                                                                              {"ChineseSimplified", 5},
                                                                              {"ChineseTraditional", 5},
                                                                              {"Korean", 6},
                                                                              {"Vietnamese", 7}}};
  for (const auto& [name, country] : Countries)
    if (name == language) return country;
  return 0;
}

int GetCurrentCountryID() { return CountryOfLanguage(ThisDevice().language); }

FakeLeaderboardUserData::FakeLeaderboardUserData(bool isMyUser) {
  // With false this equals the default constructor.
  if (!isMyUser) return;
  nationalID = GetCurrentCountryID();
  isMe = true;
}

void FakeLeaderboardUserData::Fields(Archive& a) {
  // The keys are strings apart from the member names: renaming a member leaves the archived form
  // alone, changing a key does not.
  a("index", index);
  a("isMe", isMe);
  a("rank", rank);
  a("name", name);
  a("nationalID", nationalID);
  a("trophy", trophy);
  a("trophyWeekly", trophyWeekly);
}

}  // namespace Vorn::FakeLeaderboard
