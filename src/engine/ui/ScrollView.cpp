/*
 * Moves a content node behind a clipped window by drag, glide, fling and wheel. Each of these ends
 * in the virtual MoveTo, so a subclass that overrides it sees the whole movement. A glide, a drag
 * and free coasting exclude one another: starting a drag or setting a position kills the glide,
 * and Update leaves the position alone while a glide or drag is under way.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Vorn {
namespace {
constexpr float SpeedKeptPerSecond = 0.08f, RestingSpeed = 10, SpringRate = 14, OverscrollGive = 0.35f, WheelStep = 160;
}

Node& ScrollView::Content() {
  if (!m_Content) {
    GetNode().GetOrAdd<Clip>();
    const Placement leftBand{{}, {}, Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left};
    m_Content = &GetNode().AddChild("Content", m_Axis == 0 ? leftBand : TopBand(0));
  }
  return *m_Content;
}

float ScrollView::MaxPosition() { return std::max(Content().Size()[m_Axis] - ViewLength(), 0.f); }

// Does not clamp, because a drag or fling may carry the position past the ends; SetPosition and
// ScrollTo clamp for themselves.
void ScrollView::MoveTo(float position) {
  Content().position.Edit()[m_Axis] = m_Axis == 0 ? -position : position;
  if (std::exchange(m_Position, position) != position) onScrolled.Emit();
}

void ScrollView::SetPosition(float position) {
  m_Glide.Kill();
  m_Velocity = 0;
  MoveTo(std::clamp(position, 0.f, MaxPosition()));
}

void ScrollView::ScrollTo(float position, float seconds, Ease ease, Action onDone) {
  if (seconds <= 0) {
    SetPosition(position);
    // Without a duration, onDone runs before ScrollTo returns.
    if (onDone) onDone();
    return;
  }
  m_Glide.Kill();
  m_Velocity = 0;
  m_Glide = Tweens::Value(*this, m_Position, std::clamp(position, 0.f, MaxPosition()), seconds,
                          [this](float at) { MoveTo(at); })
                .SetEase(ease)
                .SetUnscaled()
                .OnComplete(std::move(onDone));
}

void ScrollView::Update() {
  const float delta = Time::UnscaledDelta();
  if (delta <= 0 || m_Glide.IsActive()) return;
  if (m_IsDragging) {
    // Blends 40% of the newest speed into the old one: from rest, 10 units in 0.02 s is 500, which
    // gives 200. A finger held still lets the speed fade before release.
    m_Velocity = glm::mix(m_Velocity, (m_Position - std::exchange(m_LastPosition, m_Position)) / delta, 0.4f);
    return;
  }
  const float overscroll = m_Position - std::clamp(m_Position, 0.f, MaxPosition());
  // An exponential decay, so the pull does not depend on the frame rate. At 1/60 s spring is about
  // 0.79, and an overscroll of 100 is pulled back by about 21.
  const float spring = std::exp(-SpringRate * delta);
  m_Velocity *= overscroll != 0 ? spring * spring : std::pow(SpeedKeptPerSecond, delta);
  if (std::abs(m_Velocity) < RestingSpeed) m_Velocity = 0;
  const float pullBack = std::abs(overscroll) < 0.5f ? overscroll : overscroll * (1 - spring);
  if (m_Velocity != 0 || overscroll != 0) MoveTo(m_Position + m_Velocity * delta - pullBack);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  return isDraggable && std::abs(direction[m_Axis]) >= std::abs(direction[1 - m_Axis]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  m_Glide.Kill();
  m_IsDragging = true;
  m_Velocity = 0;
  // Without this the first speed sample would include movement from before the drag.
  m_LastPosition = m_Position;
  onBeginDrag.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = m_Position + (m_Axis == 0 ? -event.delta.x : event.delta.y);
  const bool isPastEnd = wanted < 0 || wanted > MaxPosition();
  // Past an end the content follows 35% of the finger's step: from 0, a wanted -40 becomes -14.
  MoveTo(isPastEnd ? glm::mix(m_Position, wanted, OverscrollGive) : wanted);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  m_IsDragging = false;
  onEndDrag.Emit();
}

bool ScrollView::OnWheel(float notches) {
  if (m_Axis == 0 || !isDraggable) return false;
  SetPosition(m_Position - notches * WheelStep);
  return true;
}

}  // namespace Vorn
