#include "services/notifications/NotificationController.h"

#include "core/events/ModuleController.h"
#include "core/player/PlayerSecret.h"
#include "engine/json/Content.h"

namespace Vorn {
namespace {
constexpr const char* TableFile = "NotificationData.json";

NotificationBehaviour& Module() { return *Ref(ModuleController::Module<NotificationBehaviour>()); }
}  // namespace

NotificationBehaviour::NotificationBehaviour() {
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
  if (!m_Data || !m_IsInit) return;
  const std::string& title = BaseNotification::GameName();
  m_Notification.CancelAllNotification();
  if (const int seconds = m_Notification.cheatCodeShowNotificationTime; seconds != 0)
    m_Notification.ScheduleNotification(title, m_Data->RandomMessage(), std::chrono::seconds(seconds));
  for (int id = 0; id < std::ssize(m_Data->listInfo); ++id)
    m_Notification.ScheduleNotification(title, m_Data->GetMessage(id), m_Data->GetTimeSpan(id));
}

void NotificationController::BehaviourStart() {
  if (PlayerData().level >= LevelNoti) Module().Init();
}

void NotificationController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::LEVEL_WIN) RequestNotification();
}

void NotificationController::RequestNotification() {
  if (PlayerData().level <= LevelNoti) return;
  if (!Module().IsInit()) Module().Init();
  Module().Notification().RequestAuthorization();
}

}  // namespace Vorn
