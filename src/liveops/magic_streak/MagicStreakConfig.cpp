/*
 * Reads the race's settings and checks the rules that the other code relies on: at least one
 * multiplier, three leaders and no repeated names.
 */
#include "liveops/magic_streak/MagicStreakConfig.h"

#include <algorithm>
#include <set>

namespace Vorn {

void MagicStreakLeader::Fields(Archive& a) {
  a.Required("name", name);
  a.Required("trophy", trophy);
  a("minDailyGain", minDailyGain);
  a("maxDailyGain", maxDailyGain);
  a.Check(!name.empty(), "name", "must not be empty");
  a.Check(0 <= minDailyGain && minDailyGain <= maxDailyGain, "maxDailyGain",
          "must not be below minDailyGain, which must not be negative");
}

// Needs a non-empty list, which Fields checks. With multipliers 1, 2, 5 a step of 3 gives 5, the
// last one, and a step of -1 gives 1.
int MagicStreakConfig::Multiplier(int step) const { return multipliers.at(std::clamp(step, 0, MaxStep() - 1)); }

void MagicStreakConfig::Fields(Archive& a) {
  a.Required("multipliers", multipliers);
  a.Required("leaders", leaders);
  a.Check(!multipliers.empty(), "multipliers", "must hold a step");
  a.Check(std::ranges::all_of(multipliers, [](int points) { return points > 0; }), "multipliers",
          "must all be above 0");
  a.Check(leaders.size() == 3, "leaders", "must be three, for the podium");
  // A set drops duplicates, so fewer names than leaders means a repeat. UpdateTop3 finds leaders
  // by name and would raise the first match twice.
  std::set<std::string> names;
  for (const MagicStreakLeader& leader : leaders) names.insert(leader.name);
  a.Check(names.size() == leaders.size(), "leaders", "must not repeat a name, by which each grows");
}

}  // namespace Vorn
