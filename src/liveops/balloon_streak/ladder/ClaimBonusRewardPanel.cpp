/*
 * Shows the rewards of an opened chest and takes the tap that claims them. SetupRewardPanel has to
 * run before ShowingRewardPanel, which reads the list and the chest flag stored there. The end of
 * the reveal sets m_CanClaim, and OnClaimReward spends it.
 */
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"

#include "core/util/TweenControl.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {
namespace {
constexpr float PopSeconds = 0.5f;

void PopIn(Node& node) { TweenControl::ScaleFromZero(node, PopSeconds, {.easeType = EaseType::OutBack}); }
}  // namespace

void ClaimBonusRewardPanel::SetupRewardPanel(std::vector<Reward> rewards, Action actionClose, bool showAimChest) {
  m_ListDataReward = std::move(rewards);
  m_ActionClose = std::move(actionClose);
  m_ShowAimChest = showAimChest;
  // Four entries of 270 units span 1080, so from four up the row is drawn at 0.8, which makes 864.
  m_RewardParent->scale = Vec3(m_ListDataReward.size() < 4 ? 1 : 0.8f);
}

void ClaimBonusRewardPanel::ShowingRewardPanel(const std::string& skinChest) {
  SetActive(true);
  for (RewardUI* view : m_ListRewardUI) {
    view->haveData = false;
    SetActive(view, false);
  }
  for (const Reward& reward : m_ListDataReward) {
    const auto type = static_cast<std::size_t>(reward.typeReward);
    if (type >= m_ListRewardUI.size()) continue;  // nothing the chest can hold
    RewardUI& view = *m_ListRewardUI[type];
    view.valueReward->text = RewardGoods::Quantity(reward);
    view.haveData = true;
    SetActive(&view, true);
    // Keeps the view unseen until the delayed call below pops it in.
    view.GetNode().scale = Vec3(0);
  }
  SetActive(m_TapToClaim, false);
  SetActive(m_ChestAnim, m_ShowAimChest);
  if (m_ShowAimChest) m_ChestAnim->SetAnimation(skinChest, "animation", false);
  // A reveal that started before is replaced, so that it cannot offer the claim early.
  Node& tap = m_TapToClaim->GetNode();
  TweenControl::KillDelayCall(tap);
  TweenControl::DelayCall(tap, 0, [this, &tap] {
    for (RewardUI* view : m_ListRewardUI)
      if (view->haveData) PopIn(view->GetNode());
    TweenControl::DelayCall(tap, PopSeconds, [this] {
      SetActive(m_TapToClaim, true);
      m_CanClaim = true;
      PopIn(*m_TextTapToClaim);
    });
  });
}

void ClaimBonusRewardPanel::OnClaimReward() {
  // The flag is cleared before anything else runs, so a close action that calls OnClaimReward
  // again returns here and pays nothing.
  if (!std::exchange(m_CanClaim, false)) return;
  BalloonStreak().PayOpenedChests(Position);
  SetActive(false);
  if (m_ActionClose) m_ActionClose();
}

}  // namespace Vorn
