/*
 * Finds what lies under a pixel by asking the canvases from front to back, then the main camera's
 * ray. A disabled event system puts its id into a shared set, and input is on while that set is
 * empty.
 */
#include "engine/input/Raycast.h"

#include <ranges>
#include <set>

#include "engine/Screen.h"
#include "engine/base/RunStatic.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/Canvas.h"

namespace Vorn {
namespace {
struct SwitchedOff {
  std::set<ObjectId> systems;
};
}  // namespace

bool EventSystem::IsOn() { return RunStatic<SwitchedOff>().systems.empty(); }

// Ids in a set make repeated calls harmless, as when a disabled system is then destroyed.
void EventSystem::SetBlocking(bool isBlocking) {
  auto& systems = RunStatic<SwitchedOff>().systems;
  if (isBlocking)
    systems.insert(Id());
  else
    systems.erase(Id());
}

Node* Raycast(Vec2 pixel) {
  const auto canvases = Canvas::BackToFront();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (!EventSystem::IsOn() && !canvas->hasOwnInput) continue;
    if (Node* hit = canvas->HitTest(Screen::ToCanvas(pixel))) return hit;
  }
  const Camera* camera = Camera::Main();
  if (!camera || !EventSystem::IsOn()) return nullptr;
  const BoxCollider* collider = BoxCollider::Cast(camera->RayThrough(pixel));
  return collider ? &collider->GetNode() : nullptr;
}

}  // namespace Vorn
