/*
 * Builds a half-second flash as an animated rig and plays it from a pool. BuildLightEffect is the
 * builder behind the configured template, and PlayLightEffect spawns from that template, so the
 * template must be installed before the first flash.
 */
#include "board/look/LightEffect.h"

#include "core/base/GameAccess.h"
#include "core/config/GameConfig.h"
#include "core/util/ObjectPool.h"
#include "engine/anim/Rig.h"
#include "engine/ui/Canvas.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"

namespace Vorn {

void BuildLightEffect(Node& root) {
  const auto bones = [](Node& rig) {
    AddImage(rig, "Rays", At({}, Vec2(420)), kit::Sunburst(Hex(0xFFF6B0), 10));
    AddImage(rig, "Star", At({}, Vec2(200)), kit::Sparkle());
    AddImage(rig, "Sparkles", At({}, Vec2(340)), kit::Sparkles(kit::Gold.top));
  };
  // The tracks find their images by the names given above, so a renamed image needs its tracks
  // renamed too. The star has shrunk to nothing by 0.4 seconds, while rays and sparkles fade until
  // 0.5.
  const RigClip flash{0.5f,
                      {{"Rays", Channel::Scale, {{0, 0.2f}, {0.25f, 1, Ease::OutCubic}}},
                       {"Rays", Channel::Alpha, {{0.2f, 1}, {0.5f, 0}}},
                       {"Star", Channel::Scale, {{0, 0.3f}, {0.1f, 1.2f}, {0.4f, 0}}},
                       {"Star", Channel::Turn, {{0, 0}, {0.4f, 90}}},
                       {"Sparkles", Channel::Scale, {{0, 0.4f}, {0.5f, 1.2f, Ease::OutCubic}}},
                       {"Sparkles", Channel::Alpha, {{0.3f, 1}, {0.5f, 0}}}}};
  root.Add<WorldCanvas>();
  AddRig(root, "Rig", {}, {bones, {{"animation", flash}}});
}

void PlayLightEffect(Vec3 position, float scale, float pitch) {
  const Template& prefab = GameAccess::Config().gameplayConfig.lightEffPrefab;
  // Asked for on each call, so no caller has to prepare the pool.
  ObjectPool::CreatePool(prefab);
  Node& effect = ObjectPool::Spawn(prefab, nullptr, position, Euler(pitch, 0, 0));
  // Set on each play, as a recycled node may have had another scale. The node returns to the pool
  // when the clip ends, so callers get no handle to it.
  effect.scale = Vec3(scale);
  effect.GetInChildren<Rig>()->Play("animation", false, [&effect] { ObjectPool::Recycle(effect); });
}

}  // namespace Vorn
