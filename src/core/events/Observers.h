#pragma once
#include <map>
#include <string>
#include <string_view>

#include "core/events/EventParam.h"
#include "engine/base/Object.h"

namespace Vorn {

using CallbackObserverVoid = Action;
using CallbackObserverParam = std::function<void(const EventData&)>;

/// Callbacks by event name, which need no hub. Each ends with its owner; the same lambda of one owner counts once.
class Observers {
 public:
  static void AddObserver(std::string_view eventName, const Object& owner, CallbackObserverVoid callback);
  static void AddObserver(std::string_view eventName, const Object& owner, CallbackObserverParam callback);
  static void RemoveObserver(std::string_view eventName, const Object& owner);
  static void RemoveObserver(std::string_view eventName);
  static void RemoveAllObserver();

  /// Those that take the data, then those that take nothing, each in the order of adding.
  static void Notify(std::string_view eventName, const EventData& data = {});

 private:
  template <class Callback>
  class ObserverSet;
  template <class Callback>
  using ObserverMap = std::map<std::string, ObserverSet<Callback>, std::less<>>;

  /// By event name, for the run.
  static ObserverMap<CallbackObserverParam>& CallbackPara();
  static ObserverMap<CallbackObserverVoid>& CallbackVoid();
};

}  // namespace Vorn
