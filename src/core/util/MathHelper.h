#pragma once
#include <vector>

#include "engine/base/Math.h"

namespace Vorn::MathHelper {

inline float Lerp(float from, float to, float rel) { return glm::mix(from, to, rel); }
inline float InvLerp(float from, float to, float value) { return (value - from) / (to - from); }
inline float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value) {
  return Lerp(targetFrom, targetTo, InvLerp(origFrom, origTo, value));
}
inline int ClampInt(int value, int min, int max) { return std::min(std::max(value, min), max); }
/// Cycles through `from` to `to`, both included. Values below `from` are not brought in.
inline int RepeatInt(int from, int to, int value) { return from + (value - from) % (to + 1 - from); }
inline int RepeatInt(int length, int value) { return RepeatInt(0, length, value); }
inline Vec3 DivideVector(Vec3 a, Vec3 b) { return a / b; }
inline Vec3 MultiplyVector(Vec3 a, Vec3 b) { return a * b; }
/// Positive halves go up; negative halves go to the even neighbour.
int RoundCeilToInt(float value);
int RoundCeilToIntGreaterZero(float value);

void SetRandomSeed(int seed);
/// By weight; uniform below `itemLength` when no weight is positive.
int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength);
int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength);
/// One that is not used yet; there must be one.
int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);

}  // namespace Vorn::MathHelper
