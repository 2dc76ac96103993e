/*
 * Keeps the countdown in step with the stored end of the cycle: a zero end tick goes straight to
 * the ladder reset, while CatchUp reloads just when an end is stored.
 */
#include "liveops/balloon_streak/TimeBalloonStreak.h"

#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {

void TimeBalloonStreak::LoadTimeRemaining() {
  if (BalloonStreak().dataSave->tickTimeEndStreakLadder == 0) return EventEndTime();
  StartCooldown(BalloonStreak().TimeEndStreakLadder() - DateTime::Now());
}

void TimeBalloonStreak::EventEndTime() {
  BalloonStreak().ResetStreakLadder();
  LoadTimeRemaining();
  TimeCooldown::EventEndTime();
}

void TimeBalloonStreak::CatchUp() {
  if (BalloonStreak().dataSave->tickTimeEndStreakLadder != 0) LoadTimeRemaining();
}

}  // namespace Vorn
