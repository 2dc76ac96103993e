/*
 * Maps a tween's progress to its eased value through a table indexed by Ease. Evaluate answers
 * both ends itself, so the curves are asked only for values between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <cmath>
#include <type_traits>

namespace Vorn {
namespace {
using Curve = float (*)(float);
template <auto Easing>
float Run(float t) {
  return Easing.run(t, 0.f, 1.f);
}

/// Up, down and up again, each stroke on the given curve.
template <auto Easing>
float Flashing(float t) {
  // Peaks at a third, is back at 0 at two thirds and rises again to the end: t = 0.5 gives 1.5,
  // folded to 0.5.
  const float stroke = std::fmod(t * 3, 2.f);
  return Run<Easing>(stroke <= 1 ? stroke : 2 - stroke);
}

using E = tweeny::easing;
// In the order of Ease.
constexpr Curve Curves[] = {
    Run<E::linear>,
    Run<E::sinusoidalIn>,
    Run<E::sinusoidalOut>,
    Run<E::sinusoidalInOut>,
    Run<E::quadraticIn>,
    Run<E::quadraticOut>,
    Run<E::quadraticInOut>,
    Run<E::cubicIn>,
    Run<E::cubicOut>,
    Run<E::cubicInOut>,
    Run<E::quarticIn>,
    Run<E::quarticOut>,
    Run<E::quarticInOut>,
    Run<E::quinticIn>,
    Run<E::quinticOut>,
    Run<E::quinticInOut>,
    Run<E::exponentialIn>,
    Run<E::exponentialOut>,
    Run<E::exponentialInOut>,
    Run<E::circularIn>,
    Run<E::circularOut>,
    Run<E::circularInOut>,
    Run<E::elasticIn>,
    Run<E::elasticOut>,
    Run<E::elasticInOut>,
    Run<E::backIn>,
    Run<E::backOut>,
    Run<E::backInOut>,
    Run<E::bounceIn>,
    Run<E::bounceOut>,
    Run<E::bounceInOut>,
    Flashing<E::linear>,
    Flashing<E::quadraticIn>,
    Flashing<E::quadraticOut>,
    Flashing<E::quadraticInOut>,
    [](float) { return 1.f; },
    Run<E::linear>,
};
// Catches a curve missing from the table, but not two in the wrong order.
static_assert(std::extent_v<decltype(Curves)> == static_cast<int>(Ease::Custom) + 1);
}  // namespace

// Custom is linear here; Timeline::Eased uses the tween's own curve before it gets this far.
float Evaluate(Ease ease, float t) { return t <= 0 ? 0 : t >= 1 ? 1 : Curves[static_cast<int>(ease)](t); }

}  // namespace Vorn
