#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"

#include "engine/routine/Waits.h"
#include "engine/tween/Motion.h"
#include "kit/Icons.h"
#include "kit/PopupFrame.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {
namespace {
constexpr float PopSeconds = 0.5f;

void PopIn(Node& node) {
  node.scale = Vec3(0);
  Tweens::Scale(node, 1, PopSeconds).SetEase(Ease::OutBack);
}
}  // namespace

void AddRewardRow(Node& parent, const std::vector<Reward>& rewards, float size) {
  float x = -size * static_cast<float>(std::ssize(rewards) - 1) / 2;
  for (const Reward& reward : rewards) {
    Node& entry = parent.AddChild("Reward", At({x, 0}, Vec2(size)));
    AddImage(entry, "Icon", At({0, size * 0.2f}, Vec2(size * 0.8f)), RewardGoods::IconOf(reward.typeReward));
    AddLabel(entry, "valueReward", At({0, -size * 0.42f}, {size, size * 0.45f}), RewardGoods::Quantity(reward),
             kit::Amount(size * 0.32f));
    x += size;
  }
}

void ClaimBonusRewardPanel::Build() {
  Node& root = GetNode();
  root.Place(Stretch());
  kit::AddDimmer(root);
  AddImage(root, "Rays", At({0, -120}, {1060, 1060}), kit::Layers({kit::Sunburst(kit::Gold.top), kit::Sparkles()}));
  m_ChestAnim = &AddImage(root, "chestAnim", At({0, -120}, {480, 480}), {});
  m_RewardParent = &root.AddChild("rewardParent", At({0, 400}, {}));
  m_TapToClaim = &root.AddChild("tapToClaim", Stretch()).Add<Button>();
  m_TextTapToClaim =
      &AddLabel(*m_TapToClaim, "textTapToClaim", At({0, -620}, {800, 110}), "Tap to claim", kit::Outlined(76))
           .GetNode();
  SetEvent(m_TapToClaim, [this] { OnClaimReward(); });
  SetActive(false);
}

void ClaimBonusRewardPanel::SetupRewardPanel(std::vector<Reward> rewards, Action actionClose, bool showAimChest) {
  m_ListDataReward = std::move(rewards);
  m_ActionClose = std::move(actionClose);
  m_ShowAimChest = showAimChest;
  m_RewardParent->scale = Vec3(m_ListDataReward.size() < 4 ? 1 : 0.8f);
}

void ClaimBonusRewardPanel::ShowingRewardPanel(const RewardByStreak& chest) {
  SetActive(true);
  SetActive(m_TapToClaim, false);
  SetActive(m_ChestAnim, m_ShowAimChest);
  m_ChestAnim->sprite = chest.ChestPicture(true);
  m_RewardParent->DestroyChildren();
  AddRewardRow(*m_RewardParent, m_ListDataReward, 270);
  StartRoutine(Reveal());
}

Routine ClaimBonusRewardPanel::Reveal() {
  PopIn(*m_ChestAnim);
  for (Node* reward : m_RewardParent->Children()) PopIn(*reward);
  co_await Seconds(PopSeconds);
  SetActive(m_TapToClaim, true);
  m_CanClaim = true;
  PopIn(*m_TextTapToClaim);
}

void ClaimBonusRewardPanel::OnClaimReward() {
  if (!std::exchange(m_CanClaim, false)) return;
  BalloonStreak().PayOpenedChests();
  SetActive(false);
  if (m_ActionClose) m_ActionClose();
}

}  // namespace Vorn
