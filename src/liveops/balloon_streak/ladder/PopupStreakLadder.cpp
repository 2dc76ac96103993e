#include "liveops/balloon_streak/ladder/PopupStreakLadder.h"

#include "core/events/EventRx.h"
#include "core/player/DataController.h"
#include "engine/tween/Motion.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/balloon_streak/ladder/ItemStreak.h"

namespace Vorn {
namespace {

constexpr float ClimbDelay = 0.2f, SecondsToOpenPerWin = 0.5f;

const StreakLadderConfig& Ladder() { return BalloonStreak().streakLadderConfig; }
int WinsOfStep(int index) { return Ladder().CountAt(index) - Ladder().CountAt(index - 1); }
float ClimbSeconds(int index) { return static_cast<float>(WinsOfStep(index)) * Ladder().time1ProgressAnim; }
int WinsOnLadder() { return std::min(BalloonStreak().Count(), Ladder().lstLevelHaveReward.back()); }

}  // namespace

void PopupStreakLadder::Awake() {
  BasePopup::Awake();
  onHide.Connect(*this, [this] { DeactiveAllDetailsChest(); });
  OnEvent(*this, EventList::RESET_UI_BUTTON_BALLOON, [this] {
    if (IsShow() && btnClose->interactable) Refresh();
  });
}

void PopupStreakLadder::Show() {
  if (IsShow()) return;
  BasePopup::Show();
  m_TimeBalloonStreak->LoadTimeRemaining();
  SetClimbing(false);
  Refresh();
  if (BalloonStreak().IsHaveRewardNotCollect())
    StartRoutine(ClimbAndOpen(Ladder().IndexReached(BalloonStreak().Count())));
}

void PopupStreakLadder::Refresh() {
  for (ItemStreak* step : m_LstItemStreak)
    step->UpdateData(BalloonStreak().Count() >= step->Milestone().StreakMilestone);
  m_AnimTuby->position.y = ItemStreak::HeightOf(WinsOnLadder());
  ScrollToCurrentWinStreak(false);
}

void PopupStreakLadder::SetClimbing(bool isClimbing) { btnClose->interactable = m_BtnTut->interactable = !isClimbing; }

float PopupStreakLadder::ScrollPositionOf(int wins) {
  const float lowest = m_Scroll->MaxPosition();
  return std::clamp(lowest - ItemStreak::HeightOf(wins) + m_Scroll->ViewLength() * 0.4f, 0.f, lowest);
}

void PopupStreakLadder::ScrollToCurrentWinStreak(bool haveAnim) {
  const int index = Ladder().IndexReached(WinsOnLadder());
  const float target = ScrollPositionOf(WinsOnLadder());
  if (!haveAnim || index < 0) return m_Scroll->SetPosition(target);
  m_Scroll->SetPosition(ScrollPositionOf(Ladder().CountAt(index - 1)));
  m_Scroll->ScrollTo(target, ClimbSeconds(index) + ClimbDelay, Ease::Linear);
}

Routine PopupStreakLadder::ClimbAndOpen(int index) {
  ItemStreak& step = *m_LstItemStreak.at(index);
  SetClimbing(true);
  ScrollToCurrentWinStreak(true);
  AnimUp(index);
  step.AddRewardChest(*m_ClaimPanel);
  co_await Seconds(WinsOfStep(index) * SecondsToOpenPerWin);
  OpenChest(step);
  if (&step == m_LstItemStreak.back()) BalloonStreak().ResetStreakLadder();
  Data().SaveData();
  SetClimbing(false);
}

void PopupStreakLadder::AnimUp(int index) {
  m_LstItemStreak.at(index)->UpdateProgress(true, true);
  m_AnimTuby->position.y = ItemStreak::HeightOf(Ladder().CountAt(index - 1));
  Tweens::MoveAxis(*m_AnimTuby, 1, ItemStreak::HeightOf(Ladder().CountAt(index)), ClimbSeconds(index))
      .SetEase(Ease::Linear);
}

void PopupStreakLadder::OpenChest(ItemStreak& step) {
  step.UpdateChest();
  m_ClaimPanel->SetupRewardPanel(step.Milestone().Rewards.listReward, [this] { Refresh(); }, true);
  m_ClaimPanel->ShowingRewardPanel(ChestSkin(step.Milestone().ChestModel));
}

void PopupStreakLadder::DeactiveAllDetailsChest() {
  for (ItemStreak* step : m_LstItemStreak) step->SetToggleRewardShow(false);
}

}  // namespace Vorn
