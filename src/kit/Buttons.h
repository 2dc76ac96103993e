#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/Surfaces.h"

/// Name each button after the field that holds it.
namespace Vorn::kit {

/// Any picture that presses in; add children to taste.
Button& AddSpriteButton(Node& parent, std::string name, const Placement& placement, Sprite sprite);
Button& AddButton(Node& parent, std::string name, const Placement& placement, const Tone& tone, std::string caption);
Button& AddIconButton(Node& parent, std::string name, const Placement& placement, const Tone& tone, Sprite icon,
                      float radius = 0);
/// Round and red, named "btnClose".
Button& AddCloseButton(Node& parent, Vec2 position, Vec2 anchor = Anchor::TopRight);
/// Round and blue, with a question mark.
Button& AddHelpButton(Node& parent, std::string name, Vec2 position, Vec2 anchor = Anchor::TopLeft);

/// The label that AddButton gave it.
Label& CaptionOf(const Button& button);

}  // namespace Vorn::kit
