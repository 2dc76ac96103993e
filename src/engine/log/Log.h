#pragma once
#include <fmt/core.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string>

#include "engine/base/Object.h"

namespace Vorn {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
  LogType type;
  std::string text;
  std::string origin;  ///< the file and line that wrote it
};

/// The engine log. Main thread only.
namespace Log {

/// A format string that remembers where it was written.
template <class... Args>
struct BasicFormat {
  template <class S>
  consteval BasicFormat(const S& format, std::source_location at = std::source_location::current())
      : text(format), where(at) {}
  fmt::format_string<Args...> text;
  std::source_location where;
};
template <class... Args>
using Format = BasicFormat<std::type_identity_t<Args>...>;

void Write(LogType type, std::string text, std::source_location where = std::source_location::current());

template <class... Args>
void Info(Format<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::vformat(format.text, fmt::make_format_args(args...)), format.where);
}
template <class... Args>
void Warning(Format<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::vformat(format.text, fmt::make_format_args(args...)), format.where);
}
template <class... Args>
void Error(Format<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::vformat(format.text, fmt::make_format_args(args...)), format.where);
}

enum class Filter { Everything, WarningsAndErrors };
void SetFilter(Filter filter);
Filter GetFilter();

/// Hears every message that passes the filter, for as long as `owner` and the run last.
void Listen(const Object& owner, std::function<void(const LogMessage&)> listener);

}  // namespace Log

/// Runs a callback. An exception that leaves it is logged, and the frame goes on.
template <class F>
void LogExceptions(F&& callback, std::source_location where = std::source_location::current()) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, error.what(), where);
  }
}

}  // namespace Vorn
