/*
 * Samples the host's clock once per Advance, so the times read between two calls agree. Begin must
 * come first, as it sets the launch moment that Advance measures from. Reading the time or the
 * frame count is also reported to Picture; reading a delta or the scale is not.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/base/Drawn.h"
#include "engine/base/RunStatic.h"
#include "platform/Clock.h"

namespace Vorn::Time {
namespace {
constexpr double LongestFrame = 0.1;

struct State {
  double launch = 0, real = 0, now = 0;
  float delta = 0, unscaledDelta = 0, scale = 1;
  long frame = 0;
};
}  // namespace

float Delta() { return RunStatic<State>().delta; }
float UnscaledDelta() { return RunStatic<State>().unscaledDelta; }
// A look painted from the clock moves with it.
double Now() { return Picture::ReadClock(), RunStatic<State>().now; }
double Real() { return Picture::ReadClock(), RunStatic<State>().real; }
long FrameCount() { return Picture::ReadClock(), RunStatic<State>().frame; }
float Scale() { return RunStatic<State>().scale; }
void SetScale(float scale) { RunStatic<State>().scale = scale; }

// The fresh State also returns the scale to 1 and the frame count to 0.
void Begin() { RunStatic<State>() = {.launch = Host().clock->RealSeconds()}; }

void Advance() {
  auto& time = RunStatic<State>();
  const double real = Host().clock->RealSeconds() - time.launch;
  // A stall of 2.5 s counts as 0.1 here, and a clock that steps back counts as 0.
  const double delta = std::clamp(real - time.real, 0.0, LongestFrame);
  time.real = real;
  time.unscaledDelta = static_cast<float>(delta);
  time.delta = static_cast<float>(delta * time.scale);
  time.now += delta * time.scale;
  ++time.frame;
}

}  // namespace Vorn::Time
