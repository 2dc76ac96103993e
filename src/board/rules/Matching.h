#pragma once
#include <vector>

#include "board/level/BoardEnums.h"

namespace Vorn {

inline constexpr int NoMatchingCup = 999;

/// Indices into the lists that were matched.
struct Match {
  int slot, cup;
  bool operator==(const Match&) const = default;
};

/// Gives each cup, front first, the first free slot of its colour.
std::vector<Match> MatchCups(const std::vector<Colors>& freeSlots, const std::vector<Colors>& queue,
                             bool stopAtFirstMiss);

/// The queue index of the first cup of any of those colours, or NoMatchingCup.
int GetNearestColorCupOrder(const std::vector<Colors>& queue, const std::vector<Colors>& wanted);

/// Rows without cells divide a board into parts, numbered from the top.
int PartOfRow(const std::vector<int>& splitRows, int row);

struct DoorSupply {
  int part;
  std::vector<Colors> queue;
};
/// The indices of the doors, in the order in which a hammer draws on them.
std::vector<int> HammerDoorOrder(const std::vector<DoorSupply>& doors, int blockPart,
                                 const std::vector<Colors>& wanted);

}  // namespace Vorn
