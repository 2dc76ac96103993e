#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Image.h"
#include "liveops/balloon_streak/StreakLadderConfig.h"

namespace Vorn {

/// Adds each reward's picture over its amount, side by side, `size` apart.
void AddRewardRow(Node& parent, const std::vector<Reward>& rewards, float size);

/// Bursts a chest open over the ladder, and pays its content at a tap.
class ClaimBonusRewardPanel : public ScreenBehaviour {
 public:
  void Build();
  void SetupRewardPanel(std::vector<Reward> rewards, Action actionClose, bool showAimChest);
  void ShowingRewardPanel(const RewardByStreak& chest);
  void OnClaimReward();

 private:
  Routine Reveal();

  Image* m_ChestAnim = nullptr;
  Button* m_TapToClaim = nullptr;
  Node *m_TextTapToClaim = nullptr, *m_RewardParent = nullptr;
  std::vector<Reward> m_ListDataReward;
  Action m_ActionClose;
  bool m_CanClaim = false, m_ShowAimChest = true;
};

}  // namespace Vorn
