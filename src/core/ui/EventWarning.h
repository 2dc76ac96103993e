#pragma once
#include "core/base/GameBehaviour.h"

namespace Vorn {

/// One panel of the chain of warnings that the confirm and time-up popups walk before a started level is left. The
/// popup's template links the chain and so fixes its order; the head is always shown.
class EventWarning : public GameBehaviour {
 public:
  Ref<EventWarning> m_NextEvent;
  bool m_IsShow = true;

  using GameBehaviour::SetActive;
  void SetActive(bool isActive) override { GetNode().SetActive(isActive); }
  virtual bool IsShow() const { return m_IsShow; }
  /// What confirming past this panel costs the player.
  virtual void ActionAcceptWarning() {}
  EventWarning* NextEvent() const { return m_NextEvent.Get(); }
};

}  // namespace Vorn
