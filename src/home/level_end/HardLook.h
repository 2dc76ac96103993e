#pragma once
#include "core/ui/widgets/UIModeChange.h"
#include "kit/PopupFrame.h"

namespace Vorn {

/// The small red plate that marks a hard level.
Node& AddHardTag(Node& parent, Vec2 position, Vec2 anchor = Anchor::Centre);
/// Lets a popup's frame turn from its usual tone to the hard levels' purple.
UIModeChange& AddHardLook(const kit::PopupFrame& frame, const kit::Tone& usual);

}  // namespace Vorn
