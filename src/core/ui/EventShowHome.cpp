/*
 * Opens home popups one after another in order of priority. WalkFrom finds the next participant
 * that needs to show and leaves it to that one's OnHide to move the queue on; past the last, the
 * done action runs.
 */
#include "core/ui/EventShowHome.h"

#include <algorithm>

namespace Vorn {

void EventShowHome::InitEventShow(const std::vector<Component*>& components, Action onDoneShowEvent) {
  m_OnDoneShowEvent = std::move(onDoneShowEvent);
  for (Component* component : components) {
    auto* participant = dynamic_cast<IEventShowHome*>(component);
    // A repeated InitEventShow adds newcomers without listing a participant twice.
    if (!participant || std::ranges::count(m_EventShowHome, participant, &Ref<IEventShowHome>::Get) > 0) continue;
    m_EventShowHome.emplace_back(participant);
    participant->OnHideAction = Guard([this, participant] {
      if (m_CurrentEventShowHome == participant) GoNextEvent();
    });
  }
  // Equal priorities keep the order in which they were added.
  std::ranges::stable_sort(m_EventShowHome, {},
                           [](const IEventShowHome* participant) { return participant->Priority(); });
}

void EventShowHome::WalkFrom(std::size_t index) {
  m_CurrentEventShowHome = nullptr;
  for (; index < m_EventShowHome.size(); ++index) {
    IEventShowHome* participant = m_EventShowHome[index];
    if (!participant || !participant->IsNeedShow()) continue;
    // Both are set before OnShow, which may call OnHide at once and so enter WalkFrom again.
    m_CurrentEventShowHome = participant;
    m_CurEventIndex = index;
    return participant->OnShow();
  }
  if (m_OnDoneShowEvent) m_OnDoneShowEvent();
}

}  // namespace Vorn
