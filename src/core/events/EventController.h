#pragma once
#include "core/events/Controller.h"
#include "core/events/EventRx.h"
#include "core/events/Observers.h"

namespace Vorn {

/// Holds the controllers that outlive a hub; they come before the hub's own.
class StaticObjectsContainer : public Component {
 public:
  Node* staticControllersParent = nullptr;
};

/// The event hub. It drives the controllers on its children and grandchildren, and carries named events.
class EventController : public GameBehaviour, public Observers {
 public:
  /// Reaches the controllers, then the streams, then the observers.
  /// An event that needs another scene reaches the observers now, and the rest once that scene has loaded.
  static void RaiseEvent(std::string_view gameEvent, const EventParam& param = {});
  /// Reaches the controllers and the streams only.
  static void RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param = {});

  bool isDontDestroy = true;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

 private:
  template <class T>
  using List = std::vector<Ref<T>>;

  void CheckSingleInstance();
  void KeepStaticObjects();
  void LocateController();
  void InitFromAwake();
  void RaiseEventLocal(std::string_view gameEvent, const EventParam& param);
  void TellControllers(std::string_view gameEvent, const EventParam& param);
  Routine RaiseAfter(float seconds, std::string gameEvent, EventParam param);
  std::vector<Node*> ControllerNodes() const;
  template <class T>
  void Collect(List<T>& list) const;

  List<IEventListener> m_Listeners;
  List<IEventAwake> m_AwakeEvents;
  List<IEventStart> m_StartEvents;
  List<IEventUpdate> m_UpdateEvents;
  List<IEventFixedUpdate> m_FixedUpdateEvents;
  List<IEventLateUpdate> m_LateUpdateEvents;
  List<IEventPauseApp> m_PauseAppEvents;
  List<IEventQuitApp> m_QuitAppEvents;
};

/// While it lives, the events raised reach the controllers at once, and the views (streams and observers) only on
/// `Release`, in order. Dropped unreleased, it forgets them, as when what raised them has been undone. An event that
/// switches scenes is never held.
class HeldEvents {
 public:
  HeldEvents();
  ~HeldEvents();
  HeldEvents(const HeldEvents&) = delete;
  HeldEvents& operator=(const HeldEvents&) = delete;

  void Release();

 private:
  friend class EventController;
  struct Held {
    std::string name;
    EventParam param;
    bool feedsStreams;
  };
  std::vector<Held> m_Events;
  HeldEvents* m_Outer;
  bool m_IsHolding = true;
};

}  // namespace Vorn
