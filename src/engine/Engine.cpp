/*
 * Carries one run of the app from setup to teardown and fixes the order of work within a frame.
 * The constructor publishes the engine in `current`, through which Current and Host reach it.
 * RequestQuit and Fail only record an exit in m_Exit, which Quit reads to tell a failure from an
 * ordinary close.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Host.h"
#include "engine/Time.h"
#include "engine/base/RunStatic.h"
#include "engine/input/Input.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/tween/Tweens.h"
#include "platform/Preferences.h"

namespace Vorn {
namespace {
Engine* current = nullptr;
// A huge time scale must not turn one frame into millions of steps.
constexpr int MostFixedSteps = 10;
}  // namespace

Platform& Host() { return Engine::Current().m_Platform; }

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

Engine::Engine(Platform platform) : m_Platform(std::move(platform)) {
  if (current) throw std::logic_error("An engine is already running");
  current = this;
  Time::Begin();
}

// The platform and then `current` go last, since Host throws without an engine. The run statics
// outlast the scenes, as the kill handlers of animations look up their manager there.
Engine::~Engine() {
  Scenes::UnloadAll();
  Routines::StopAll();
  Node::FreeDestroyed();
  ResetRunStatics();
  m_Platform = {};
  current = nullptr;
}

void Engine::Step() {
  Time::Advance();
  Scenes::FinishPendingWork();
  Input::Dispatch();

  Schedule::RunStarts();
  // With a FixedDelta of 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next; time
  // beyond the limit is dropped.
  m_FixedTimeOwed = std::min<double>(m_FixedTimeOwed + Time::Delta(), MostFixedSteps * Time::FixedDelta);
  for (; m_FixedTimeOwed >= Time::FixedDelta; m_FixedTimeOwed -= Time::FixedDelta) Schedule::Run(Pass::FixedUpdate);
  Schedule::Run(Pass::Update);
  Routines::Resume(FramePoint::AfterUpdate);
  Tweens::Advance();
  // What this frame has made so far starts before it is first drawn.
  Schedule::RunStarts();
  Schedule::Run(Pass::LateUpdate);
  Routines::Resume(FramePoint::EndOfFrame);
  Schedule::RunStarts();

  frameEnded.Emit();
  // Comes last, so that nodes destroyed in this frame are not freed here before the listeners are
  // done.
  Node::FreeDestroyed();
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(m_IsPaused, isPaused) == isPaused) return;
  if (isPaused) Input::Cancel();
  Schedule::Broadcast([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Engine::Quit() {
  if (m_Exit && !m_Exit->error.empty()) return;
  Schedule::Broadcast([](Component& component) { component.OnApplicationQuit(); });
  // Saved after the broadcast, so that preferences set in OnApplicationQuit are written too.
  m_Platform.preferences->Save();
}

void Engine::RequestQuit() {
  // An exit that is already there is kept, so that a quit does not wipe out an error.
  if (!m_Exit) m_Exit.emplace();
}

void Engine::Fail(std::string message) { m_Exit = Exit{std::move(message)}; }

}  // namespace Vorn
