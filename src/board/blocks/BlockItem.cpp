/*
 * Models a cup and queues its motion: slides, pauses and jumps are appended to one shared
 * sequence, so each starts when the one before it ends. The hammer's shrink stands apart, as a
 * tween handed to the caller.
 */
#include "board/blocks/BlockItem.h"

#include "board/look/BoardLook.h"
#include "core/config/GameConst.h"

namespace Vorn {
namespace {
constexpr float JumpHeight = 2, JumpSeconds = 0.3f;

Mesh CupMesh() {
  constexpr int Segments = 12;
  constexpr Color Lip = Hex(0xFFFDF6);
  return Meshes::Lathe({{0.13f, 0}, {0.18f, 0.51f}}, Segments)
      .Add(Meshes::Lathe({{0.194f, 0.5f}, {0.19f, 0.555f}, {0.155f, 0.56f}}, Segments).Painted(Lip))
      .Add(Meshes::Lathe({{0.158f, 0.55f}, {0.1f, 0.585f}, {0, 0.595f}}, Segments))
      .Add(Meshes::Lathe({{0.024f, 0}, {0.024f, 0.22f}, {0, 0.225f}}, 5).Painted(Lip), {0, 0.57f, 0},
           Euler(12, 0, -22));
}
}  // namespace

void BlockItem::Build() {
  static const SharedMesh mesh = Share(CupMesh());
  meshRenderer = &GetNode().Add<MeshRenderer>(mesh, Material{});
}

BlockItem& BlockItem::SetColor(Colors newColor) {
  color = newColor;
  meshRenderer->material = BoardLook::BlockMaterial(color);
  return *this;
}

// A sequence that has finished or been killed is no longer active, so the next move starts a fresh
// one instead of extending a dead one.
Sequence BlockItem::Movement() {
  if (!m_MovementSequence.IsActive()) m_MovementSequence = Sequence(*this);
  return m_MovementSequence;
}

void BlockItem::AddTargetToMovePath(Vec3 target) {
  Movement().Append(Tweens::Move(*this, target, m_TimeMove).SetEase(Ease::Linear).SetId(QueueTweenId()));
}

// The change of scale to 1 is joined to the jump and lasts as long, so onComplete runs once both
// have ended.
void BlockItem::JumpTo(Vec3 target, Action onComplete) {
  Movement()
      .Append(Tweens::Jump(*this, target, JumpHeight, 1, JumpSeconds).SetEase(Ease::Linear).SetId(TweenId()))
      .Join(Tweens::Scale(*this, 1, JumpSeconds).SetEase(Ease::InQuad))
      .AppendCallback(std::move(onComplete));
}

Tween BlockItem::ScaleDownByHammer(float delay) {
  return Tweens::Scale(*this, 0, GameConst::HammerBreakItemDuration).SetEase(Ease::InBack).SetDelay(delay);
}

}  // namespace Vorn
