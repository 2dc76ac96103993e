#pragma once
#include "core/base/Pool.h"
#include "core/events/Controller.h"
#include "engine/scene/Template.h"

namespace Vorn {

/// Flies coins between two points of the 3D scene, and then saves.
class EffectCoinGroup : public GameBehaviour, public IGroup {
 public:
  Template coinPrefab;
  float spawnRadius = 0.8f, timeFly = 0.5f;
  Node *coinMoveFromT = nullptr, *coinMoveToT = nullptr;
  /// Runs when the first coin lands.
  std::function<void(int)> actionAddGold;

  void Build();
  void LocateGroup() override { Pool::Set(this); }
  void ShowEffect(int addNumber, int coinNumber);
  void ShowEffect(int addNumber, int coinNumber, Vec3 posFrom, Vec3 posTo);
  void ShowTest() { ShowEffect(0, 10); }
  std::string TWEEN_ID() const { return "EffectCoin" + std::to_string(InstanceId()); }

 private:
  std::vector<Node*> m_ListCoin;
};

}  // namespace Vorn
