/*
 * Turns the host's queued events into pointer and keyboard state, one batch per Dispatch. Queue
 * only stores an event; Dispatch makes the stored ones the current batch and hands each in order
 * to the State overload for its type, which updates what is held and drives the gesture. The batch
 * stays until the next Dispatch, so the Was... questions search it, while the Is...Held questions
 * read the sets.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/RunStatic.h"
#include "engine/input/Gesture.h"
#include "engine/log/Log.h"

namespace Vorn::Input {
namespace {
struct State {
  std::vector<Event> queued, events;
  Vec2 pixel{};
  std::set<PointerButton> buttons;
  std::set<std::string> keys;
  std::optional<Gesture> gesture;
  ObjectId keyboardFocus;

  void operator()(const PointerMoved& moved) {
    pixel = moved.pixel;
    if (gesture) gesture->Move(pixel);
  }
  void operator()(const PointerPressed& pressed) {
    // A press elsewhere counts as a move first, so a running gesture learns of the new pixel
    // before it is released.
    if (pressed.pixel != pixel) (*this)(PointerMoved{pressed.pixel});
    if (pressed.isDown) {
      buttons.insert(pressed.button);
      // The first button owns the gesture. After left down, right down, left up, right is still
      // held but has no gesture.
      if (!gesture) gesture.emplace(pixel, pressed.button);
    } else {
      buttons.erase(pressed.button);
      // Emptied before the release runs, so a handler that calls Cancel finds no gesture to
      // release twice.
      if (gesture && gesture->Button() == pressed.button) std::exchange(gesture, std::nullopt)->Release(true);
    }
  }
  void operator()(const WheelTurned& wheel) const { Gesture::TurnWheel(pixel, wheel.notches); }
  void operator()(const KeyPressed& pressed) {
    if (pressed.isDown)
      keys.insert(pressed.key);
    else
      keys.erase(pressed.key);
  }
  void operator()(const TextTyped&) const {}
};

template <class T, class Test>
bool AnyEvent(Test test) {
  return std::ranges::any_of(
      Events(), [&](const Event& event) { return std::holds_alternative<T>(event) && test(std::get<T>(event)); });
}
}  // namespace

void Queue(Event event) { RunStatic<State>().queued.push_back(std::move(event)); }
const std::vector<Event>& Events() { return RunStatic<State>().events; }

Vec2 PointerPixel() { return RunStatic<State>().pixel; }
bool IsHeld(PointerButton button) { return RunStatic<State>().buttons.contains(button); }
// True even when the button went down and up within one batch and IsHeld is already false.
bool WasPressed(PointerButton button) {
  return AnyEvent<PointerPressed>([&](const auto& event) { return event.isDown && event.button == button; });
}
bool IsKeyHeld(const std::string& key) { return RunStatic<State>().keys.contains(key); }
bool WasKeyPressed(const std::string& key) {
  return AnyEvent<KeyPressed>([&](const auto& event) { return event.isDown && event.key == key; });
}

void SetKeyboardFocus(const Object* owner) { RunStatic<State>().keyboardFocus = owner ? owner->Id() : ObjectId{}; }
bool HasKeyboardFocus(const Object& owner) { return RunStatic<State>().keyboardFocus == owner.Id(); }
bool IsKeyboardTaken() { return RunStatic<State>().keyboardFocus.IsAlive(); }

void Dispatch() {
  auto& state = RunStatic<State>();
  // What handlers queue during the loop waits for the next Dispatch, so the vector being walked
  // does not grow.
  state.events = std::exchange(state.queued, {});
  for (const Event& event : state.events) LogExceptions([&] { std::visit(state, event); });
}

void Cancel() {
  auto& state = RunStatic<State>();
  state.queued.clear();
  state.buttons.clear();
  state.keys.clear();
  if (state.gesture) LogExceptions([&] { std::exchange(state.gesture, std::nullopt)->Release(false); });
}

}  // namespace Vorn::Input
