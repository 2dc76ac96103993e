#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Vorn {

enum class FramePoint { AfterUpdate, EndOfFrame };

/// What a started routine, with those that it awaits, is waiting for.
struct RoutineState {
  std::coroutine_handle<> innermost;
  FramePoint resumeAt = FramePoint::AfterUpdate;
  std::function<bool()> isReady;
  bool isStopped = false;
};

/// A coroutine stepped by the frame loop. It may `co_await` the waits of Waits.h and other routines.
/// Write it as a function whose parameters are values: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    auto final_suspend() noexcept {
      struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
      };
      return ReturnToCaller{{}, caller};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    m_Handle.promise().state = caller.promise().state;
    m_Handle.promise().caller = caller;
    return m_Handle;
  }
  void await_resume() const {
    if (m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
  }

 private:
  friend class Routines;
  explicit Routine(Handle handle) : m_Handle(handle) {}
  Handle m_Handle;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

  bool IsRunning() const {
    const auto state = m_State.lock();
    return state && !state->isStopped;
  }
  void Stop() const {
    if (const auto state = m_State.lock()) state->isStopped = true;
  }

 private:
  std::weak_ptr<RoutineState> m_State;
};

}  // namespace Vorn
