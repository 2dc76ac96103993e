/*
 * Shows the race's countdown, or goes straight to the "Finished" state, which also resets the
 * multiplier, when the race is already over; an end tick of 0 starts neither.
 */
#include "liveops/magic_streak/views/TimeMagicStreak.h"

#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {

void TimeMagicStreak::LoadTimeRemaining() {
  if (MagicStreak().IsFinishStreak()) return EventEndTime();
  StartCooldownTo(MagicStreak().TimeEndMagicStreak());
}

void TimeMagicStreak::EventEndTime() {
  txtTime->text = "Finished";
  isRunCooldown = false;
  MagicStreak().ResetCoefficient();
  TimeCooldown::EventEndTime();
}

void TimeMagicStreak::OnEnable() {
  if (MagicStreak().leaderDataSave->tickTimeEndMagicStreak != 0) LoadTimeRemaining();
}

}  // namespace Vorn
