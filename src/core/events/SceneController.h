#pragma once
#include <deque>

#include "core/events/Controller.h"

namespace Vorn {

namespace SceneName {
inline constexpr const char *Loader = "Loader", *Service = "Service", *Main = "Main", *Game = "Game";
}

/// Keeps one content scene loaded on top of the service scene, and switches it when an event asks for the other.
class SceneController : public Controller<SceneController> {
 public:
  /// Empty before the first switch; during a switch it still names the old scene.
  const std::string& CurrentScene() const { return m_CurrentScene; }
  bool IsSwitching() const { return !m_Waiting.empty(); }

  /// The content scene that the event switches to; null for an event that needs none.
  static const char* SceneOf(std::string_view eventName);
  /// Runs `onLoadSceneDone` and then feeds the event's stream, once the scene that the event needs is there.
  void SendEvent(std::string_view eventName, const EventParam& param, const Action& onLoadSceneDone);
  /// Asked during a switch, it waits its turn.
  void RunWithScene(const std::string& sceneName, Action action);

  static void LocateGroupFromScene(const Node& scene);
  static void RemoveDuplicateEventSystem(const Node& scene);

  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;

 private:
  struct Request {
    std::string scene;
    Action action;
  };
  Routine ServeRequests();
  /// Switches the content scene, then runs the action.
  Routine PrepareSceneForAction(std::string sceneName, Action action);

  std::string m_CurrentScene;
  std::deque<Request> m_Waiting;
};

}  // namespace Vorn
