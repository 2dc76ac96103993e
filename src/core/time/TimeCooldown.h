#pragma once
#include "core/base/GameBehaviour.h"
#include "core/time/DateTime.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// A label that counts down. Switching it off stops the count; switching it on does not restart it.
class TimeCooldown : public GameBehaviour {
 public:
  bool isRunCooldown = false;
  TimeSpan timeRemaining{};
  Label* txtTime = nullptr;
  Action FinishEvent;

  void StartCooldown(TimeSpan remaining);
  /// Counts to a moment of the clock, so that time in the background counts too.
  void StartCooldownTo(DateTime end);
  /// For a subclass to start the count from its own record.
  virtual void LoadTimeRemaining() {}
  /// Runs every frame after the end, until it stops or restarts the count.
  virtual void EventEndTime();

  void Update() override;
  void OnDisable() override { isRunCooldown = false; }

 protected:
  double m_TimeSec = 0;

 private:
  std::optional<DateTime> m_End;
};

/// Counts down to the end of a week, Sunday 23:59:59, local time.
class TimeWeekly : public TimeCooldown {
 public:
  /// To the coming Sunday's end; today's on a Sunday.
  void SetupCooldownTime();
  /// To the end of a week that began earlier.
  void SetupCooldownTime(DateTime end) { StartCooldownTo(end); }
  void EventEndTime() override;
};

}  // namespace Vorn
