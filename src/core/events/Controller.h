#pragma once
#include "core/base/Controllers.h"
#include "core/base/GameBehaviour.h"
#include "core/events/EventList.h"
#include "core/events/EventParam.h"

namespace Vorn {

/// A scene object that registers itself, and its screens, when its scene has loaded.
struct IGroup {
  virtual ~IGroup() = default;
  virtual void LocateGroup() = 0;
};

// What the event hub calls, in the order of the controllers under it.

struct IController {
  virtual ~IController() = default;
  virtual void LocateController() = 0;
};

struct IEventBehaviour {
  virtual ~IEventBehaviour() = default;
  virtual bool IsActive() const = 0;
};
struct IEventListener : virtual IEventBehaviour {
  virtual void OnEventRaise(std::string_view gameEvent, const EventParam& param) = 0;
};
struct IEventAwake : virtual IEventBehaviour {
  virtual void BehaviourAwake() = 0;
};
struct IEventStart : virtual IEventBehaviour {
  virtual void BehaviourStart() = 0;
};
struct IEventUpdate : virtual IEventBehaviour {
  virtual void BehaviourUpdate(float deltaTime) = 0;
};
struct IEventFixedUpdate : virtual IEventBehaviour {
  virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};
struct IEventLateUpdate : virtual IEventBehaviour {
  virtual void BehaviourLateUpdate(float deltaTime) = 0;
};
struct IEventPauseApp : virtual IEventBehaviour {
  virtual void BehaviourPauseApp(bool isPause) = 0;
};
struct IEventQuitApp : virtual IEventBehaviour {
  virtual void BehaviourQuitApp() = 0;
};

/// The usual controller: it registers as Self, takes part while its node is on, and overrides what it needs.
template <class Self, class Base = GameBehaviour>
class Controller : public Base, public IController, public IEventListener, public IEventAwake, public IEventStart {
 public:
  void LocateController() override { Controllers::Add(static_cast<Self*>(this)); }
  bool IsActive() const override { return this->GetNode().IsActiveSelf(); }
  void OnEventRaise(std::string_view, const EventParam&) override {}
  void BehaviourAwake() override {}
  void BehaviourStart() override {}
};

}  // namespace Vorn
