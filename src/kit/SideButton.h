#pragma once
#include "kit/Buttons.h"

namespace Vorn::kit {

/// A round button of the home page's side columns, with a tag under it.
struct SideButton {
  Button* button;
  Image* icon;
  Label* caption;
};

/// Gives `root` the columns' size of 160 by 160, and fills it.
SideButton AddSideButton(Node& root, std::string name, const Tone& tone, Sprite icon, std::string caption);

}  // namespace Vorn::kit
