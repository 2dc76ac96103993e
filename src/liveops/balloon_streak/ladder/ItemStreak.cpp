#include "liveops/balloon_streak/ladder/ItemStreak.h"

#include "engine/tween/Motion.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {
namespace {

/// Each reward's picture over its amount, side by side, `size` apart.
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

float StepSeconds() { return BalloonStreak().streakLadderConfig.time1ProgressAnim; }

void PaintIsland(Painter& painter, const Rect& rect) {
  const auto space = painter.Fit(rect, {360, 180});
  painter.Polygon({{-160, 40}, {-80, -70}, {-20, -55}, {20, -90}, {100, -60}, {160, 40}},
                  {Hex(0xD08A4B), Hex(0x94562B)}, kit::Bronze.edge, 5);
  painter.Line({-148, 52}, {148, 52}, 70, kit::Green.lip);
  painter.Line({-148, 60}, {148, 60}, 48, kit::Green.top);
}

}  // namespace

void ProgressStreak::EnableProgress(bool active, bool haveAnim, float delay) {
  Tweens::Kill(GetNode());
  SetActive(active);
  GetNode().scale = Vec3(haveAnim ? 0 : 1);
  if (haveAnim) Tweens::Scale(*this, 1, StepSeconds()).SetEase(Ease::OutBack).SetDelay(delay);
}

void ItemStreak::Build(int index, Action onActiveDetailsChest) {
  const StreakLadderConfig& config = BalloonStreak().streakLadderConfig;
  m_Milestone = config.listRewardByStreak.at(index);
  m_PreviousCount = config.CountAt(index - 1);
  Node& root = GetNode();
  root.Place(At({0, HeightOf(m_Milestone.StreakMilestone)}, {}, Anchor::Bottom));
  for (int wins = m_PreviousCount; wins < m_Milestone.StreakMilestone; ++wins) {
    const float y = HeightOf(wins) + MarkHeight / 2 - root.position.y;
    Node& slot = AddImage(root, "Slot", At({0, y}, {54, MarkHeight - 10}), Solid(kit::Blue.lip, 16));
    m_LstProgress.push_back(&AddImage(slot, "Mark", Stretch(), Solid({kit::Gold.top, kit::Gold.bottom}, 16))
                                 .GetNode()
                                 .Add<ProgressStreak>());
  }
  m_Stop = &AddImage(root, "Stop", At({}, {128, 128}), {});
  AddLabel(*m_Stop, "txtStreak", Stretch(14, 20, 14, 8), std::to_string(m_Milestone.StreakMilestone),
           kit::Outlined(64));

  const float side = index % 2 == 0 ? 1 : -1;
  m_Glow = &AddImage(root, "Glow", At({side * 270, 60}, {400, 400}), kit::Sunburst(kit::Gold.top)).GetNode();
  AddImage(root, "Island", At({side * 315, -110}, {380, 190}), PaintIsland);
  m_Tree = &AddImage(root, "Tree", At({side * 430, 40}, {170, 170}), {});
  SetTree(index % 2);
  Button& btnChest = root.AddChild("btnChest", At({side * 270, 35}, {200, 190})).Add<Button>();
  m_Chest = &AddImage(btnChest, "Chest", Stretch(), {});
  m_IconDone = &AddImage(btnChest, "iconDone", At({-20, -30}, {64, 64}, Anchor::TopRight), kit::Ticked()).GetNode();

  const std::vector<Reward>& rewards = m_Milestone.Rewards.listReward;
  const Vec2 size{40 + 100 * static_cast<float>(rewards.size()), 180};
  m_DetailReward =
      &AddImage(root, "detailReward", At({-side * (80 + size.x / 2), 0}, size), kit::Card(kit::Cream)).GetNode();
  m_GridReward = &m_DetailReward->AddChild("m_GridReward", At({0, 8}, {}));
  SetToggleRewardShow(false);
  SetEvent(&btnChest, [this, onActiveDetailsChest] {
    const bool wasShown = m_DetailReward->IsActiveSelf();
    if (!wasShown) onActiveDetailsChest();
    SetToggleRewardShow(!wasShown);
  });
}

void ItemStreak::UpdateData(bool finished) {
  m_Stop->sprite = kit::Face(finished ? kit::Green : kit::Blue, 64);
  UpdateReward();
  UpdateChest();
  int wins = m_PreviousCount;
  for (ProgressStreak* mark : m_LstProgress) mark->EnableProgress(++wins <= BalloonStreak().Count(), false);
}

void ItemStreak::UpdateReward() {
  m_GridReward->DestroyChildren();
  AddRewardRow(*m_GridReward, m_Milestone.Rewards.listReward, 100);
}

void ItemStreak::UpdateChest() {
  const bool isOpened = BalloonStreak().isCollectedRewardStreak(m_Milestone.StreakMilestone);
  m_Chest->sprite = m_Milestone.ChestPicture(isOpened);
  m_IconDone->SetActive(isOpened);
  m_Glow->SetActive(!isOpened);
}

void ItemStreak::UpdateProgress(bool active, bool haveAnim) {
  float delay = 0;
  for (ProgressStreak* mark : m_LstProgress) {
    mark->EnableProgress(active, haveAnim, delay);
    delay += StepSeconds();
  }
}

void ItemStreak::AddRewardChest(ClaimBonusRewardPanel& claimPanel) const {
  BalloonStreak().AddLevelStreakCollected(m_Milestone.StreakMilestone);
  claimPanel.SetupRewardPanel(m_Milestone.Rewards.listReward, {}, true);
}

float ItemStreak::GetTimeDelay() const { return static_cast<float>(m_LstProgress.size()) - StepSeconds(); }

}  // namespace Vorn
