/*
 * Builds buttons out of nodes, sprites and labels. AddSpriteButton makes the image node that
 * carries both the Button and its press effect, and the other builders call it with a sprite of
 * their own.
 */
#include "kit/Buttons.h"

#include "kit/PressButton.h"
#include "kit/Symbols.h"
#include "kit/Text.h"

namespace Vorn::kit {
namespace {
constexpr Vec2 RoundButtonSize(108);
}

Button& AddSpriteButton(Node& parent, std::string name, const Placement& placement, Sprite sprite) {
  Node& node = AddImage(parent, std::move(name), placement, std::move(sprite));
  auto& button = node.Add<Button>();
  node.Add<PressButton>(button);
  return button;
}

Button& AddButton(Node& parent, std::string name, const Placement& placement, const Tone& tone, std::string caption) {
  Button& button = AddSpriteButton(parent, std::move(name), placement, Face(tone));
  // Margins and text size follow the placement's own height, so it has to be a real height and not
  // a stretch. At 150 the text is 63 with side margins of 36; from 200 up it stays at 84.
  const float height = placement.sizeDelta.y;
  kit::AddText(button, "Caption", Stretch(0.24f * height, 0.12f * height, 0.24f * height, 0), std::move(caption),
               Outlined(std::clamp(0.42f * height, 34.f, 84.f), tone));
  return button;
}

Button& AddIconButton(Node& parent, std::string name, const Placement& placement, const Tone& tone, Sprite icon,
                      float radius) {
  // The lip takes a tenth of the height off the face's bottom, so the icon sits slightly above the
  // middle.
  return AddSpriteButton(parent, std::move(name), placement,
                         Layers({Face(tone, radius), Scaled(std::move(icon), 0.58f, {0, 0.045f})}));
}

Button& AddCloseButton(Node& parent, Vec2 position, Vec2 anchor) {
  return AddIconButton(parent, "btnClose", At(position, RoundButtonSize, anchor), Red, CrossSign(Red), Painter::Round);
}

Button& AddHelpButton(Node& parent, std::string name, Vec2 position, Vec2 anchor) {
  return AddIconButton(parent, std::move(name), At(position, RoundButtonSize, anchor), Blue, LetterSign("?", Blue),
                       Painter::Round);
}

// Finds the caption by type, even while hidden, so the button needs a label below it.
Label& CaptionOf(const Button& button) { return *Ref(button.GetNode().GetInChildren<Label>(Search::IncludeInactive)); }

}  // namespace Vorn::kit
