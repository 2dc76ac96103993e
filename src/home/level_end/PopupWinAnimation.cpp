/*
 * Runs a timed programme after a win: one second of quiet, three seconds of celebration, then the
 * won popup. Show only arms the programme, Celebrate does the real showing, and Finish hides this
 * popup before it opens the next.
 */
#include "home/level_end/PopupWinAnimation.h"

#include "core/events/EventController.h"
#include "core/ui/UIGroup.h"
#include "home/effects/ConfettiGroup.h"
#include "home/level_end/PopupLevelWin.h"

namespace Vorn {
namespace {
constexpr double WaitSeconds = 1, CelebrationSeconds = 3;
}

void PopupWinAnimation::Show() {
  SetActive(blackPanel, false);
  mainPanel->scale = Vec3(0);
  // Nothing of it is seen yet, but it keeps taps from the finished level's buttons.
  GetNode().SetActive(true);
  // A programme left from an earlier Show would otherwise finish too and open the won popup a
  // second time.
  m_Programme.Kill();
  m_Programme = Sequence(*this);
  // Finish comes 4 seconds after Show, counted in unscaled time, so a changed time scale doesn't
  // stretch it.
  m_Programme.InsertCallback(WaitSeconds, [this] { Celebrate(); })
      .InsertCallback(WaitSeconds + CelebrationSeconds, [this] { Finish(); })
      .SetUnscaled();
}

void PopupWinAnimation::Celebrate() {
  BasePopup::Show();
  SetAnimations(true);
}

void PopupWinAnimation::Finish() {
  Hide();
  UI().ShowPopup<PopupLevelWin>();
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN_AFTER_ANIMATION);
}

void PopupWinAnimation::Hide() {
  BasePopup::Hide();
  if (auto* confetti = Pool::Find<ConfettiGroup>()) confetti->StopConfetti();
}

void PopupWinAnimation::SetAnimations(bool isStart) {
  for (Rig* decor : animationDecors) SetAnimation(*decor, isStart, false);
  SetAnimation(*animationLogo, isStart, true);
}

void PopupWinAnimation::SetAnimation(Rig& view, bool isStart, bool isLogo) {
  // The start clip plays once and its callback comes back here for the looping idle. The logo's
  // clips are capitalised and the decors' aren't, so the names must match those in the rigs.
  if (isStart)
    view.Play(isLogo ? "Start" : "start", false, [&view, isLogo] { SetAnimation(view, false, isLogo); });
  else
    view.Play(isLogo ? "Idle" : "idle", true);
}

}  // namespace Vorn
