/*
 * Builds tweens for alpha, fill and colour; in the custom ones an outer function reads the
 * starting value and returns the step that applies t.
 */
#pragma once
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// Animations of how something looks. The component owns them.
namespace Vorn::Tweens {

inline Tween Fade(CanvasGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }
inline Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Custom(graphic, seconds, [&graphic, alpha] {
    // Starts from the colour as it is at each step, so changes made meanwhile to red, green and
    // blue survive.
    return [&graphic, alpha, from = graphic.color.a](float t) {
      graphic.color = graphic.color.Get().Alpha(from * (1 - t) + alpha * t);
    };
  });
}
inline Tween FillAmount(Image& image, float amount, float seconds) {
  return Field(image, image.fillAmount, amount, seconds);
}
inline Tween Tint(Graphic& graphic, Color color, float seconds) {
  return Custom(graphic, seconds, [&graphic, color] {
    // Writes the whole colour from the two ends, overwriting changes made meanwhile.
    return [&graphic, color, from = graphic.color](float t) { graphic.color = from.Mix(color, t); };
  });
}

}  // namespace Vorn::Tweens
