#pragma once
#include "engine/base/Object.h"
#include "engine/routine/Routine.h"

namespace Vorn {

/// Steps the started routines. Components use their own StartRoutine.
class Routines {
 public:
  /// Runs the routine up to its first wait; it ends with `owner`.
  static RoutineHandle Start(const Object& owner, Routine routine);
  static void StopAll(const Object& owner);

  // For the engine.
  static void Resume(FramePoint point);
  static void StopAll();

 private:
  struct Running;
  struct List;
  static void Step(Running& running);
};

}  // namespace Vorn
