#pragma once
#include "engine/base/Math.h"

namespace Vorn {

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
  Vec2 pixel{};
  Vec2 position{}, pressPosition{}, delta{};  ///< on the canvas
  PointerButton button = PointerButton::Left;
};

/// For a component on, or above, an interface graphic or a collider. The nearest node with a handler is told.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  /// A finger is the left button.
  virtual bool Accepts(PointerButton button) const { return button == PointerButton::Left; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The held pointer has left, or a drag has taken it over.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag goes to the nearest handler that wants its direction, and is then no longer a click.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Up is positive. False passes the turn on to the next handler.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace Vorn
