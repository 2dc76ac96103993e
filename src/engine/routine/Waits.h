/*
 * Each wait hands a condition and a frame point to the state shared by a chain of awaiting
 * routines, where Routines tests them before it resumes.
 */
#pragma once
#include "engine/Time.h"
#include "engine/routine/Routine.h"

namespace Vorn {

/// Something for a routine to `co_await`.
struct [[nodiscard]] Wait {
  std::function<bool()> isReady;
  FramePoint resumeAt = FramePoint::AfterUpdate;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) {
    RoutineState& state = *routine.promise().state;
    state.innermost = routine;
    state.resumeAt = resumeAt;
    state.isReady = std::move(isReady);
  }
  void await_resume() const {}
};

/// The first later frame in which the condition holds.
inline Wait Until(std::function<bool()> condition) {
  // A condition that already holds still costs a frame: made in frame 10, the wait passes in frame
  // 11 at the earliest.
  return {[frame = Time::FrameCount(), condition = std::move(condition)] {
    return Time::FrameCount() > frame && condition();
  }};
}
inline Wait NextFrame() {
  return Until([] { return true; });
}
// With no condition to test, it can pass in the very frame that awaits it.
inline Wait EndOfFrame() { return {{}, FramePoint::EndOfFrame}; }
inline Wait Seconds(double scaled) {
  return Until([end = Time::Now() + scaled - Time::Tolerance] { return Time::Now() >= end; });
}
inline Wait RealSeconds(double real) {
  return Until([end = Time::Real() + real - Time::Tolerance] { return Time::Real() >= end; });
}

}  // namespace Vorn
