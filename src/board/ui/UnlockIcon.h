#pragma once
#include "engine/draw/Painter.h"

namespace Vorn {

/// The picture of the board feature of that name; any other text is drawn as an emoji.
Sprite UnlockIcon(const std::string& name);

}  // namespace Vorn
