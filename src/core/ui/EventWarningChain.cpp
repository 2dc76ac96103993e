/*
 * Steps through linked warning panels. ShowNext passes over those whose IsShow is false: with a
 * head, A and B, where A is not to show, B follows the head.
 */
#include "core/ui/EventWarningChain.h"

namespace Vorn {

void EventWarningChain::Link(EventWarning& head, std::initializer_list<EventWarning*> panels) {
  m_EventWarning = &head;
  EventWarning* last = &head;
  for (EventWarning* panel : panels) {
    last->m_NextEvent = panel;
    panel->SetActive(false);
    last = panel;
  }
}

void EventWarningChain::ShowHead() {
  // ShowNext leaves the last panel in sight, so it may still be on from the previous walk.
  if (EventWarning* shown = Current()) shown->SetActive(false);
  m_CurEventWarning = m_EventWarning;
  m_CurEventWarning->SetActive(true);
}

bool EventWarningChain::ShowNext() {
  EventWarning* current = Current();
  // A lone panel stays in sight while the popup closes.
  if (!current || !current->NextEvent()) return false;
  current->SetActive(false);
  EventWarning* next = current->NextEvent();
  while (next && !next->IsShow()) next = next->NextEvent();
  // Null when the rest were all skipped; another ShowNext then returns false too.
  m_CurEventWarning = next;
  if (next) next->SetActive(true);
  return next != nullptr;
}

}  // namespace Vorn
