#pragma once
#include "core/events/Controller.h"

namespace Vorn {

/// Turns wins into keys. It must hear events after the game controller, which moves the level on.
class MasterPassEventController : public Controller<MasterPassEventController> {
 public:
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
};

}  // namespace Vorn
