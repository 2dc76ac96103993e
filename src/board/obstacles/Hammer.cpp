#include "board/obstacles/Hammer.h"

#include "board/InGamePlayGroup.h"
#include "board/look/BoardLook.h"
#include "engine/anim/Rig.h"
#include "engine/tween/Motion.h"

namespace Vorn {
namespace {
/// A toy mallet lying along +z from its grip.
Mesh MalletMesh() {
  const Mesh face = Meshes::Cylinder(0.46f, 0.16f, 16).Painted(BoardLook::Brass);
  return Mesh()
      .Add(Meshes::Cylinder(0.11f, Hammer::Reach).Painted(Hex(0xE0A060)), {}, Euler(90, 0, 0))
      .Add(Meshes::Sphere(0.18f).Painted(BoardLook::Brass))
      .Add(Meshes::Cylinder(0.42f, 1.1f, 16).Painted(Hex(0xF2484B)), {0, -0.55f, Hammer::Reach})
      .Add(face, {0, -0.65f, Hammer::Reach})
      .Add(face, {0, 0.49f, Hammer::Reach});
}

void AddBones(Node& rig) {
  static const SharedMesh mesh = Share(MalletMesh());
  // It comes in from the right, so that the swing is seen from the side.
  constexpr float Slant = -65;
  Node& shoulder = rig.AddChild("Shoulder");
  shoulder.rotation = Euler(0, Slant, 0);
  shoulder.position = Vec3(0, 0.55f, Hammer::Reach) - shoulder.rotation * Vec3(0, 0, Hammer::Reach);
  AddMesh(shoulder, "Arm", mesh, {White, 0.5f}).outlineWidth = 0.04f;
}
}  // namespace

void Hammer::Build() {
  const RigClip swing{
      0.7f,
      {{"Shoulder", Channel::Scale, {{0, 0}, {0.18f, 1, Ease::OutBack}}},
       {"Arm", Channel::TurnX, {{0, -30}, {0.36f, -95}, {SwingSeconds, 0, Ease::InCubic}, {0.7f, -18, Ease::OutQuad}}}},
      {{SwingSeconds, "OnHammerDown"}}};
  Rig& rig = AddRig(*this, "Rig", {}, {AddBones, {{"Swing", swing}}});
  rig.onEvent.Connect(*this, [this](const std::string&) { OnHammerDown(); });
  rig.Play("Swing", false, [this] { ScaleOff(); });
}

void Hammer::OnHammerDown() {
  Node& camera = *InGame()->mainCamera;
  Tweens::Kill(camera, true);
  Tweens::Shake(camera, Tweens::Property::Position, 0.1f, 0.25f);
  Tweens::Punch(camera, Tweens::Property::Rotation, {0, -1, 0}, 0.1f);
}

void Hammer::ScaleOff() {
  Tweens::Scale(*this, 0, 0.25f).OnComplete([this] { DestroyHammer(); });
}

}  // namespace Vorn
