#pragma once
#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Vorn {

/// A clipped window on a longer content node, moved by dragging, flinging and the mouse wheel.
class ScrollView : public HitArea, public IDragHandler {
 public:
  explicit ScrollView(Axis along = Axis::Vertical) : m_Axis(static_cast<int>(along)) {}

  bool isDraggable = true;
  Signal<> onScrolled, onBeginDrag, onEndDrag;

  /// Spans the view across; its length is its owner's to set, or a fitting LayoutGroup's.
  Node& Content();
  /// Distance scrolled from the top or left.
  float Position() const { return m_Position; }
  /// Stops any movement.
  void SetPosition(float position);
  float MaxPosition();
  float NormalizedPosition() { return MaxPosition() > 0 ? m_Position / MaxPosition() : 0; }
  void SetNormalizedPosition(float share) { SetPosition(share * MaxPosition()); }
  void ScrollTo(float position, float seconds, Ease ease = Ease::OutSine, Action onDone = {});
  bool IsDragging() const { return m_IsDragging; }
  float ViewLength() const { return GetNode().Size()[m_Axis]; }

  void Update() override;
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  bool OnWheel(float notches) override;

 protected:
  virtual void MoveTo(float position);

  int m_Axis;
  float m_Velocity = 0;

 private:
  Node* m_Content = nullptr;
  Tween m_Glide;
  float m_Position = 0, m_LastPosition = 0;
  bool m_IsDragging = false;
};

}  // namespace Vorn
