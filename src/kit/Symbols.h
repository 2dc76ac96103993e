#pragma once
#include "engine/ui/Image.h"
#include "kit/Palette.h"

/// White signs, outlined for the surface that they lie on.
namespace Vorn::kit {

Sprite CrossSign(const Tone& surface);
Sprite PlusSign(const Tone& surface);
Sprite TickSign(const Tone& surface);
/// Points right, unless turned anticlockwise.
Sprite ArrowSign(const Tone& surface, float degrees = 0);
Sprite ReplaySign(const Tone& surface);
Sprite GearSign(const Tone& surface);
/// A letter or two, such as "?" and "i".
Sprite LetterSign(std::string letters, const Tone& surface);

}  // namespace Vorn::kit
