#include "liveops/magic_streak/views/MagicStreakEndGame.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "engine/tween/Tweens.h"
#include "kit/Gauges.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {
using namespace kit;

void MagicStreakEndGame::Build() {
  Node& root = GetNode();
  root.Place(At({0, -14}, {960, 290}));
  root.Add<Image>(Panel(Purple, 56, 16, {Hex(0xD9B8FF), Hex(0xF3E8FF)}));
  Node& plate = AddImage(root, "Plate", At({270, -4}, {460, 84}, Anchor::TopLeft), Face(Purple));
  AddImage(plate, "Ball", At({46, 4}, {76, 76}, Anchor::Left), Emoji("🔮"));
  kit::AddText(plate, "Title", Stretch(86, 12, 20, 4), "Magic Streak", Outlined(48, Purple));
  timeMagicStreak = &TimeMagicStreak::AddTo(AddTimer(root, "timeMagicStreak", {-160, 0}, Anchor::TopRight));
  coefficientsBar = &root.Instantiate<CoefficientsBar>(At({0, -22}, {820, 112}));
}

bool MagicStreakEndGame::isActiveMagicStreak() const { return MagicStreak().IsRaceActive(); }

void MagicStreakEndGame::ActiveMagicStreak(float timeDelayAnim, bool isScreenLose) {
  const std::string id = ADD_MAGIC_STREAK_TWEEN + std::to_string(InstanceId());
  Tweens::Kill(id);
  m_StepBeforeWin = isScreenLose ? std::nullopt : MagicStreak().TakeStepBeforeWin();
  if (m_StepBeforeWin)
    coefficientsBar->SetupWithValue(static_cast<float>(*m_StepBeforeWin - 1));
  else
    coefficientsBar->InitValue();
  // From the clock: a race that ended during the level shows as finished.
  timeMagicStreak->LoadTimeRemaining();
  Tweens::DelayedCall(*this, timeDelayAnim, [this, isScreenLose] { AddRankMagicStreak(isScreenLose); }).SetId(id);
}

void MagicStreakEndGame::AddRankMagicStreak(bool isResetData) {
  const bool isActive = isActiveMagicStreak();
  // A win has scored with the win itself; this shows its score, once.
  const bool hasWinScored = std::exchange(m_StepBeforeWin, std::nullopt).has_value();
  if (isResetData && isActive) {
    MagicStreak().AddRankLevel(MagicStreak().ScoreLevel(true));
    EventController::RaiseEvent(EventList::SAVE_DATA);
  }
  if (isResetData ? isActive : hasWinScored) {
    timeMagicStreak->LoadTimeRemaining();
    coefficientsBar->SetupValue(true);
  }
  // On a win the level has moved on already, so both cases show the strip while the level played is below the
  // Balloon Streak's, whose strip takes this place from there.
  const int level = PlayerData().level, balloonLevel = BalloonStreak().streakLadderConfig.levelUnlock;
  SetActive(isResetData && isActive && IsShowEvent() ? level < balloonLevel : level <= balloonLevel);
}

}  // namespace Vorn
