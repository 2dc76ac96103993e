#pragma once
#include <initializer_list>

#include "core/ui/EventWarning.h"

namespace Vorn {

/// What a popup keeps of its warnings: the head, which always shows first, and the panel showing now.
class EventWarningChain {
 public:
  /// Links the panels after the head, in this order; all but the head wait hidden.
  void Link(EventWarning& head, std::initializer_list<EventWarning*> panels);
  /// Back to the head, for a new show of the popup.
  void ShowHead();
  /// Hides the panel showing and shows the next one with something to lose. False when none is left: the popup acts.
  bool ShowNext();
  EventWarning* Current() const { return m_CurEventWarning.Get(); }

 private:
  Ref<EventWarning> m_EventWarning, m_CurEventWarning;
};

}  // namespace Vorn
