#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Object.h"

namespace Vorn {

/// Carries callbacks from other threads to the main one.
class MainThread {
 public:
  /// Call on the main thread. Another thread keeps the result, which stays safe to post to after the run ends.
  static std::shared_ptr<MainThread> Dispatcher();

  /// Safe on any thread.
  void Post(Action action);
  /// Runs what was posted before this call.
  void Pump();

 private:
  std::mutex m_Mutex;
  std::vector<Action> m_Posted;
};

}  // namespace Vorn
