/*
 * Holds the reminder table, checks it as its fields are read, and turns an entry into the text and
 * delay to schedule.
 */
#pragma once
#include "core/config/BaseConfig.h"
#include "core/time/DateTime.h"
#include "core/util/RandomPro.h"

namespace Vorn {

// The order matters: GetTimeSpan uses the value as an index into SecondsIn, so a new unit needs
// its factor at the same position.
enum class NotificationTimeType { Second, Hour, Day };

struct NotificationInfo {
  std::string message;  ///< empty for a random one
  float time = 0;
  NotificationTimeType timeType = NotificationTimeType::Second;

  void Fields(Archive& a) {
    a("message", message);
    a.Required("time", time);
    a.Required("timeType", timeType);
    a.Check(time > 0 && time <= 1e6f, "time", "must be above 0, and at most a million");
  }
};

/// content/NotificationData.json: the reminders, timed from the moment that the player leaves.
struct NotificationData : BaseConfig {
  std::vector<std::string> listMgs;
  std::vector<NotificationInfo> listInfo;

  // Relies on the check in Fields that listMgs has at least one message.
  std::string RandomMessage() const { return RandomUtils::Sample(listMgs); }
  std::string GetMessage(int id) const {
    return listInfo.at(id).message.empty() ? RandomMessage() : listInfo[id].message;
  }
  // A time of 1.5 with Hour gives 1.5 * 3600 = 5400 seconds. An id outside listInfo throws.
  TimeSpan GetTimeSpan(int id) const {
    constexpr double SecondsIn[] = {1, 3600, 86400};
    const NotificationInfo& info = listInfo.at(id);
    return std::chrono::round<TimeSpan>(
        std::chrono::duration<double>(info.time * SecondsIn[static_cast<int>(info.timeType)]));
  }

  void Fields(Archive& a) {
    a("listMgs", listMgs);
    a("listInfo", listInfo);
    a.Check(!listMgs.empty(), "listMgs", "needs at least one message");
  }
};

}  // namespace Vorn
