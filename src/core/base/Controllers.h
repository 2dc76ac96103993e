#pragma once
#include "engine/base/Ref.h"
#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {

/// The controllers of the event hub, by type.
class Controllers {
 public:
  template <class T>
  static void Add(T* controller) {
    if (!controller) Log::Error("add null controller");
    Entry<T>() = controller;
  }
  /// Null when there is none.
  template <class T>
  static T* Get() {
    return Entry<T>();
  }
  /// Throws when there is none.
  template <class T>
  static T& Require() {
    return *Entry<T>();
  }

 private:
  template <class T>
  struct Slot {
    Ref<T> controller;
  };
  template <class T>
  static Ref<T>& Entry() {
    return RunStatic<Slot<T>>().controller;
  }
};

}  // namespace Vorn
