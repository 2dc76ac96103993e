#pragma once
#include "engine/base/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Vorn {

/// A value between two ends, shown by a fill and a handle. One that is not interactable is a progress bar.
class Slider : public Control, public IDragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool isVertical = false;
  Image* fill = nullptr;
  Node* handle = nullptr;  ///< its anchor travels the slider
  Signal<float> onValueChanged;

  float Value() const { return m_Value; }
  void SetValue(float value);
  float NormalizedValue() const {
    return maxValue > minValue ? Clamp01((m_Value - minValue) / (maxValue - minValue)) : 0;
  }

  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(Vec2) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 private:
  float m_Value = 0;
};

}  // namespace Vorn
