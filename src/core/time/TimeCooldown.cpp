/*
 * Runs a countdown frame by frame, writes it to the label and calls the end event from zero on.
 * The weekly variant works out its own end moment.
 */
#include "core/time/TimeCooldown.h"

#include <climits>

#include "core/text/CurrencyFormat.h"
#include "engine/Time.h"

namespace Vorn {
using namespace std::chrono;

void TimeCooldown::StartCooldown(TimeSpan remaining) {
  m_End.reset();
  timeRemaining = remaining;
  m_TimeSec = TotalSeconds(remaining);
  isRunCooldown = true;
}

void TimeCooldown::StartCooldownTo(DateTime end) {
  StartCooldown(end - DateTime::Now());
  // Set last, because StartCooldown clears m_End.
  m_End = end;
}

void TimeCooldown::Update() {
  if (!isRunCooldown) return;
  m_TimeSec = m_End ? TotalSeconds(*m_End - DateTime::Now()) : m_TimeSec - Time::Delta();
  if (txtTime) txtTime->text = CurrencyFormat::FormatTime(static_cast<int>(std::clamp<double>(m_TimeSec, 0, INT_MAX)));
  if (m_TimeSec <= 0) EventEndTime();
}

void TimeCooldown::EventEndTime() {
  if (FinishEvent) Action{FinishEvent}();
}

void TimeWeekly::SetupCooldownTime() {
  const DateTime now = DateTime::Now();
  // With Sunday as day 0, a Wednesday gives (7 - 3) % 7 = 4 days, and a Sunday gives 0.
  SetupCooldownTime(now.Date() + days((7 - now.DayOfWeek()) % 7) + 24h - 1s);
}

void TimeWeekly::EventEndTime() {
  // Stopped first, so that LoadTimeRemaining can start the count again.
  isRunCooldown = false;
  LoadTimeRemaining();
  TimeCooldown::EventEndTime();
}

}  // namespace Vorn
