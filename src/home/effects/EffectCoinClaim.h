#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// Flies coins into a counter, which counts up as they land. Points are in the space of PointOf.
class EffectCoinClaim : public Component {
 public:
  /// The middle of the screen, where most flights begin.
  static constexpr Vec2 DefaultSpawn{350, -1050};

  /// How far apart in time the coins scatter.
  float allTimeSpawn = 0.3f;

  /// The pool's size caps the coins of one flight.
  void Build(int poolSize = 20);
  /// The flight outlives its counter. A flight under way is first brought to its end.
  void SpawnEffect(Vec2 posSpawn, Ref<Label> txtMainMoney, Vec2 posEnd, int moneyAdd, int endMoney, Action callback);
  static Vec2 PosRandomSpawnRuby(Vec2 pos);
  /// Where any node of the interface lies, as a point to fly from or to.
  Vec2 PointOf(const Node& node) const { return m_EffectCoins->ToLocal(node.WorldPosition()); }

 private:
  Node* m_EffectCoins = nullptr;
  Sequence m_Flight;
};

}  // namespace Vorn
