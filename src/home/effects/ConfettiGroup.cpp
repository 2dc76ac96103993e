/*
 * Builds five particle systems as inactive children, then wakes and plays them half a second apart
 * in a routine. The order of the add calls in Build is the order of the show, and the fifth system
 * starts two seconds after the first. Cannons and rain share the look set in Paper and differ in
 * how they emit.
 */
#include "home/effects/ConfettiGroup.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "kit/Palette.h"

namespace Vorn {
namespace {
constexpr double SecondsApart = 0.5;

ParticleSettings Paper() {
  const Sprite strip = [](Painter& painter, const Rect& rect) {
    painter.Box(Rect::Around(rect.Centre(), rect.Size() * Vec2(1, 0.5f)), White, 2);
  };
  using namespace kit;
  return {.sprites = {strip, strip, Solid(White, Painter::Round)},
          .colors = {Red.top, Gold.bottom, Green.top, Blue.top, Pink.bottom, Teal.bottom},
          .life = {2.2f, 3.2f},
          .size = {22, 40},
          .spin = {-320, 320},
          .gravity = 900,
          .drag = 1.7f,
          .tumbles = true};
}

// The spread is 15 degrees to either side: an aim of 68 covers 53 to 83. The cannons on the right
// mirror those on the left, 180 - 68 = 112 and 180 - 55 = 125.
ParticleSettings Cannon(float aim) {
  ParticleSettings settings = Paper();
  settings.burst = 60;
  settings.speed = {1400, 3600};
  settings.angle = {aim - 15, aim + 15};
  return settings;
}

ParticleSettings Rain() {
  ParticleSettings settings = Paper();
  settings.rate = 36;
  settings.speed = {50, 300};
  // Centred on 270, straight down, with 70 degrees to either side.
  settings.angle = {200, 340};
  return settings;
}
}  // namespace

void ConfettiGroup::Build() {
  GetNode().Place(Stretch());
  const auto add = [this](const char* name, const Placement& placement, ParticleSettings settings) {
    GetNode().AddChild(name, placement).Add<ParticleSystem>(std::move(settings)).GetNode().SetActive(false);
  };
  add("LeftCannon", At({0, -500}, {}, Anchor::Left), Cannon(68));
  add("RightCannon", At({0, -500}, {}, Anchor::Right), Cannon(112));
  add("Rain", TopBand(0, -30), Rain());
  add("HighLeftCannon", At({}, {}, Anchor::Left), Cannon(55));
  add("HighRightCannon", At({}, {}, Anchor::Right), Cannon(125));
}

Routine ConfettiGroup::IEShowConfetti() {
  for (Node* child : GetNode().Children()) {
    auto* system = child->Get<ParticleSystem>();
    // A child without a particle system is passed over and costs no wait.
    if (!system) continue;
    child->SetActive(true);
    system->Play();
    co_await Seconds(SecondsApart);
  }
}

void ConfettiGroup::StopConfetti() {
  // Must come first, or a waiting routine would go on to play the next system after the stop.
  StopAllRoutines();
  for (auto* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Stop();
}

}  // namespace Vorn
