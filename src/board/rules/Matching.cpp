#include "board/rules/Matching.h"

#include <numeric>
#include <optional>
#include <tuple>

namespace Vorn {

std::vector<Match> MatchCups(const std::vector<Colors>& freeSlots, const std::vector<Colors>& queue,
                             bool stopAtFirstMiss) {
  std::vector<std::optional<Colors>> slots(freeSlots.begin(), freeSlots.end());
  std::vector<Match> matches;
  for (int cup = 0; cup < std::ssize(queue); ++cup) {
    const auto slot = std::find(slots.begin(), slots.end(), queue[cup]);
    if (slot != slots.end()) {
      slot->reset();
      matches.push_back({static_cast<int>(slot - slots.begin()), cup});
    } else if (stopAtFirstMiss) {
      break;
    }
  }
  return matches;
}

int GetNearestColorCupOrder(const std::vector<Colors>& queue, const std::vector<Colors>& wanted) {
  const auto cup = std::ranges::find_first_of(queue, wanted);
  return cup == queue.end() ? NoMatchingCup : static_cast<int>(cup - queue.begin());
}

int PartOfRow(const std::vector<int>& splitRows, int row) {
  return static_cast<int>(std::ranges::lower_bound(splitRows, row) - splitRows.begin());
}

std::vector<int> HammerDoorOrder(const std::vector<DoorSupply>& doors, int blockPart,
                                 const std::vector<Colors>& wanted) {
  std::vector<int> order(doors.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int index) {
    const DoorSupply& door = doors[index];
    return std::tuple(door.part != blockPart, GetNearestColorCupOrder(door.queue, wanted), door.queue.size());
  });
  return order;
}

}  // namespace Vorn
