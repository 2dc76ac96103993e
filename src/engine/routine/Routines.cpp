/*
 * Keeps the started routines in one list and steps them when the frame loop reaches the point they
 * wait for. Start runs a routine to its first wait; later Resume goes through Step, which polls
 * the stored condition before it continues the innermost coroutine. Stopping an owner's routines
 * just sets a flag, and Resume drops the flagged entries once its pass is over.
 */
#include "engine/routine/Routines.h"

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {

struct Routines::Running : RoutineState {
  Running(ObjectId ownerId, Routine started) : owner(ownerId), routine(std::move(started)) {}
  bool IsOver() const { return isStopped || !owner.IsAlive(); }

  ObjectId owner;
  Routine routine;
};

struct Routines::List {
  std::vector<std::shared_ptr<Running>> all;
};

void Routines::Step(Running& running) {
  try {
    // A condition that throws ends the routine, as an exception from its body does.
    if (running.IsOver() || (running.isReady && !running.isReady())) return;
    running.innermost.resume();
    if (!running.routine.m_Handle.done()) return;
    running.routine.await_resume();
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, error.what());
  }
  running.isStopped = true;
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
  const auto running = std::make_shared<Running>(owner.Id(), std::move(routine));
  running->innermost = running->routine.m_Handle;
  // Awaited routines copy this pointer from their caller, so a wait at any depth writes to the one
  // state.
  running->routine.m_Handle.promise().state = running.get();
  RunStatic<List>().all.push_back(running);
  Step(*running);
  return RoutineHandle(running);
}

void Routines::StopAll(const Object& owner) {
  for (const auto& running : RunStatic<List>().all)
    if (running->owner == owner.Id()) running->isStopped = true;
}

void Routines::StopAll() { std::exchange(RunStatic<List>().all, {}); }

void Routines::Resume(FramePoint point) {
  auto& all = RunStatic<List>().all;
  // The copy also keeps ended routines until the list is whole again, since freeing one runs its destructors.
  const auto present = all;
  // A routine started during this pass is not in the copy, so it is not stepped twice.
  for (const auto& running : present)
    if (running->resumeAt == point) Step(*running);
  std::erase_if(all, [](const auto& running) { return running->IsOver(); });
}

}  // namespace Vorn
