/*
 * Runs the controllers under the current hub and routes named events to them, to the streams and
 * to the observers. Awake settles which hub is in charge, registers controllers and groups, waits
 * for consent if the scene has a gate, and then fills one list per kind of callback. The engine's
 * callbacks afterwards just walk those lists. The current hub, the kept static container and the
 * innermost hold live in HubState, shared by all hubs of the run.
 */
#include "core/events/EventController.h"

#include <algorithm>
#include <iterator>

#include "core/events/SceneController.h"
#include "core/util/CameraHelper.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "monetization/consent/ConsentController.h"

namespace Vorn {
namespace {
struct HubState {
  Ref<EventController> instance;
  Ref<StaticObjectsContainer> staticObjects;
  bool isCheckInstance = false;
  HeldEvents* held = nullptr;
};

// Activity is tested right before each call, so a controller that an earlier one has just switched
// off is skipped in the same pass. LogExceptions wraps each call by itself, not the whole loop.
template <class T, class Call>
void ForEachActive(const std::vector<Ref<T>>& list, Call call) {
  for (T* controller : list)
    if (controller && controller->IsActive()) LogExceptions([&] { call(*controller); });
}
}  // namespace

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
  EventController* hub = RunStatic<HubState>().instance;
  if (HeldEvents* held = RunStatic<HubState>().held; held && !SceneController::SceneOf(gameEvent)) {
    // The controllers keep the records, so they hear it at once; the views wait.
    const bool hasScenes = hub && Controllers::Get<SceneController>();
    if (hasScenes) hub->TellControllers(gameEvent, param);
    // Stored after the controllers have heard it, so an event that one of them raises in answer is
    // queued ahead of this one. hasScenes remembers whether the streams could have been fed at the
    // time of raising.
    held->m_Events.push_back({std::string(gameEvent), param, hasScenes});
    return;
  }
  if (hub) hub->RaiseEventLocal(gameEvent, param);
  Notify(gameEvent, {param});
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param) {
  if (EventController* hub = RunStatic<HubState>().instance)
    hub->StartRoutine(hub->RaiseAfter(timeDelay, std::string(gameEvent), param));
}

// Holds form a chain through m_Outer, and must end innermost first, as each puts back the hold it
// found.
HeldEvents::HeldEvents() : m_Outer(std::exchange(RunStatic<HubState>().held, this)) {}

HeldEvents::~HeldEvents() {
  if (m_IsHolding) RunStatic<HubState>().held = m_Outer;
}

void HeldEvents::Release() {
  if (!std::exchange(m_IsHolding, false)) return;
  // Restored before the replay, so an event that a view raises in response is not caught by this
  // finished hold.
  RunStatic<HubState>().held = m_Outer;
  if (m_Outer) {
    // Inside another hold the views wait for that one too.
    std::ranges::move(m_Events, std::back_inserter(m_Outer->m_Events));
    m_Events.clear();
    return;
  }
  for (const auto& [name, param, feedsStreams] : std::exchange(m_Events, {})) {
    if (feedsStreams) EventRx::SendEvent(name, param);
    EventController::Notify(name, {param});
  }
}

// Name and parameter are taken by value because the coroutine outlives its caller; a string_view
// could dangle after the wait. It goes straight to RaiseEventLocal, so a hold does not delay it.
Routine EventController::RaiseAfter(float seconds, std::string gameEvent, EventParam param) {
  co_await Seconds(seconds);
  RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventLocal(std::string_view gameEvent, const EventParam& param) {
  auto* scenes = Controllers::Get<SceneController>();
  if (!scenes) return;
  // The callback owns a copy of the name, since it may run only after another scene has loaded.
  scenes->SendEvent(gameEvent, param,
                    Guard([this, name = std::string(gameEvent), param] { TellControllers(name, param); }));
}

void EventController::TellControllers(std::string_view gameEvent, const EventParam& param) {
  ForEachActive(m_Listeners, [&](IEventListener& listener) { listener.OnEventRaise(gameEvent, param); });
}

void EventController::Awake() {
  CheckSingleInstance();
  if (RunStatic<HubState>().instance != this) return;
  Log::Info("EventController Awake | time: {}", Time::Now());
  if (isDontDestroy) Scenes::KeepAcrossLoads(*this);
  // Must come before LocateController, which finds the static controllers through the container
  // kept here.
  KeepStaticObjects();
  LocateController();
  SceneController::LocateGroupFromScene(Scenes::Root());
  auto* gate = Scenes::FindFirst<ConsentController>();
  if (!gate) return InitFromAwake();
  GetNode().SetActive(false);
  // Until consent is settled the lists stay empty, so events raised meanwhile reach no controller.
  gate->StartGetConsent(Guard([this] {
    GetNode().SetActive(true);
    InitFromAwake();
  }));
}

// The newest hub wins: one kept from before is destroyed when a scene brings its own, but two
// newcomers at once are an error. Only the first hub to wake checks; the flag stays set until
// Start clears it for the next load.
void EventController::CheckSingleInstance() {
  auto& state = RunStatic<HubState>();
  if (std::exchange(state.isCheckInstance, true)) return;
  auto newcomers = Scenes::FindAll<EventController>();
  std::erase(newcomers, state.instance.Get());
  if (newcomers.size() > 1) throw std::logic_error("More than 1 EventController on Scene");
  if (state.instance) state.instance->GetNode().Destroy();
  state.instance = this;
}

// The opposite of the hubs' rule: the first container stays, and later ones are destroyed.
void EventController::KeepStaticObjects() {
  auto& kept = RunStatic<HubState>().staticObjects;
  for (auto* container : Scenes::FindAll<StaticObjectsContainer>()) {
    if (!kept) kept = container;
    if (kept == container)
      Scenes::KeepAcrossLoads(*container);
    else
      container->GetNode().Destroy();
  }
}

// Gives the order of all controller calls: static ones first, each child followed by its own
// children. Children A (with A1 and A2) and B give A, A1, A2, B. Anything deeper is not visited.
std::vector<Node*> EventController::ControllerNodes() const {
  const StaticObjectsContainer* statics = RunStatic<HubState>().staticObjects;
  std::vector<Node*> nodes;
  for (const Node* parent : {statics ? statics->staticControllersParent : nullptr, &GetNode()}) {
    if (!parent) continue;
    for (Node* child : parent->Children()) {
      nodes.push_back(child);
      std::ranges::copy(child->Children(), std::back_inserter(nodes));
    }
  }
  return nodes;
}

void EventController::LocateController() {
  Controllers::Add(this);
  for (const Node* node : ControllerNodes())
    if (auto* controller = node->Get<IController>(); controller && node->IsActiveSelf()) controller->LocateController();
}

// A controller that is inactive now is left out for good, as the lists are filled once; one that
// is collected can be switched off and on later.
template <class T>
void EventController::Collect(List<T>& list) const {
  for (const Node* node : ControllerNodes())
    if (auto* controller = node->Get<T>(); controller && controller->IsActive()) list.emplace_back(controller);
}

void EventController::InitFromAwake() {
  Collect(m_Listeners);
  Collect(m_AwakeEvents);
  Collect(m_StartEvents);
  Collect(m_UpdateEvents);
  Collect(m_FixedUpdateEvents);
  Collect(m_LateUpdateEvents);
  Collect(m_PauseAppEvents);
  Collect(m_QuitAppEvents);
  if (ThisDevice().isEditor) Log::SetFilter(Log::Filter::Everything);
  CameraHelper::SetMainCam(Camera::Main());
  Engine::Current().targetFrameRate = 60;
  // All lists are complete by now, so an event raised from one BehaviourAwake can also reach
  // listeners that have not had theirs yet.
  ForEachActive(m_AwakeEvents, [](auto& controller) { controller.BehaviourAwake(); });
}

void EventController::Start() {
  Log::Info("EventController Start");
  RunStatic<HubState>().isCheckInstance = false;
  ForEachActive(m_StartEvents, [](auto& controller) {
    Log::Info("EventController Start {}", TypeName(typeid(controller)));
    controller.BehaviourStart();
  });
}

void EventController::Update() {
  ForEachActive(m_UpdateEvents, [](auto& controller) { controller.BehaviourUpdate(Time::Delta()); });
}
void EventController::FixedUpdate() {
  ForEachActive(m_FixedUpdateEvents, [](auto& controller) { controller.BehaviourFixedUpdate(Time::FixedDelta); });
}
void EventController::LateUpdate() {
  ForEachActive(m_LateUpdateEvents, [](auto& controller) { controller.BehaviourLateUpdate(Time::Delta()); });
}
void EventController::OnApplicationPause(bool isPaused) {
  ForEachActive(m_PauseAppEvents, [&](auto& controller) { controller.BehaviourPauseApp(isPaused); });
}
void EventController::OnApplicationQuit() {
  ForEachActive(m_QuitAppEvents, [](auto& controller) { controller.BehaviourQuitApp(); });
}

}  // namespace Vorn
