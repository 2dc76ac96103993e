#include "tools/cheats/TestController.h"

#include "core/events/SceneController.h"
#include "core/player/DataController.h"
#include "core/ui/UIGroup.h"
#include "core/util/TweenControl.h"
#include "engine/input/Input.h"

namespace Vorn {

void TestController::BehaviourStart() {
  Log::Info("textHello");
  Label& greeting = *UI().textHello;
  greeting.text = "Hello, editor";
  Tweens::MoveAxis(greeting, 1, greeting.GetNode().position.y - 200, 2).SetLoops(Forever, LoopType::Yoyo);
}

void TestController::BehaviourUpdate(float) {
  if (Input::IsKeyboardTaken() || !Input::WasKeyPressed("Space")) return;
  Log::Info("Reload Scene");
  Data().SaveData();
  TweenControl::KillAll();
  // What outlives a scene goes too: its controllers would otherwise tick on with no interface.
  Scenes::UnloadAll();
  Scenes::Load(SceneName::Loader, LoadMode::Single);
}

void TestController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::NONE) Log::Info("event none");
}

}  // namespace Vorn
