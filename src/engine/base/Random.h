#pragma once
#include <cstdint>

#include "engine/base/Math.h"

namespace Vorn {

/// A seedable generator that gives the same numbers on every machine.
class Random {
 public:
  /// Seeded by the platform.
  Random();
  explicit Random(std::uint32_t seed) : m_State(seed) {}
  /// The generator shared by the whole run.
  static Random& Global();

  /// In [0, 1).
  double NextDouble();
  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t m_State;
};

}  // namespace Vorn
