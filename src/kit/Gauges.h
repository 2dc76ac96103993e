#pragma once
#include "engine/ui/Label.h"
#include "kit/Surfaces.h"

/// Small displays of a number. Each returns the part that changes; its node's parent is the whole.
namespace Vorn::kit {

/// Set `fillAmount` on the result.
Image& AddBar(Node& parent, std::string name, const Placement& placement, const Tone& fill = Gold, Color track = Navy);
/// A count on the corner of something.
Label& AddBadge(Node& parent, std::string name, Vec2 position, Vec2 anchor = Anchor::TopRight, const Tone& tone = Red);
/// A cream pill with an icon over its left end: gold, lives.
Label& AddCounter(Node& parent, std::string name, const Placement& placement, Sprite icon);
/// A navy pill for a caption, with an icon over its left end if one is given.
Label& AddTag(Node& parent, std::string name, const Placement& placement, Sprite icon = {});
/// A tag with an alarm clock.
Label& AddTimer(Node& parent, std::string name, Vec2 position, Vec2 anchor = Anchor::Centre);

}  // namespace Vorn::kit
