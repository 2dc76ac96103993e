/*
 * Plays the ladder popup from the controller's win count. Show redraws the steps, scrolls to the
 * milestone reached and, some frames later, either puts the bird in its place or starts
 * ClaimSequence. That sequence records the waiting chest, lets the marks fill and the bird climb,
 * then opens the chest. The close button is locked from Show until the chest opens, and the same
 * flag keeps a reset event from redrawing the steps during the climb.
 */
#include "liveops/balloon_streak/ladder/PopupStreakLadder.h"

#include "core/events/EventRx.h"
#include "core/util/TweenControl.h"
#include "engine/Time.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Canvas.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/balloon_streak/ladder/ItemStreak.h"

namespace Vorn {
namespace {

constexpr float ScrollDelay = 0.2f, SecondsToOpenPerWin = 0.5f;
constexpr int SettleFrames = 4;
/// The bird rises this far over the top step as it climbs there, in world units.
constexpr float TopLift = 1.5f;

const StreakLadderConfig& Ladder() { return BalloonStreak().streakLadderConfig; }
int Wins() { return BalloonStreak().Count(); }
/// Of the last milestone that the wins reach; -1 for none.
int IndexReached() { return Ladder().IndexReached(Wins()); }

}  // namespace

void PopupStreakLadder::Awake() {
  BasePopup::Awake();
  SetEvent(btnClosePopup, [this] { Hide(); });
  m_ClaimPanel->Position = BalloonStreakController::REWARD_POSITION;
  for (int index = 0; index < std::ssize(m_LstItemStreak); ++index) {
    ItemStreak& step = *m_LstItemStreak[index];
    // The span is the distance to the milestone below: with milestones at 3 and 5, the second step
    // gets two marks. The first step asks CountAt for index -1.
    step.Init(Ladder().CountAt(index), Ladder().CountAt(index) - Ladder().CountAt(index - 1),
              [this] { DeactiveAllDetailsChest(); });
    step.SetTree(index % 2);
  }
  onHide.Connect(*this, [this] { DeactiveAllDetailsChest(); });
  OnEvent(*this, BalloonStreakController::RESET_UI_BUTTON_BALLOON, [this] {
    // UpdateData would kill the pops of the marks, so the steps are left alone while the button is
    // locked.
    if (IsShow() && btnClosePopup->interactable)
      for (ItemStreak* step : m_LstItemStreak) step->UpdateData(Wins() >= step->levelStreak);
  });
}

void PopupStreakLadder::Show() {
  // A second call while the popup is up would start the claim sequence again.
  if (IsShow()) return;
  BasePopup::Show();
  m_TimeBalloonStreak->LoadTimeRemaining();
  for (ItemStreak* step : m_LstItemStreak) step->UpdateData(Wins() >= step->levelStreak);
  const int indexCurrent = IndexReached();
  const bool isChestWaiting = BalloonStreak().IsHaveRewardNotCollect();
  ScrollToCurrentWinStreak(isChestWaiting);
  btnClosePopup->interactable = !isChestWaiting;
  // A few frames for the ladder to settle before the bird takes its place.
  Tweens::DelayedCall(GetNode(), SettleFrames * Time::Delta(), [this, isChestWaiting, indexCurrent] {
    if (isChestWaiting) return ClaimSequence(indexCurrent);
    // The bird waits at the next win's step: with milestones at 3 and 5 and 3 wins, that is the
    // first mark of the second step.
    PlaceBirdAt(m_LstItemStreak.at(indexCollectCurrent())->lstProgress.front()->GetNode().WorldPosition().y);
  });
}

void PopupStreakLadder::ClaimSequence(int indexCurrent) {
  ItemStreak& step = *m_LstItemStreak.at(indexCurrent);
  m_AnimTuby->SetWorldPosition(positionMoveBird(false));
  AnimUp();
  // The chest enters the record before the wait, so the record does not depend on the delayed call
  // being reached.
  step.AddRewardChest();
  // Half a second for each mark: a step of three opens its chest after 1.5 seconds.
  TweenControl::DelayCall(GetNode(), static_cast<float>(step.amountStreak) * SecondsToOpenPerWin, [this, &step] {
    step.OpenChest();
    m_AnimTuby->SetWorldPosition(positionMoveBird(false));
    // Comes after the chest and the bird, which still read the finished ladder, and before the
    // button is freed, so that a reset event handled during this call does not redraw the steps.
    if (Wins() >= Ladder().lstLevelHaveReward.back()) BalloonStreak().ResetStreakLadder();
    btnClosePopup->interactable = true;
  });
}

// The scroll view counts the other way: its position is 1 where this value is 0, at the foot.
void PopupStreakLadder::SetScrollbar(float value) { m_Scroll->SetNormalizedPosition(1 - value); }

void PopupStreakLadder::PlaceBirdAt(float y) {
  Vec3 position = m_AnimTuby->WorldPosition();
  position.y = y;
  m_AnimTuby->SetWorldPosition(position);
}

void PopupStreakLadder::ScrollToCurrentWinStreak(bool haveAnim) {
  if (Wins() <= 2) return SetScrollbar(0);
  const int index = IndexReached();
  const float steps = static_cast<float>(Ladder().numTotalStreak());
  // The bar moves by one step's share: with 8 steps and index 1 reached, it goes from 0.125 to
  // 0.25.
  const float from = static_cast<float>(index) / steps, target = static_cast<float>(index + 1) / steps;
  SetScrollbar(haveAnim ? from : target);
  const int reached = Ladder().CountAt(index);
  // Counted in step times: with milestones at 3 and 5, five wins give 5 - 3 + 1 = 3. Milestone 3
  // has a fixed 4.
  const float climb = reached == 3 ? 4 : static_cast<float>(Wins() - Ladder().CountAt(index - 1) + 1);
  m_ScrollTween.Kill();
  m_ScrollTween =
      TweenControl::ValueTo(m_Scroll->GetNode(), [this](float value) { SetScrollbar(value); }, from, target,
                            haveAnim ? climb * Ladder().time1ProgressAnim : 0, {.delay = haveAnim ? ScrollDelay : 0});
}

int PopupStreakLadder::indexCollectCurrent() const {
  const int last = static_cast<int>(m_LstItemStreak.size()) - 1;
  // Searching from the top finds the highest milestone reached, provided the counts rise with the
  // index. With five steps, reaching index 1 gives 2, while reaching index 4 stays at 4.
  for (int index = Ladder().numTotalStreak() - 1; index >= 0; --index)
    if (Wins() >= Ladder().CountAt(index)) return std::min(index + 1, last);
  return 0;
}

Vec3 PopupStreakLadder::positionMoveBird(bool isHaveAnim) const {
  const int step = indexCollectCurrent(), last = static_cast<int>(m_LstItemStreak.size()) - 1;
  // Starts from the bird's own position, so that only the height changes.
  Vec3 position = m_AnimTuby->WorldPosition();
  const std::vector<ProgressStreak*>& marks = m_LstItemStreak.at(std::max(step - 1, 0))->lstProgress;
  if (step < last) {
    position.y = marks.front()->GetNode().WorldPosition().y;
  } else {
    position.y = marks.back()->GetNode().WorldPosition().y;
    if (isHaveAnim) position.y += TopLift * WorldCanvas::UnitsPerWorldUnit;
  }
  return position;
}

void PopupStreakLadder::AnimUp() {
  const int index = IndexReached();
  if (index < 0) return;
  ItemStreak& step = *m_LstItemStreak.at(index);
  // Show has already lit these marks, so they are cleared before they pop in one by one.
  step.UpdateProgress(false, false);
  step.UpdateProgress(true, true);
  const float shortening = indexCollectCurrent() >= std::ssize(m_LstItemStreak) - 1 ? Ladder().time1ProgressAnim : 0;
  // Along the ladder, which scrolls meanwhile: the bird rides in its content, so a point fixed in the world would be
  // left behind.
  const Vec3 target = glm::inverse(m_AnimTuby->Parent()->WorldMatrix()) * glm::vec4(positionMoveBird(true), 1);
  // The floor of zero matters for short steps: one mark with a step time of 0.6 would give 1 - 0.6
  // - 0.6 = -0.2 seconds on the last step.
  TweenControl::MoveLocal(*m_AnimTuby, target, std::max(step.GetTimeDelay() - shortening, 0.f));
}

void PopupStreakLadder::DeactiveAllDetailsChest() {
  for (ItemStreak* step : m_LstItemStreak) step->SetToggleRewardShow(false);
}

}  // namespace Vorn
