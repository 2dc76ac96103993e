/*
 * Supplies the materials, small meshes and ice counter that the board's models share. The three
 * material functions go through Find, which asks the running level first and the configuration
 * otherwise. The mesh functions build a new mesh on each call, so callers that draw one often
 * should keep the result. AddIceNumber and ChipIce belong together: the second finds the particles
 * through the node tree that the first sets up.
 */
#include "board/look/BoardLook.h"

#include "board/InGamePlayGroup.h"
#include "core/config/GameConfig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Palette.h"
#include "kit/Text.h"

namespace Vorn::BoardLook {
namespace {
using Lookup = const Material& (InGamePlayGroup::*)(Colors);

// The pointers to members let one body serve three kinds of material. The colour is the index into
// the configured list; a value past its end, or a negative one, which the cast makes huge, gives
// the stone material.
Material Find(Colors color, Lookup inLevel, std::vector<Material> GameplayConfig::* list) {
  if (InGamePlayGroup* level = GameAccess::InGame()) return (level->*inLevel)(color);
  const GameplayConfig& config = GameAccess::Config().gameplayConfig;
  const auto index = static_cast<std::size_t>(color);
  return index < (config.*list).size() ? (config.*list)[index] : config.StoneMaterial();
}
}  // namespace

Material BlockMaterial(Colors color) {
  return Find(color, &InGamePlayGroup::GetMaterial, &GameplayConfig::blockMaterials);
}
Material BarrierMaterial(Colors color) {
  return Find(color, &InGamePlayGroup::GetBarrierMaterial, &GameplayConfig::barrierMaterials);
}
Material KeyLockMaterial(Colors color) {
  return Find(color, &InGamePlayGroup::GetKeyLockMaterial, &GameplayConfig::keyLockMaterials);
}

// The bevel is half the smaller of radius and height, so a thin brick such as one 0.02 high gets a
// bevel of 0.01 and its top and bottom edges can't cross.
Mesh Brick(Vec3 size, float radius) {
  return Meshes::Slab(Meshes::RoundedRectangle({size.x, size.z}, radius, 2), size.y, std::min(radius, size.y) / 2);
}

Mesh Ring(float radius, float thickness) {
  Meshes::Outline profile;
  // Seven points in steps of 60 degrees, from -90 to 270: the last repeats the first and so closes
  // the tube's hexagonal section.
  for (int step = 0; step <= 6; ++step) profile.push_back(Vec2(radius, 0) + Polar(60.f * step - 90, thickness / 2));
  return Meshes::Lathe(profile, 14);
}

Mesh Glints(float height) {
  const auto streak = [&](Vec2 size) { return Meshes::Flat(Meshes::RoundedRectangle(size, 0), height); };
  const Quat slant = Euler(0, -45, 0);
  return Mesh()
      .Add(streak({0.62f, 0.09f}), {-0.12f, 0, 0.12f}, slant)
      .Add(streak({0.4f, 0.04f}), {0.2f, 0, -0.16f}, slant)
      .Painted(White.Alpha(0.75f));
}

Mesh FloorShadow(const Meshes::Outline& path, float from, float to) {
  // Just above the floor, so that the two surfaces don't flicker through each other.
  constexpr float Height = FloorHeight + 0.01f;
  Mesh mesh = Meshes::Sweep(path, {{to, Height}, {from, Height}}, false);
  // The profile has two points for each point of the path, with `to` first. The even vertices are
  // therefore the far edge, and clearing their alpha makes the fade.
  for (std::size_t i = 0; i < mesh.vertices.size(); i += 2) mesh.vertices[i].color.a = 0;
  return mesh;
}

Label& AddIceNumber(Node& parent, Vec3 position) {
  Node& canvas = parent.AddChild("IceCanvas");
  canvas.position = position;
  canvas.Add<WorldCanvas>();
  // Added before the text, as its sibling under the canvas, which is where ChipIce looks for it.
  canvas.AddChild("Chips", At({}, {70, 50}))
      .Add<ParticleSystem>(ParticleSettings{.sprites = {Solid(White, 3)},
                                            .colors = {White, Ice.color},
                                            .burst = 16,
                                            .life = {0.4f, 0.7f},
                                            .speed = {120, 300},
                                            .size = {10, 22},
                                            .angle = {20, 160},
                                            .spin = {-300, 300},
                                            .gravity = 900});
  return kit::AddText(canvas, "iceNumber", At({}, {100, 90}), "", kit::Outlined(64));
}

void ChipIce(const Label& number) {
  // Works for a label made by AddIceNumber: its parent must be the canvas that also holds the
  // particles. The search takes in inactive nodes, so a hidden particle node is found too.
  number.GetNode().Parent()->GetInChildren<ParticleSystem>(Search::IncludeInactive)->Play();
}

}  // namespace Vorn::BoardLook
