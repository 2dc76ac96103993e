#pragma once
#include <deque>

#include "engine/base/RunStatic.h"
#include "engine/json/Archive.h"
#include "engine/log/Log.h"

namespace Vorn {

/// One log message.
struct Logs {
  std::string condition, stackTrace;
  LogType type = LogType::Log;
  std::string dateTime;

  void Fields(Archive& a) {
    a("condition", condition);
    a("stackTrace", stackTrace);
    a("type", type);
    a("dateTime", dateTime);
  }
};

/// The run's latest log messages, for the support log.
namespace SaveLog {

inline constexpr std::size_t Capacity = 1000;
inline std::deque<Logs>& GetLog() { return RunStatic<std::deque<Logs>>(); }
inline void AddLog(Logs log) {
  if (GetLog().size() == Capacity) GetLog().pop_front();
  GetLog().push_back(std::move(log));
}

}  // namespace SaveLog
}  // namespace Vorn
