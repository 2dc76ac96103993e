/*
 * Delivers events, first switching the content scene for those that need another one. Requests
 * that cannot run at once wait in a queue, and a single routine serves it from the front, loading
 * a scene only when the request's scene differs from the current one. With Main current and
 * requests for Game, Game and Main, it switches to Game, runs the second action without a load,
 * then switches back.
 */
#include "core/events/SceneController.h"

#include "core/events/EventRx.h"
#include "core/ui/UIGroup.h"
#include "engine/input/Raycast.h"

namespace Vorn {

const char* SceneController::SceneOf(std::string_view eventName) {
  if (eventName == EventList::GamePlay::GO_HOME) return SceneName::Main;
  if (eventName == EventList::GamePlay::NEW_GAME) return SceneName::Game;
  return nullptr;
}

void SceneController::SendEvent(std::string_view eventName, const EventParam& param, const Action& onLoadSceneDone) {
  // Owns copies of the name, payload and callback, because the caller's views and references may
  // be gone when the scene is ready.
  const auto deliver = [name = std::string(eventName), param, onLoadSceneDone] {
    if (onLoadSceneDone) onLoadSceneDone();
    EventRx::SendEvent(name, param);
  };
  if (const char* scene = SceneOf(eventName))
    RunWithScene(scene, deliver);
  else
    deliver();
}

void SceneController::RunWithScene(const std::string& sceneName, Action action) {
  if (!IsSwitching() && sceneName == m_CurrentScene) return action();
  m_Waiting.push_back({sceneName, std::move(action)});
  // A size of 1 means that the queue was empty and no routine is serving it; with more, the
  // running routine will reach this request.
  if (m_Waiting.size() == 1) StartRoutine(ServeRequests());
}

Routine SceneController::ServeRequests() {
  // Kept apart from m_Waiting.empty(), since the last action may queue a new request, which starts
  // another routine; this one must then stop although the queue is filled again.
  bool isLast = false;
  const Action next = [this, &isLast] {
    // Moved out first, because the pop destroys the request that holds it.
    const Action action = std::move(m_Waiting.front().action);
    m_Waiting.pop_front();
    // A request that the last action makes starts a routine of its own.
    isLast = m_Waiting.empty();
    LogExceptions(action);
  };
  while (!isLast) {
    if (m_Waiting.front().scene == m_CurrentScene)
      next();
    else
      co_await PrepareSceneForAction(m_Waiting.front().scene, next);
  }
}

Routine SceneController::PrepareSceneForAction(std::string sceneName, Action action) {
  // Empty only before the first switch, when there is nothing to unload.
  if (!m_CurrentScene.empty()) {
    const auto unloading = Scenes::Unload(m_CurrentScene);
    co_await Until([&] { return unloading->isDone; });
  }
  const auto loading = Scenes::Load(sceneName, LoadMode::Additive);
  co_await Until([&] { return loading->isDone; });

  Node& scene = *Scenes::Find(sceneName);
  Scenes::SetActive(scene);
  // Set only after the load is done, so until here CurrentScene() names the old scene.
  m_CurrentScene = sceneName;
  LocateGroupFromScene(scene);
  UI().LocateAdditiveGroup();
  co_await EndOfFrame();
  action();
}

void SceneController::LocateGroupFromScene(const Node& scene) {
  for (IGroup* group : scene.GetAllInChildren<IGroup>()) group->LocateGroup();
}

void SceneController::RemoveDuplicateEventSystem(const Node& scene) {
  for (const auto* system : scene.GetAllInChildren<EventSystem>()) system->GetNode().Destroy();
}

void SceneController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::NONE) Log::Info("event none");
}

}  // namespace Vorn
