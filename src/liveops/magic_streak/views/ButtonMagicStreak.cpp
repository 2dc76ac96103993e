/*
 * Draws the home screen's way into the race and keeps its score badge and countdown current.
 * Start, the begin event and the return home all end in InitButtonMagicStreak, which reads the
 * controller's record afresh, hides the button below the unlock level and can begin the first
 * race.
 */
#include "liveops/magic_streak/views/ButtonMagicStreak.h"

#include "core/events/EventRx.h"
#include "core/player/PlayerSecret.h"
#include "kit/Gauges.h"
#include "kit/SideButton.h"
#include "liveops/magic_streak/MagicStreakController.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void ButtonMagicStreak::Build() {
  const kit::SideButton parts = kit::AddSideButton(*this, "m_Button", kit::Purple, Emoji("🔮"), "");
  m_Button = parts.button;
  m_TimeMagic = &TimeMagicStreak::AddTo(*parts.caption);
  m_TxtNumberMagic = &kit::AddBadge(*m_Button, "m_TxtNumberMagic", {-14, -14});
}

void ButtonMagicStreak::Awake() {
  m_Button->onClick.Connect(*this, [] {
    MagicStreak().ShowMagicStreak();
    Services().PushEvent(TrackingEvent::ClickButton("magic_streak"));
  });
  OnEvent(*this, MagicStreakController::BEGIN_MAGIC_STREAK, [this] { InitButtonMagicStreak(); });
}

void ButtonMagicStreak::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::GO_HOME) InitButtonMagicStreak();
}

std::string ButtonMagicStreak::ScoreText(int score) {
  // Whole thousands, cut off and not rounded: 999 stays "999", while 1999 gives "1k".
  return score >= 1000 ? std::to_string(score / 1000) + "k" : std::to_string(score);
}

void ButtonMagicStreak::InitButtonMagicStreak() {
  MagicStreakController& streak = MagicStreak();
  const int unlockLevel = streak.dataConfig.levelUnlockFeature;
  SetActive(PlayerData().level >= unlockLevel);
  if (PlayerData().level < unlockLevel) return;
  // An end time of 0 marks a record in which no race has begun, so coming home again at the unlock
  // level does not restart a running one.
  if (PlayerData().level == unlockLevel && streak.leaderDataSave->tickTimeEndMagicStreak == 0)
    streak.BeginMagicStreak();
  const bool isFinished = streak.IsFinishStreak();
  m_TxtNumberMagic->text = isFinished ? "" : ScoreText(streak.Player().trophy);
  // The label sits inside the badge, so its parent is switched; otherwise an empty badge would
  // stay on a finished race.
  m_TxtNumberMagic->GetNode().Parent()->SetActive(!isFinished);
  m_TimeMagic->LoadTimeRemaining();
}

}  // namespace Vorn
