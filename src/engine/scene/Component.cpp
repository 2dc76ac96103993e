/*
 * Keeps a component's callbacks in step with its own switch and its node's activity. SetEnabled
 * and Node both lead to FollowActivity, which compares the wanted state with m_IsRunning, so a
 * repeated call does nothing. Awake comes first and does not need the component to be enabled.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schedule.h"

namespace Vorn {

Node& Component::GetNode() const {
  if (!m_Node) throw std::logic_error("The component is not on a node");
  return *m_Node;
}

void Component::SetEnabled(bool isEnabled) {
  if (std::exchange(m_IsEnabled, isEnabled) != isEnabled) Picture::Changed();
  if (m_Node && m_IsAwake) FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  m_HasRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(m_HasRoutines, false)) Routines::StopAll(*this);
}

void Component::FollowActivity() {
  if (m_Node->IsActiveInHierarchy() && !std::exchange(m_IsAwake, true)) LogExceptions([&] { Awake(); });

  const bool shouldRun = m_IsEnabled && m_Node->IsActiveInHierarchy();
  if (std::exchange(m_IsRunning, shouldRun) == shouldRun) return;
  if (shouldRun && !m_IsStarted) Schedule::AwaitStart(*this);
  // Disabling the component alone leaves its routines running; they stop when the node goes
  // inactive.
  if (!m_Node->IsActiveInHierarchy()) StopAllRoutines();
  LogExceptions([&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace Vorn
