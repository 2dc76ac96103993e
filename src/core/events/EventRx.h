#pragma once
#include <map>
#include <string>

#include "core/events/EventList.h"
#include "core/events/EventParam.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Stream.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// One stream for each event name and payload type. The hub pushes every raised event into those of EventParam.
class EventRx {
 public:
  template <class T = EventParam>
  static Subject<T>& GetEvent(std::string_view name) {
    return RunStatic<Table<T>>()[std::string(name)];
  }

  template <class T>
  static void SendEvent(std::string_view name, const T& value) {
    const auto& table = RunStatic<Table<T>>();
    if (const auto found = table.find(name); found != table.end()) found->second.Push(value);
  }
  static void SendEvent(std::string_view name) { SendEvent(name, std::string()); }

  /// Hears the name's stream of texts.
  static void OnEvent(std::string_view name, const Object& listener, std::function<void(const std::string&)> callback) {
    GetEvent<std::string>(name).Subscribe(listener, std::move(callback));
  }
  static void OnEvent(std::string_view name, const Object& listener, Action callback) {
    OnEvent(name, listener, [callback = std::move(callback)](const std::string&) { callback(); });
  }

 private:
  template <class T>
  using Table = std::map<std::string, Subject<T>, std::less<>>;
};

/// How views hear events. Each subscription ends with its listener. The operators are Stream's own.
inline namespace EventRxExtension {

template <class T = EventParam>
void OnEvent(const Object& listener, std::string_view name,
             std::type_identity_t<std::function<void(const T&)>> callback) {
  EventRx::GetEvent<T>(name).Subscribe(listener, std::move(callback));
}
inline void OnEvent(const Object& listener, std::string_view name, Action callback) {
  OnEvent(listener, name, [callback = std::move(callback)](const EventParam&) { callback(); });
}

template <class T = std::string>
Wait WaitForEvent(const Object& listener, std::string_view name) {
  const auto hasCome = std::make_shared<bool>();
  EventRx::GetEvent<T>(name).Take(1).Subscribe(listener, [hasCome](const T&) { *hasCome = true; });
  return Until([hasCome] { return *hasCome; });
}

template <class T>
Stream<T> TakeUntilDestroy(const Stream<T>& stream, const Object& object) {
  return stream.TakeWhile([id = object.Id()](const T&) { return id.IsAlive(); });
}

template <class T>
Stream<T> TakeUntilDisable(const Stream<T>& stream, Node& node) {
  struct Watcher : Component {
    Subject<bool> disabled;
    void OnDisable() override { disabled.Push(true); }
  };
  return stream.TakeUntil(node.GetOrAdd<Watcher>().disabled);
}

}  // namespace EventRxExtension

/// Holds a routine until its owner clears the flag: `co_await wait.Released();`
struct EventYieldWait {
  bool isKeepWaiting = true;
  Wait Released() const {
    return Until([this] { return !isKeepWaiting; });
  }
};

}  // namespace Vorn
