/*
 * Follows one press of a pointer button from the constructor through Move to Release. The press
 * fixes the node that was hit and, from there upwards, the nearest target that accepts the button;
 * the target hears pointer events until a drag begins. A drag handler is sought from the same hit
 * node, and once found it alone hears Move and Release.
 */
#include "engine/input/Gesture.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/input/Raycast.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
// In canvas units, not pixels.
constexpr float DragThreshold = 20;

template <class T>
std::vector<T*> EnabledOn(const Node& node) {
  std::vector<T*> handlers;
  for (const auto& component : node.Components())
    if (auto* handler = dynamic_cast<T*>(component.get()); handler && component->IsEnabled())
      handlers.push_back(handler);
  return handlers;
}

// Climbs from the hit node itself towards the root; null when nothing accepts the button.
Node* NearestTarget(Node* hit, PointerButton button) {
  for (; hit; hit = hit->Parent())
    if (std::ranges::any_of(EnabledOn<IPointerHandler>(*hit), [&](auto* handler) { return handler->Accepts(button); }))
      break;
  return hit;
}

IDragHandler* NearestDragHandler(const Node* hit, const std::function<bool(IDragHandler&)>& takes) {
  for (; hit; hit = hit->Parent())
    for (IDragHandler* handler : EnabledOn<IDragHandler>(*hit))
      if (takes(*handler)) return handler;
  return nullptr;
}
}  // namespace

Node* Gesture::TargetAt(Vec2 pixel, PointerButton button) { return NearestTarget(Raycast(pixel), button); }

void Gesture::TurnWheel(Vec2 pixel, float notches) {
  // Here the question is the action itself: a handler whose OnWheel returns false passes the
  // notches on to the next one outwards.
  NearestDragHandler(Raycast(pixel), [&](IDragHandler& handler) { return handler.OnWheel(notches); });
}

Gesture::Gesture(Vec2 pixel, PointerButton button)
    : m_Event{pixel, Screen::ToCanvas(pixel), Screen::ToCanvas(pixel), {}, button},
      m_Hit(Raycast(pixel)),
      m_Target(NearestTarget(m_Hit, button)) {
  Tell(&IPointerHandler::OnPointerDown);
}

void Gesture::Tell(void (IPointerHandler::*call)(const PointerEvent&)) const {
  if (!m_Target) return;
  for (IPointerHandler* handler : EnabledOn<IPointerHandler>(*m_Target))
    if (m_Target && handler->Accepts(m_Event.button)) LogExceptions([&] { (handler->*call)(m_Event); });
}

void Gesture::Move(Vec2 pixel) {
  // Taken before the position is updated, as it is the step since the last event.
  m_Event.delta = Screen::ToCanvas(pixel) - m_Event.position;
  m_Event.position += m_Event.delta;
  m_Event.pixel = pixel;

  if (!m_Dragged && Button() == PointerButton::Left &&
      glm::distance(m_Event.position, m_Event.pressPosition) > DragThreshold)
    BeginDrag();
  // The move that begins a drag arrives here too, so OnDrag directly follows OnBeginDrag.
  if (m_Dragged) return m_Dragged->OnDrag(m_Event);
  // Leaving is told once and coming back is not. Release looks for the target afresh, so a pointer
  // that has returned can still click.
  if (m_Target && m_IsOverTarget && TargetAt(pixel, Button()) != m_Target) {
    m_IsOverTarget = false;
    Tell(&IPointerHandler::OnPointerExit);
  }
}

void Gesture::BeginDrag() {
  // Handlers see the whole way since the press and can judge its direction. If none wants it, the
  // next Move asks again.
  m_Dragged = NearestDragHandler(
      m_Hit, [&](IDragHandler& handler) { return handler.WantsDrag(m_Event.position - m_Event.pressPosition); });
  if (!m_Dragged) return;
  // The target is let go before the drag starts, so it gets no click. Its handlers run in between,
  // which is why m_Dragged is tested again.
  Tell(&IPointerHandler::OnPointerExit);
  Tell(&IPointerHandler::OnPointerUp);
  m_Target = nullptr;
  if (m_Dragged) m_Dragged->OnBeginDrag(m_Event);
}

void Gesture::Release(bool mayClick) {
  if (m_Dragged) return m_Dragged->OnEndDrag(m_Event);
  // Decided before OnPointerUp, whose handlers may move or hide the target.
  const bool isClick = mayClick && m_Target && TargetAt(m_Event.pixel, Button()) == m_Target;
  Tell(&IPointerHandler::OnPointerUp);
  if (isClick)
    Tell(&IPointerHandler::OnPointerClick);
  else if (m_IsOverTarget)
    Tell(&IPointerHandler::OnPointerExit);
}

}  // namespace Vorn
