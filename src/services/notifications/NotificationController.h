#pragma once
#include "core/events/Controller.h"
#include "services/notifications/AndroidNotification.h"
#include "services/notifications/NotificationData.h"

namespace Vorn {

/// The module that, once it is set up, schedules the reminders afresh whenever the player leaves.
class NotificationBehaviour : public BaseBehaviour {
 public:
  NotificationBehaviour();

  BaseNotification& Notification() { return m_Notification; }
  bool IsInit() const { return m_IsInit; }
  void Init();
  void RegisterNotification();

  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { RegisterNotification(); }

 private:
  std::optional<NotificationData> m_Data;
  AndroidNotification m_Notification;
  bool m_IsInit = false;
};

/// Holds reminders, and the request for permission, back until the player has played for a while.
class NotificationController : public Controller<NotificationController> {
 public:
  static constexpr int LevelNoti = 8;

  void RequestNotification();
  void BehaviourStart() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
};

}  // namespace Vorn
