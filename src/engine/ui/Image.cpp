#include "engine/ui/Image.h"

namespace Vorn {

void Image::Draw(Painter& painter, const Rect& rect) const {
  const float amount = Clamp01(fillAmount);
  // Sprites may spill a little, with shadows and the like; beyond that they are not worth running.
  if (amount == 0 || !painter.IsVisible(rect.Inset(-std::max(rect.Width(), rect.Height()) / 2))) return;
  if (fillMethod == FillMethod::Radial)
    return painter.Pie(rect.Centre(), std::min(rect.Width(), rect.Height()) / 2, 90, 90 - 360 * amount, White);
  if (sprite)
    sprite(painter, {rect.min, rect.At(fillMethod == FillMethod::Horizontal ? Vec2(amount, 1) : Vec2(1, amount))});
}

}  // namespace Vorn
