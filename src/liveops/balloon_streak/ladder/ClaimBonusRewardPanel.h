#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "core/ui/widgets/RewardUI.h"
#include "core/ui/widgets/SkeletonAnimOT.h"
#include "liveops/balloon_streak/StreakLadderConfig.h"

namespace Vorn {

/// Bursts a chest open over the ladder, and pays its content at a tap.
class ClaimBonusRewardPanel : public ScreenBehaviour {
 public:
  /// The source that the wallet is given for the claim.
  std::string Position;

  void Build();
  void SetupRewardPanel(std::vector<Reward> rewards, Action actionClose, bool showAimChest);
  /// `skinChest` is "Chest_" and the chest model.
  void ShowingRewardPanel(const std::string& skinChest);
  void OnClaimReward();

 private:
  /// One view per reward type, Gold to Hammer, at the index of the type.
  std::vector<RewardUI*> m_ListRewardUI;
  SkeletonAnimOT* m_ChestAnim = nullptr;
  Button* m_TapToClaim = nullptr;
  Node *m_TextTapToClaim = nullptr, *m_RewardParent = nullptr;
  std::vector<Reward> m_ListDataReward;
  Action m_ActionClose;
  bool m_CanClaim = false, m_ShowAimChest = true;
};

}  // namespace Vorn
