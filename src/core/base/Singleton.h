#pragma once
#include <mutex>

#include "core/base/GameBehaviour.h"

namespace Vorn {

/// A component of which the run has one: found in the scenes, or else created. Main thread only.
template <class T>
class Singleton : public GameBehaviour {
 public:
  Singleton() { RunStatic<State>().isQuitting = false; }

  /// Null once the instance has been destroyed, which means that the app is quitting.
  static T* Instance() {
    // Recursive: the new instance's own wake-up may ask for it.
    const std::scoped_lock guard(_lock);
    auto& state = RunStatic<State>();
    if (state.isQuitting || state.instance) return state.instance;
    state.instance = Scenes::FindFirst<T>(Search::IncludeInactive);
    if (!state.instance) {
      Scenes::Persistent().Instantiate("(singleton) " + std::string(FullTypeName<T>()),
                                       [&](Node& node) { state.instance = &node.Add<T>(); });
    }
    return state.instance;
  }

  void OnDestroy() override {
    auto& state = RunStatic<State>();
    if (!state.instance || state.instance.Get() == this) state = {.isQuitting = true};
  }

 private:
  struct State {
    Ref<T> instance;
    bool isQuitting = false;
  };
  /// So that two callers never make two.
  static inline std::recursive_mutex _lock;
};

}  // namespace Vorn
