#include "core/time/PeriodController.h"

#include "core/events/EventController.h"

namespace Vorn {

void PeriodController::Add(const Object& owner, Period period) { m_Periods.push_back({owner.Id(), std::move(period)}); }

bool PeriodController::SettleEnded() {
  std::erase_if(m_Periods, [](const Entry& entry) { return !entry.owner.IsAlive(); });
  bool isSettled = false;
  for (const Entry& entry : std::vector(m_Periods))
    if (entry.owner.IsAlive() && entry.period.isOver()) {
      entry.period.settle();
      isSettled = true;
    }
  return isSettled;
}

void PeriodController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  // Ahead of everything that counts the win, which hears it later in the order of the controllers.
  if (gameEvent == EventList::GamePlay::LEVEL_WIN) SettleEnded();
}

void PeriodController::BehaviourPauseApp(bool isPause) {
  if (!isPause && SettleEnded()) EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Vorn
