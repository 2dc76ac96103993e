/*
 * Passes each message that the filter lets through to the connected listeners, within the call to
 * Write. Filter, listeners and the writing flag share one State.
 */
#include "engine/log/Log.h"

#include <filesystem>

#include "engine/base/RunStatic.h"
#include "engine/base/Signal.h"

namespace Vorn::Log {
namespace {
struct State {
  Filter filter = Filter::Everything;
  Signal<const LogMessage&> listeners;
  bool isWriting = false;
};
}  // namespace

void Write(LogType type, std::string text, std::source_location where) {
  // The narrower filter drops plain Log messages only, so asserts and exceptions still pass.
  // Whatever a listener writes while being told is dropped, whatever its type.
  auto& state = RunStatic<State>();
  // A listener that logs would never end.
  if (state.isWriting || (type == LogType::Log && state.filter != Filter::Everything)) return;
  const auto file = std::filesystem::path(where.file_name()).filename().string();
  state.isWriting = true;
  state.listeners.Emit({type, std::move(text), fmt::format("{}:{}", file, where.line())});
  state.isWriting = false;
}

void SetFilter(Filter filter) { RunStatic<State>().filter = filter; }
Filter GetFilter() { return RunStatic<State>().filter; }

void Listen(const Object& owner, std::function<void(const LogMessage&)> listener) {
  RunStatic<State>().listeners.Connect(owner, std::move(listener));
}

}  // namespace Vorn::Log
