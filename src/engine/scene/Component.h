#pragma once
#include <concepts>
#include <string>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace Vorn {

class Node;

/// A piece of behaviour or look on a Node.
class Component : public Object {
 public:
  /// When the node first becomes active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  Node& GetNode() const;
  /// Lets a component stand wherever its node is wanted.
  operator Node&() const { return GetNode(); }

  bool IsEnabled() const { return m_IsEnabled; }
  void SetEnabled(bool isEnabled);
  bool IsActiveAndEnabled() const { return m_IsRunning; }

  /// Runs the routine up to its first wait. It ends when the node is switched off or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class Node;
  friend class Schedule;

  struct Passes {
    bool fixedUpdate = false, update = false, lateUpdate = false;
  };
  /// Which per-frame calls T overrides, so that the rest cost nothing.
  template <class T>
  static constexpr Passes PassesOf() {
    using Inherited = void (Component::*)();
    return {!requires {{&T::FixedUpdate} -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::Update } -> std::same_as<Inherited>;
  }, !requires {
    { &T::LateUpdate } -> std::same_as<Inherited>;
  }
};
}  // namespace Vorn

/// Makes the calls that a change of the node's or its own state is due.
void FollowActivity();

Node* m_Node = nullptr;
Passes m_Passes;
bool m_IsEnabled = true, m_IsAwake = false, m_IsRunning = false, m_IsStarted = false, m_HasRoutines = false;
}
;
}
