/*
 * Plays a looping drain of the multiplier bar while the warning is visible, and resets the
 * multiplier once the player accepts. PlayDrain starts the Drain routine, whose tween calls
 * PlayDrain again at 0. A round thus takes 0.4 + 0.8 + 0.5 = 1.7 seconds, the first one without
 * the 0.4.
 */
#include "liveops/magic_streak/EventWarningStreakPelto.h"

#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "liveops/magic_streak/MagicStreakController.h"
#include "liveops/magic_streak/views/CoefficientsBar.h"

namespace Vorn {
namespace {
constexpr float HoldSeconds = 0.8f, DrainSeconds = 0.5f, RestartDelay = 0.4f;
}

bool EventWarningStreakPelto::IsShow() const {
  const MagicStreakController& streak = MagicStreak();
  return streak.IsUnlock() && streak.Coefficient() > 1 && !streak.IsFinishStreak();
}

void EventWarningStreakPelto::ActionAcceptWarning() { MagicStreak().ResetCoefficient(); }

void EventWarningStreakPelto::PlayDrain(float delay) {
  m_Routine.Stop();
  // A hidden panel ends the loop here, and OnEnable starts it again.
  if (GetNode().IsActiveInHierarchy()) m_Routine = StartRoutine(Drain(delay));
}

Routine EventWarningStreakPelto::Drain(float delay) {
  const float value = static_cast<float>(MagicStreak().Coefficient() - 1);
  // Stops the last drain before the wait, so it can't move the bar during the pause.
  m_Tween.Kill();
  co_await Seconds(delay);
  coefficientMagicStreak->SetupWithValue(value);
  co_await Seconds(HoldSeconds);
  coefficientMagicStreak->PlayAnim(1);
  m_Tween = Tweens::Value(*this, value, 0, DrainSeconds, [this](float shown) {
    coefficientMagicStreak->SetupWithValue(shown);
    if (shown <= 0) PlayDrain(RestartDelay);
  });
}

EventWarningStreakPelto& AddMagicStreakWarning(Node& parent, const Placement& placement) {
  return parent.Instantiate<EventWarningStreakPelto>(placement);
}

}  // namespace Vorn
