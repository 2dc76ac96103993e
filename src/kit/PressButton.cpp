#include "kit/PressButton.h"

#include "engine/tween/Motion.h"

namespace Vorn {

void PressButton::OnPointerDown(const PointerEvent&) {
  m_IsPressed = button.IsInteractable() || activeWithInteractable;
  if (m_IsPressed) ScaleTo(m_OriginalScale * scaleDown);
}

void PressButton::Release() {
  // Also when the click itself has switched the button off.
  if (std::exchange(m_IsPressed, false)) ScaleTo(m_OriginalScale);
}

void PressButton::ScaleTo(Vec3 scale) {
  m_Anim.Kill();
  m_Anim = Tweens::Scale(*this, scale, duration).SetUnscaled();
}

}  // namespace Vorn
