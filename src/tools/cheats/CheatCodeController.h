#pragma once
#include "core/events/Controller.h"

namespace Vorn {

class CheatCode;

/// The game's own console rows and, away from a phone, its key shortcuts.
class CheatCodeController : public Controller<CheatCodeController>, public IEventUpdate {
 public:
  void BehaviourStart() override;
  void BehaviourUpdate(float deltaTime) override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;

 private:
  void AddPlayerRows(CheatCode& console);
  void AddLiveEventRows(CheatCode& console);
};

}  // namespace Vorn
