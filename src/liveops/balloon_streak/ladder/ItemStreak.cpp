/*
 * Drives one step of the ladder: its marks, its number, its chest and the panel that lists the
 * chest's content. Init must come first, since it sets levelStreak, the key by which Milestone
 * finds the step's rewards. What is drawn comes from the controller's win count and its record of
 * collected chests. To open a chest, AddRewardChest writes the record, and OpenChest later redraws
 * the chest and starts the claim panel.
 */
#include "liveops/balloon_streak/ladder/ItemStreak.h"

#include "core/base/Pool.h"
#include "core/util/TweenControl.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/balloon_streak/ladder/PopupStreakLadder.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {

constexpr int FewRewards = 3, GridColumns = 3;
constexpr float RewardSize = 100;

float StepSeconds() { return BalloonStreak().streakLadderConfig.time1ProgressAnim; }
ClaimBonusRewardPanel& ClaimPanel() { return Pool::Find<PopupStreakLadder>()->ClaimPanel(); }

/// The content panel for so many rewards `gap` apart: one row of up to three, then a second row.
Vec2 RewardPanelSize(int rewards, float gap) {
  // Three rewards 10 apart need 40 + 300 + 20 = 360 by 180; five rewards 20 apart need 40 + 300 +
  // 40 = 380 by 320. The clamp keeps the width of one column for an empty list.
  const auto columns = static_cast<float>(std::clamp(rewards, 1, GridColumns));
  return {40 + RewardSize * columns + gap * (columns - 1), rewards > FewRewards ? 320.f : 180.f};
}

}  // namespace

void ProgressStreak::EnableProgress(bool active, bool haveAnim, float delay) {
  // A pop still running would go on scaling the mark after its state has changed. Since it may
  // stop halfway, the path without animation also sets the scale back to 1.
  TweenControl::KillTweener(*image);
  if (active && haveAnim)
    return void(TweenControl::ScaleFromZero(*image, StepSeconds(), {.easeType = EaseType::OutBack, .delay = delay}));
  image->SetActive(active);
  image->scale = Vec3(1);
}

const RewardByStreak* ItemStreak::Milestone() const {
  return BalloonStreak().streakLadderConfig.GetRewardsByLevelStreak(levelStreak);
}

void ItemStreak::Init(int milestoneCount, int span, Action onShowDetails) {
  levelStreak = milestoneCount;
  amountStreak = span;
  onActiveDetailsChest = std::move(onShowDetails);
  for (int mark = 0; mark < amountStreak; ++mark) {
    Node& slot = prefabProgress.Instantiate(*progressHolder);
    // Marks are placed relative to the step, so they hang below it. For milestone 5 with a span of
    // 2, the step is at 750 and the first mark at 530 + 55 - 750 = -165, the second at -55.
    slot.position.Edit()->y = HeightOf(levelStreak - amountStreak + mark) + MarkHeight / 2 - GetNode().position.y;
    lstProgress.push_back(slot.Get<ProgressStreak>());
  }
  // Needs the marks made above, as it lights those already won.
  UpdateData(BalloonStreak().Count() >= levelStreak);
  SetToggleRewardShow(false);
  SetEvent(btnChest, [this] {
    // Read before the callback, which closes the details of all steps, this one included. Read
    // afterwards, it would be false each time, and a second tap could not close the panel.
    const bool wasShown = detailReward->IsActiveSelf();
    if (!wasShown && onActiveDetailsChest) onActiveDetailsChest();
    SetToggleRewardShow(!wasShown);
  });
  UpdateChest();
}

void ItemStreak::UpdateData(bool finished) {
  objFinished->SetActive(finished);
  objNotFinish->SetActive(!finished);
  for (Label* label : lstTxtStreak) label->text = std::to_string(levelStreak);
  UpdateReward();
  UpdateChest();
  // Mark n stands for win firstWin + n + 1. For milestone 5 with a span of 2 and 4 wins, firstWin
  // is 3: mark 0 is lit (3 < 4), mark 1 is not (4 < 4).
  const int firstWin = levelStreak - amountStreak, count = BalloonStreak().Count();
  for (int mark = 0; mark < std::ssize(lstProgress); ++mark)
    lstProgress[mark]->EnableProgress(firstWin + mark < count, false);
}

void ItemStreak::UpdateChest() {
  iconDone->SetActive(false);
  const RewardByStreak* milestone = Milestone();
  if (!milestone) return;
  const bool isOpened = BalloonStreak().isCollectedRewardStreak(levelStreak);
  m_Chest->sprite = BalloonStreak().streakLadderConfig.ChestPicture(*milestone, isOpened);
  iconDone->SetActive(isOpened);
  m_Glow->SetActive(!isOpened);
}

void ItemStreak::UpdateReward() {
  const RewardByStreak* milestone = Milestone();
  objReward->SetActive(milestone != nullptr);
  if (!milestone) return;
  const std::vector<Reward>& rewards = milestone->Rewards.listReward;
  for (ItemReward* view : m_ItemRewards) {
    const auto reward = std::ranges::find(rewards, view->Kind(), &Reward::typeReward);
    view->GetNode().SetActive(reward != rewards.end());
    if (reward != rewards.end()) view->SetDataReward(reward->rewardAmount);
  }
  const int count = static_cast<int>(rewards.size());
  m_ImgBgReward->sprite = count <= 1 ? m_Reward1 : count <= FewRewards ? m_Reward3 : m_Reward5;
  // Set before the panel is sized below, because the width is worked out from this spacing.
  m_GridReward->spacing = count < 4 ? 10 : 20;
  m_ImgBgReward->GetNode().sizeDelta = RewardPanelSize(count, m_GridReward->spacing);
}

void ItemStreak::UpdateProgress(bool active, bool haveAnim) {
  float delay = 0;
  for (ProgressStreak* mark : lstProgress) {
    mark->EnableProgress(active, haveAnim, delay);
    // Each mark starts one step time after the one beneath it, so the pole fills from the bottom
    // up.
    if (haveAnim) delay += StepSeconds();
  }
}

float ItemStreak::GetTimeDelay() const { return static_cast<float>(lstProgress.size()) - StepSeconds(); }

void ItemStreak::AddRewardChest() {
  const RewardByStreak* milestone = Milestone();
  if (!milestone) return;
  // Recorded ahead of OpenChest, whose UpdateChest picks the chest's picture and the tick from
  // this record.
  BalloonStreak().AddLevelStreakCollected(levelStreak);
  ClaimPanel().SetupRewardPanel(milestone->Rewards.listReward, {}, true);
}

void ItemStreak::OpenChest() {
  const RewardByStreak* milestone = Milestone();
  if (!milestone) return;
  UpdateChest();
  ClaimBonusRewardPanel& panel = ClaimPanel();
  panel.GetNode().SetActive(true);
  // Claiming runs this once more, when the claim is spent: the chest pays once.
  panel.SetupRewardPanel(milestone->Rewards.listReward, Guard([&panel] { panel.OnClaimReward(); }), true);
  panel.ShowingRewardPanel(ChestSkin(milestone->ChestModel));
  // The save is asked for as the reveal starts and does not wait for the tap.
  Services().SaveData();
}

void ItemStreak::SetTree(int treeId) {
  // An id outside the list hides all the trees.
  for (int tree = 0; tree < std::ssize(m_ListTree); ++tree) m_ListTree[tree]->SetActive(tree == treeId);
}

}  // namespace Vorn
