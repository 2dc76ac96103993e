/*
 * Rounds floats to integers and draws random indices, by weight or among those still unused.
 */
#include "core/util/MathHelper.h"

#include <climits>

#include "core/util/RandomPro.h"

namespace Vorn::MathHelper {

int RoundCeilToInt(float value) {
  // 2.5 becomes 3, while -2.5 becomes -2 under the default rounding mode.
  const float rounded = value > 0 ? std::round(value) : std::nearbyint(value);
  // Converting a float beyond the range of int is undefined, so such values, and NaN, give
  // INT_MIN.
  return std::abs(rounded) < 0x1p31f ? static_cast<int>(rounded) : INT_MIN;
}

int RoundCeilToIntGreaterZero(float value) {
  const int rounded = RoundCeilToInt(value);
  // 0.3 rounds to 0 and comes back as 1.
  return rounded == 0 ? 1 : rounded;
}

void SetRandomSeed(int seed) { Random::Global() = Random(seed); }

int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength) {
  const float drawn = RandomHelper::Range(0.f, std::accumulate(ratio.begin(), ratio.end(), 0.f));
  float total = 0;
  for (std::size_t i = 0; i < ratio.size(); ++i) {
    total += std::max(ratio[i], 0.f);
    // Weights 1, 0, 3 draw from 0 to 4: 0.5 picks index 0 and 2.5 picks index 2. The test for a
    // positive weight keeps a draw of exactly 0 from picking a leading zero weight.
    if (ratio[i] > 0 && drawn <= total) return static_cast<int>(i);
  }
  return RandomHelper::Range(0, itemLength);
}

int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength) {
  return GetRandomIndexByRatioList(std::vector<float>(ratio.begin(), ratio.end()), itemLength);
}

int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount) {
  std::vector<int> free;
  // Collecting the free indices first needs just one draw: with 0 and 2 used out of 4, it is
  // between 1 and 3.
  for (int index = 0; index < itemCount; ++index)
    if (std::ranges::count(listUsed, index) == 0) free.push_back(index);
  return RandomUtils::Sample(free);
}

}  // namespace Vorn::MathHelper
