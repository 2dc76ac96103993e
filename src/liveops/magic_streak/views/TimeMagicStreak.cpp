#include "liveops/magic_streak/views/TimeMagicStreak.h"

#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {

void TimeMagicStreak::LoadTimeRemaining() {
  if (MagicStreak().leaderDataSave->tickTimeEndMagicStreak == 0) return EventEndTime();
  StartCooldown(MagicStreak().TimeEndMagicStreak() - DateTime::Now());
}

void TimeMagicStreak::EventEndTime() {
  txtTime->text = "Finished";
  isRunCooldown = false;
  MagicStreak().ResetCoefficient();
  TimeCooldown::EventEndTime();
}

}  // namespace Vorn
