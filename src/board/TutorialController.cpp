/*
 * Runs a two-step routine when a new game starts at a level below 2, each step parked on a waiter
 * that its event releases. An event raised before its step is waiting finds no waiter and is not
 * remembered.
 */
#include "board/TutorialController.h"

#include "core/player/PlayerSecret.h"

namespace Vorn {

void TutorialController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::NEW_GAME && PlayerData().level < 2) {
    StopAllRoutines();
    StartRoutine(RunTutorial());
  }
  if (const auto waiter = m_DictYieldWait.find(gameEvent); waiter != m_DictYieldWait.end()) {
    waiter->second->isKeepWaiting = false;
    m_DictYieldWait.erase(waiter);
  }
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(std::string_view gameEvent) {
  return m_DictYieldWait[std::string(gameEvent)] = std::make_shared<EventYieldWait>();
}

Routine TutorialController::RunTutorial() {
  for (const auto step : {EventList::GamePlay::GAME_EVENT_1, EventList::GamePlay::GAME_EVENT_2}) {
    const auto waiter = WaitForEvent(step);
    co_await waiter->Released();
  }
}

}  // namespace Vorn
