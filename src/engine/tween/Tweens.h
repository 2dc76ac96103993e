#pragma once
#include <string_view>

#include "engine/base/Drawn.h"
#include "engine/tween/Tween.h"

/// Starts and stops animations. Motion.h has those of a node's placement, Fades.h those of its look.
namespace Vorn::Tweens {

Tween Custom(const Object& owner, float seconds, Timeline::Begin begin);
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(const Object& owner, float seconds, Action callback);

template <class T>
struct FieldValue {
  using type = T;
};
template <class T>
struct FieldValue<Drawn<T>> {
  using type = T;
};

/// Animates a field of `owner` from whatever it holds when the animation begins.
template <class Held>
Tween Field(const Object& owner, Held& field, typename FieldValue<Held>::type to, float seconds) {
  using T = typename FieldValue<Held>::type;
  return Custom(owner, seconds,
                [&field, to] { return [&field, to, from = T(field)](float t) { field = from * (1 - t) + to * t; }; });
}

void Kill(std::string_view id, bool complete = false);
/// Every animation of that object.
void Kill(const Object& owner, bool complete = false);
/// Those that are playing or paused and not part of a sequence.
std::vector<Tween> All();

/// For the engine.
void Advance();

}  // namespace Vorn::Tweens
