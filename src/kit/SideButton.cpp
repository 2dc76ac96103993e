/*
 * Fills a given root with a medal button that has an icon and a tag as its children, so the press
 * effect scales all of them together.
 */
#include "kit/SideButton.h"

#include "kit/Gauges.h"

namespace Vorn::kit {

SideButton AddSideButton(Node& root, std::string name, const Tone& tone, Sprite icon, std::string caption) {
  constexpr Vec2 Size(160);
  root.sizeDelta = Size;
  const Sprite medal =
      Layers({Face(Gold, Painter::Round), Scaled(Pill({tone.top, tone.bottom}, Gold.lip), 0.8f, {0, 0.03f})});
  SideButton parts{&AddSpriteButton(root, std::move(name), At({}, Size), medal)};
  parts.icon = &AddImage(*parts.button, "Icon", At({0, 8}, {104, 104}), std::move(icon));
  parts.caption = &AddTag(*parts.button, "Tag", At({0, -74}, {188, 52}));
  // Written straight into the label, so this caption is not registered as a term.
  parts.caption->text = std::move(caption);
  return parts;
}

}  // namespace Vorn::kit
