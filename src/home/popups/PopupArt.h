#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// The picture that a popup is about, bobbing in front of rays and sparkles. Returns the picture.
Image& AddSpotlight(Node& parent, Vec2 position, float size, Sprite picture);
/// Brown text across a popup's sheet.
Label& AddMessage(Node& panel, float y, std::string text);

}  // namespace Vorn
