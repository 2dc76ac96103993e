/*
 * Queues actions under a lock and runs them on the thread that calls Pump.
 */
#include "engine/base/MainThread.h"

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
struct Shared {
  std::shared_ptr<MainThread> dispatcher = std::make_shared<MainThread>();
};
}  // namespace

std::shared_ptr<MainThread> MainThread::Dispatcher() { return RunStatic<Shared>().dispatcher; }

void MainThread::Post(Action action) {
  const std::scoped_lock lock(m_Mutex);
  m_Posted.push_back(std::move(action));
}

void MainThread::Pump() {
  // Swapping the batch out frees the lock before anything runs, so an action may itself call Post;
  // what it posts waits for the next Pump.
  std::vector<Action> actions;
  {
    const std::scoped_lock lock(m_Mutex);
    actions.swap(m_Posted);
  }
  for (const Action& action : actions) LogExceptions(action);
}

}  // namespace Vorn
