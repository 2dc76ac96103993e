#pragma once
#include "engine/anim/Rig.h"
#include "engine/ui/Button.h"
#include "liveops/balloon_streak/TimeBalloonStreak.h"

namespace Vorn {

class ParticleSystem;

/// An icon that flies into a home button, to show the progress made.
class EffectProgressLiveOps : public GameBehaviour {
 public:
  /// Starts a second from now.
  void DoEffectFuelUpIcon();

 protected:
  void BuildEffect(Sprite icon);

  Node* m_UpIcon = nullptr;
  Label* m_AddItemEffect = nullptr;
  ParticleSystem* m_EffectSpark = nullptr;
};

/// The ladder's button at home, with the count and the time left.
class StreakHomeIcon : public EffectProgressLiveOps {
 public:
  void Build();
  void CheckState();
  void OnClickStreakLadder();
  void Awake() override;
  void Start() override;

 private:
  Label* m_TextNumberBalloon = nullptr;
  Button* m_BtnStreakLadder = nullptr;
  /// The balloon, swaying.
  Rig* m_SkeletonAnim = nullptr;
  Node* m_LockObj = nullptr;
  /// The level that unlocks the ladder, written on the lock.
  Label* m_LevelUnlock = nullptr;
  TimeBalloonStreak* m_TimeBalloonStreak = nullptr;
};

}  // namespace Vorn
