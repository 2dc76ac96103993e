#pragma once
#include "core/events/Controller.h"

namespace Vorn {

/// Scaffolding for the editor: a greeting that shows that tweens run, and Space to start the game over.
class TestController : public Controller<TestController>, public IEventUpdate {
 public:
  void BehaviourStart() override;
  void BehaviourUpdate(float deltaTime) override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
};

}  // namespace Vorn
