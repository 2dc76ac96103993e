/*
 * Draws repeatable numbers from one 64-bit state; ranges and points are all shaped from
 * NextDouble.
 */
#include "engine/base/Random.h"

#include "engine/Host.h"
#include "engine/base/RunStatic.h"
#include "platform/Clock.h"

namespace Vorn {

Random::Random() : Random(Host().clock->NextSeed()) {}

Random& Random::Global() { return RunStatic<Random>(); }

double Random::NextDouble() {
  // SplitMix64.
  std::uint64_t z = m_State += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  // The top 53 bits fit a double exactly, so the result stays below 1.
  return static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Working in double and 64 bits keeps a span wider than int from overflowing.
  return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * (static_cast<double>(max) - min)));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 360.f);
  // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
  return Polar(angle, std::sqrt(Range(0.f, 1.f)));
}

}  // namespace Vorn
