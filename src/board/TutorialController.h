#pragma once
#include "core/events/Controller.h"
#include "core/events/EventRx.h"

namespace Vorn {

/// The scaffold for a scripted first level: a routine that steps from event to event.
class TutorialController : public Controller<TutorialController> {
 public:
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  /// Replaces an earlier waiter for that event.
  std::shared_ptr<EventYieldWait> WaitForEvent(std::string_view gameEvent);

 private:
  Routine RunTutorial();

  std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;
};

}  // namespace Vorn
