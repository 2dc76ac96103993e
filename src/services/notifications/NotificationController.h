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
  /// The table of reminders; null when the build has none.
  const NotificationData* Data() const { return m_Data ? &*m_Data : nullptr; }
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
  /// The one under the module root.
  static class NotificationBehaviour& NotificationBehaviour();

  void RequestNotification();
  void BehaviourStart() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;

 private:
  int m_LevelNoti = 8;  ///< the first level with reminders
  bool m_IsInitNoti = false;
};

}  // namespace Vorn
