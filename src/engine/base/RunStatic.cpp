/*
 * Keeps the reset functions of this run's statics and calls them in reverse order.
 */
#include "engine/base/RunStatic.h"

#include <vector>

namespace Vorn {
namespace {
std::vector<void (*)()> resets;
}

void detail::AtEndOfRun(void (*reset)()) { resets.push_back(reset); }

void ResetRunStatics() {
  while (!resets.empty()) {
    const auto reset = resets.back();
    // Removed before the call, so a reset that creates another static adds it safely to the list.
    resets.pop_back();
    reset();
  }
}

}  // namespace Vorn
