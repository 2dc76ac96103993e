#pragma once
#include "core/time/DateTime.h"
#include "engine/base/Object.h"

namespace Vorn {

/// What every platform's notifier does.
class BaseNotification : public Object {
 public:
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";

  /// From the console: the delay of an extra notification, in seconds; 0 for none.
  int cheatCodeShowNotificationTime = 0;

  static const std::string& GameName();
  virtual void Init();
  virtual void CancelAllNotification();
  virtual void ScheduleNotification(const std::string& title, const std::string& message, TimeSpan timeSpan);
  virtual void RequestAuthorization();
};

/// It asks for the permission in Init.
class AndroidNotification : public BaseNotification {
 public:
  void Init() override;
  void CancelAllNotification() override;
  void ScheduleNotification(const std::string& title, const std::string& message, TimeSpan timeSpan) override;
};

}  // namespace Vorn
