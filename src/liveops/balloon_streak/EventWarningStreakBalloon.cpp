/*
 * Offers the warning only when the ladder is unlocked and there are wins to lose; accepting it
 * resets the count, which is read afresh on enabling.
 */
#include "liveops/balloon_streak/EventWarningStreakBalloon.h"

#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {

bool EventWarningStreakBalloon::IsShow() const { return BalloonStreak().IsUnlock() && BalloonStreak().Count() != 0; }

void EventWarningStreakBalloon::ActionAcceptWarning() { BalloonStreak().ResetCount(); }

void EventWarningStreakBalloon::OnEnable() { m_TextCount->text = std::to_string(BalloonStreak().Count()); }

}  // namespace Vorn
