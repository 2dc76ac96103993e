#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Vorn {

/// A component that may open a popup by itself when the player comes home.
class IEventShowHome {
 public:
  virtual ~IEventShowHome() = default;
  /// The lowest goes first.
  virtual int Priority() const = 0;
  virtual bool IsNeedShow() = 0;
  virtual void OnShow() = 0;
  /// For the participant to call when its popup has closed, or at once if it shows none.
  /// The queue moves on only if this participant is the one that it is waiting for.
  virtual void OnHide() {
    if (OnHideAction) Action{OnHideAction}();
  }

  Action OnHideAction;
};

/// The queue of automatic home popups.
class EventShowHome : public Object {
 public:
  void InitEventShow(const std::vector<Component*>& components, Action onDoneShowEvent);
  void ShowEventGoHome() { WalkFrom(0); }
  void GoNextEvent() { WalkFrom(m_CurEventIndex + 1); }

 private:
  void WalkFrom(std::size_t index);

  std::vector<Ref<IEventShowHome>> m_EventShowHome;
  Ref<IEventShowHome> m_CurrentEventShowHome;
  std::size_t m_CurEventIndex = 0;
  Action m_OnDoneShowEvent;
};

}  // namespace Vorn
