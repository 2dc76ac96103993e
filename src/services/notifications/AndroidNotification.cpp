/*
 * Sends local notifications through the host's platform service. The base class only logs and adds
 * a console command; each Android override calls it first and then does the platform work. Init
 * has to run before ScheduleNotification, because it registers the channel that Send names.
 */
#include "services/notifications/AndroidNotification.h"

#include "core/events/ModuleController.h"
#include "engine/Host.h"
#include "engine/log/Log.h"
#include "platform/Notifications.h"
#include "tools/console/CheatCode.h"

namespace Vorn {

const std::string& BaseNotification::GameName() { return ThisDevice().appName; }

void BaseNotification::Init() {
  Log::Warning("Notification: Init");
  // Only stores the delay. Entering 10 adds a notification ten seconds after the next scheduling.
  ModuleController::cheatCode().AddCheatCodeButtonWithInput(
      "Send Test Notification", Guard([this](CheatCodeParam& row) { cheatCodeShowNotificationTime = row.Number(0); }),
      {{"10", "Second"}});
}

void BaseNotification::CancelAllNotification() { Log::Info("Notification: CancelAllNotification"); }
void BaseNotification::ScheduleNotification(const std::string&, const std::string&, TimeSpan) {
  Log::Info("Notification: ScheduleNotification");
}
// AndroidNotification does not override this, so there it only logs.
void BaseNotification::RequestAuthorization() { Log::Info("Notification: RequestAuthorization"); }

void AndroidNotification::Init() {
  BaseNotification::Init();
  Host().notifications->RequestPermission();
  // Clears what an earlier session left pending, so old reminders do not fire during play.
  Host().notifications->CancelAll();
  Host().notifications->RegisterChannel({NOTIFICATION_CHANNEL_ID, GameName() + " Notification Channel",
                                         "Generic Notification Channel", LocalNotifications::Importance::High});
}

void AndroidNotification::CancelAllNotification() {
  BaseNotification::CancelAllNotification();
  Host().notifications->CancelAll();
}

void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                               TimeSpan timeSpan) {
  BaseNotification::ScheduleNotification(title, message, timeSpan);
  // Turns the delay into an absolute UTC time, rounded to the clock's own tick.
  const auto fireTime = Host().clock->UtcNow() + std::chrono::round<Clock::Instant::duration>(timeSpan);
  Host().notifications->Send({title, message, "small_icon", "large_icon", fireTime}, NOTIFICATION_CHANNEL_ID);
}

}  // namespace Vorn
