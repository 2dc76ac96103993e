/*
 * Keeps a clamped value, which dragging or pressing sets from the pointer's place in the slider's
 * rectangle and LateUpdate shows.
 */
#include "engine/ui/Slider.h"

namespace Vorn {

void Slider::SetValue(float value) {
  // Written so that a maxValue below minValue yields minValue.
  value = std::max(minValue, std::min(value, maxValue));
  if (std::exchange(m_Value, value) != value) onValueChanged.Emit(value);
}

void Slider::LateUpdate() {
  if (fill) {
    fill->fillMethod = isVertical ? FillMethod::Vertical : FillMethod::Horizontal;
    fill->fillAmount = NormalizedValue();
  }
  if (handle) handle->anchorMin.Edit()[isVertical] = handle->anchorMax.Edit()[isVertical] = NormalizedValue();
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect rect = GetNode().WorldRect();
  // isVertical serves as the axis index; SetValue clamps a pointer beyond the ends.
  SetValue(glm::mix(minValue, maxValue, ((event.position - rect.min) / rect.Size())[isVertical]));
}

}  // namespace Vorn
