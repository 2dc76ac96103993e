#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// One press of the pointer, from down to up: tells the handlers under it whether it is a click or a drag.
class Gesture {
 public:
  Gesture(Vec2 pixel, PointerButton button);
  void Move(Vec2 pixel);
  void Release(bool mayClick);
  PointerButton Button() const { return m_Event.button; }

  /// The node whose handlers a press at that pixel would reach.
  static Node* TargetAt(Vec2 pixel, PointerButton button = PointerButton::Left);
  static void TurnWheel(Vec2 pixel, float notches);

 private:
  void Tell(void (IPointerHandler::*call)(const PointerEvent&)) const;
  void BeginDrag();

  PointerEvent m_Event;
  Ref<Node> m_Hit, m_Target;
  Ref<IDragHandler> m_Dragged;
  bool m_IsOverTarget = true;
};

}  // namespace Vorn
