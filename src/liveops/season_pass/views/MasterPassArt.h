#pragma once
#include "engine/ui/Image.h"

/// Pictures that several of the pass's views share.
namespace Vorn::MasterPassArt {

Sprite Key();
/// A padlock on a white disc.
Sprite Lock();
/// Three drinks and some fruit, standing on the rectangle's bottom edge.
Sprite Drinks();
/// A hidden speech bubble that points down. The next press anywhere closes it.
Node& AddTooltip(Node& parent, const Placement& placement);

}  // namespace Vorn::MasterPassArt
