#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Vorn {

/// Presses a button in under the finger. Animate a parent or a child of such a button, not its own scale.
class PressButton : public Component, public IPointerHandler {
 public:
  explicit PressButton(Button& target) : button(target) {}

  Button& button;
  float duration = 0.2f, scaleDown = 0.92f;
  bool activeWithInteractable = false;

  void Awake() override { m_OriginalScale = GetNode().scale; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { Release(); }
  void OnPointerExit(const PointerEvent&) override { Release(); }

 private:
  void Release();
  void ScaleTo(Vec3 scale);

  Vec3 m_OriginalScale{1};
  Tween m_Anim;
  bool m_IsPressed = false;
};

}  // namespace Vorn
