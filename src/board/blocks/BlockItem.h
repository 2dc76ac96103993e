#pragma once
#include "board/level/BoardEnums.h"
#include "core/base/GameBehaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Motion.h"

namespace Vorn {

/// One cup. Its moves run one after another.
class BlockItem : public GameBehaviour {
 public:
  /// Cups are larger on a conveyor, where the player plans from them.
  static constexpr float QueueScale = 1.32f;

  MeshRenderer* meshRenderer = nullptr;
  Colors color = Colors::Unk;
  Vec3 position{};  ///< its spot in the queue, which it may still be sliding to

  void Build();
  BlockItem& SetColor(Colors newColor);
  void SetTimeMove(float seconds) { m_TimeMove = seconds; }

  void AddTargetToMovePath(Vec3 target);
  void AddPause(float seconds) { Movement().AppendInterval(seconds); }
  void JumpTo(Vec3 target, Action onComplete);
  Tween ScaleDownByHammer(float delay);
  void StopMoving() { m_MovementSequence.Kill(); }

  /// The ids of its jump and of its moves along the queue.
  std::string TweenId() const { return "BlockItem" + std::to_string(InstanceId()); }
  std::string QueueTweenId() const { return "Queue" + std::to_string(InstanceId()); }

 private:
  Sequence Movement();

  Sequence m_MovementSequence;
  float m_TimeMove = 0;
};

}  // namespace Vorn
