#pragma once
#include "engine/ui/Graphic.h"

namespace Vorn {

enum class FillMethod {
  Horizontal,  ///< the sprite is drawn narrower, from the left
  Vertical,    ///< the sprite is drawn lower, from the bottom
  Radial,      ///< a pie in the image's colour, clockwise from the top; needs no sprite
};

class Image : public Graphic {
 public:
  explicit Image(Sprite picture = {}) : sprite(std::move(picture)) {}
  void Draw(Painter& painter, const Rect& rect) const override;

  Drawn<Sprite> sprite;
  Drawn<float> fillAmount = 1;
  Drawn<FillMethod> fillMethod = FillMethod::Horizontal;
};

inline Image& AddImage(Node& parent, std::string name, const Placement& placement, Sprite sprite) {
  return parent.AddChild(std::move(name), placement).Add<Image>(std::move(sprite));
}

/// A rounded box.
inline Sprite Solid(Paint paint, float radius = 0) {
  return [=](Painter& painter, const Rect& rect) { painter.Box(rect, paint, radius); };
}

/// As large as fits.
inline Sprite Emoji(std::string emoji) {
  return [emoji = std::move(emoji)](Painter& painter, const Rect& rect) {
    painter.Emoji(emoji, rect.Centre(), std::min(rect.Width(), rect.Height()));
  };
}

}  // namespace Vorn
