#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Object.h"
#include "engine/input/PointerHandlers.h"

/// One pointer and a keyboard. Keys go by name: "A", "1", "Space", "Return", "Backspace", "Escape", "Left Shift".
namespace Vorn::Input {

struct PointerMoved {
  Vec2 pixel;
};
struct PointerPressed {
  Vec2 pixel;
  bool isDown;
  PointerButton button = PointerButton::Left;
};
struct WheelTurned {
  float notches;
};
struct KeyPressed {
  std::string key;
  bool isDown;
};
struct TextTyped {
  std::string text;
};
using Event = std::variant<PointerMoved, PointerPressed, WheelTurned, KeyPressed, TextTyped>;

/// For the host: the next frame will see it.
void Queue(Event event);
/// What this frame saw, in order.
const std::vector<Event>& Events();

Vec2 PointerPixel();
bool IsHeld(PointerButton button = PointerButton::Left);
/// In this frame.
bool WasPressed(PointerButton button = PointerButton::Left);
bool IsKeyHeld(const std::string& key);
bool WasKeyPressed(const std::string& key);

/// A text field takes the keyboard so that shortcuts can stand back. Null lets go.
void SetKeyboardFocus(const Object* owner);
bool HasKeyboardFocus(const Object& owner);
bool IsKeyboardTaken();

// For the engine.
void Dispatch();
/// Lets go of everything held, without a click.
void Cancel();

}  // namespace Vorn::Input
