#include "board/obstacles/KeyLock.h"

#include "board/look/LightEffect.h"
#include "engine/anim/Rig.h"
#include "engine/tween/Motion.h"

namespace Vorn {
namespace {
using namespace BoardLook;

/// Brass, pointing along +z, with a stone in the lock's colour.
Mesh KeyMesh() {
  const Vec3 bow(0, 0, -0.24f);
  return Mesh()
      .Add(Ring(0.17f, 0.11f), bow)
      .Add(Brick({0.11f, 0.09f, 0.56f}, 0.04f), {0, -0.045f, 0.19f})
      .Add(Brick({0.18f, 0.09f, 0.09f}, 0.03f), {0.11f, -0.045f, 0.41f})
      .Add(Brick({0.14f, 0.09f, 0.09f}, 0.03f), {0.09f, -0.045f, 0.26f})
      .Painted(Brass)
      .Add(Meshes::Sphere(0.135f), bow, NoRotation, {1, 0.6f, 1});
}

Mesh LockBodyMesh() {
  const Mesh keyhole =
      Meshes::Flat(Meshes::Circle(0.075f, 10)).Add(Meshes::Flat({{-0.06f, -0.17f}, {0.06f, -0.17f}, {0, 0.05f}}));
  return Mesh()
      .Add(Brick({0.74f, 0.18f, 0.6f}, 0.16f).Painted(Brass))
      .Add(Brick({0.58f, 0.22f, 0.45f}, 0.1f))
      .Add(keyhole.Painted(Ink), {0, 0.23f, 0.04f});
}

void AddOutline(MeshRenderer& renderer) {
  renderer.outlineWidth = 0.035f;
  renderer.outlineColor = Ink;
}
}  // namespace

void KeyObject::Build() {
  static const SharedMesh mesh = Share(KeyMesh());
  m_Renderer = &AddMesh(*this, "Model", mesh, {}, {0, 0.2f, 0});
  AddOutline(*m_Renderer);
  m_RotateAnimation = Tweens::RotateBy(*m_Renderer, {0, 360, 0}, 5).SetEase(Ease::Linear).SetLoops(Forever);
}

void KeyObject::StopRotate() {
  m_RotateAnimation.Kill();
  m_Renderer->GetNode().rotation = NoRotation;
}

void LockObj::Build() {
  static const SharedMesh body = Share(LockBodyMesh()), shackle = Share(Ring(0.21f, 0.11f));
  const auto bones = [this](Node& rig) {
    m_Renderer = &AddMesh(rig, "Body", body);
    AddOutline(*m_Renderer);
    AddOutline(AddMesh(rig, "Shackle", shackle, {Steel, 0.6f}, {0, 0.09f, 0.36f}));
  };
  const RigClip unlock{0.3f,
                       {{"Shackle", Channel::Z, {{0, 0}, {0.15f, 0.16f, Ease::OutBack}}},
                        {"Body", Channel::TurnY, {{0, 0}, {0.1f, 12}, {0.3f, 0}}}}};
  m_Animator = &AddRig(*this, "Rig", {}, {bones, {{"Unlock", unlock}}});
}

void LockObj::Unlock() {
  m_Animator->Play("Unlock");
  // Just above the lock, and brought towards the viewer.
  PlayLightEffect(GetNode().ToWorld({0, 0.3f, 0}) - Vec3(0, 0, 0.75f), 0.3f * GetNode().WorldScale().x, 70);
}

}  // namespace Vorn
