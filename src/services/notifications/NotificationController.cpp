/*
 * Decides when reminders become active and schedules them whenever the app is paused or quits. The
 * controller initialises the behaviour at start or after a won level, once the player's level is
 * high enough; the behaviour then works from its table.
 */
#include "services/notifications/NotificationController.h"

#include "core/events/ModuleController.h"
#include "core/player/PlayerSecret.h"
#include "engine/json/Content.h"

namespace Vorn {
namespace {
constexpr const char* TableFile = "NotificationData.json";
}  // namespace

NotificationBehaviour::NotificationBehaviour() {
  // Without the file m_Data stays empty, and RegisterNotification does nothing.
  if (std::filesystem::exists(ThisDevice().resourcesPath / TableFile))
    m_Data = LoadContent<NotificationData>(TableFile);
}

void NotificationBehaviour::Init() {
  m_Notification.Init();
  m_IsInit = true;
}

void NotificationBehaviour::OnApplicationPause(bool isPaused) {
  if (isPaused) RegisterNotification();
}

void NotificationBehaviour::RegisterNotification() {
  const NotificationData* table = Data();
  if (!table || !m_IsInit) return;
  const std::string& title = BaseNotification::GameName();
  // A pause can be followed by a quit, and each schedules the whole table; cancelling first
  // prevents duplicates.
  m_Notification.CancelAllNotification();
  if (const int seconds = m_Notification.cheatCodeShowNotificationTime; seconds != 0)
    m_Notification.ScheduleNotification(title, table->RandomMessage(), std::chrono::seconds(seconds));
  for (int id = 0; id < std::ssize(table->listInfo); ++id)
    m_Notification.ScheduleNotification(title, table->GetMessage(id), table->GetTimeSpan(id));
}

NotificationBehaviour& NotificationController::NotificationBehaviour() {
  // The word class is needed, as the plain name means this method here.
  return *Ref(ModuleController::Module<class NotificationBehaviour>());
}

void NotificationController::BehaviourStart() {
  if (PlayerData().level < m_LevelNoti) return;
  NotificationBehaviour().Init();
  m_IsInitNoti = true;
}

void NotificationController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::LEVEL_WIN) RequestNotification();
}

void NotificationController::RequestNotification() {
  // One level later than BehaviourStart: with m_LevelNoti at 8, this passes from level 9.
  if (PlayerData().level < m_LevelNoti + 1) return;
  if (!m_IsInitNoti) NotificationBehaviour().Init();
  NotificationBehaviour().Notification().RequestAuthorization();
  m_IsInitNoti = true;
}

}  // namespace Vorn
