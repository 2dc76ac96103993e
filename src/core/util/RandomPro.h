#pragma once
#include <numeric>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/BoxCollider.h"

namespace Vorn {

/// Picks, weighted draws and shuffles from a generator of its own.
class RandomPro : public Random {
 public:
  using Random::Random;

  bool BinaryChoice() { return Range(0, 2) == 1; }
  /// Both ends included.
  int RangeFromTo(int min, int max) { return Range(min, max + 1); }
  /// A point of the cube from -1 to 1.
  Vec3 InsideUnitSphere() { return Vec3{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)}; }

  /// Draws below the total weight.
  int WeightRandom(const std::vector<float>& weights) { return WeightedIndex(weights, NextDouble() * Sum(weights)); }
  template <class T>
  const T& WeightRandom(const std::vector<std::pair<T, float>>& weighted) {
    std::vector<float> weights;
    for (const auto& [key, weight] : weighted) weights.push_back(weight);
    return weighted.at(WeightRandom(weights)).first;
  }
  template <class T>
  const T& Sample(const std::vector<T>& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }
  /// Null when none passes.
  template <class T, class Filter>
  const T* SampleWhere(const std::vector<T>& list, Filter passes) {
    std::vector<const T*> passing;
    for (const T& item : list)
      if (passes(item)) passing.push_back(&item);
    return passing.empty() ? nullptr : Sample(passing);
  }
  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()); i >= 2; --i) std::swap(list[Range(0, i)], list[i - 1]);
  }

  static double Sum(const std::vector<float>& weights) { return std::accumulate(weights.begin(), weights.end(), 0.0); }
  /// The first index whose running total passes `drawn`; 0 when none does.
  static int WeightedIndex(const std::vector<float>& weights, double drawn) {
    double total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
      if ((total += weights[i]) > drawn) return static_cast<int>(i);
    return 0;
  }
};

/// Draws from the run's shared generator.
namespace RandomHelper {
template <class T>
T Range(T min, T max) {
  return Random::Global().Range(min, max);
}
inline int RangeWithSeed(int seed, int min, int max) { return Random(seed).Range(min, max); }
inline Vec3 RandomPointInBounds(Vec3 min, Vec3 max) {
  return Vec3{Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}
inline Vec3 GetRandomPointInsideCollider(const BoxCollider& box) {
  return box.GetNode().ToWorld(box.center + RandomPointInBounds(-box.size / 2.f, box.size / 2.f));
}
}  // namespace RandomHelper

namespace RandomUtils {
/// Draws up to the total weight, which gives index 0 when drawn.
inline int WeightRandom(const std::vector<float>& weights) {
  return RandomPro::WeightedIndex(weights, RandomHelper::Range(0.f, static_cast<float>(RandomPro::Sum(weights))));
}
template <class T>
const T& Sample(const std::vector<T>& list) {
  return list.at(RandomHelper::Range(0, static_cast<int>(list.size())));
}
/// Later shuffles go on from that seed.
template <class T>
const T& SampleWithSeed(const std::vector<T>& list, int seed) {
  return (RunStatic<RandomPro>() = RandomPro(seed)).Sample(list);
}
template <class T>
void Shuffle(std::vector<T>& list) {
  RunStatic<RandomPro>().Shuffle(list);
}
}  // namespace RandomUtils

}  // namespace Vorn
