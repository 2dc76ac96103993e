#pragma once
#include <string>

#include "platform/Clock.h"

namespace Vorn {

/// Reminders that the device shows while the app is away.
class LocalNotifications {
 public:
  enum class Importance { None, Low = 2, Default, High };
  struct Channel {
    std::string id, name, description;
    Importance importance = Importance::Default;
  };
  struct Notification {
    std::string title, text, smallIcon, largeIcon;
    Clock::Instant fireTime;
  };

  virtual ~LocalNotifications() = default;
  virtual void RequestPermission() = 0;
  virtual void RegisterChannel(const Channel& channel) = 0;
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
  /// Those scheduled and those shown.
  virtual void CancelAll() = 0;
};

}  // namespace Vorn
