#pragma once
#include "kit/Buttons.h"

namespace Vorn::kit {

struct PopupLook {
  std::string title;
  Tone tone = Blue;
  float height = 1000;
  float y = 0;  ///< of the panel's centre
  bool hasCloseButton = true;
};

struct PopupFrame {
  static constexpr float Width = 920, ContentWidth = Width - 2 * 70;

  Node* dimmer;
  Node* panel;  ///< content goes here; the ribbon covers its top 90
  Image *frame, *ribbon;
  Label* title;
  Button* close;  ///< null without one
};

/// Darkens and blocks everything behind.
Node& AddDimmer(Node& parent);
PopupFrame AddPopupFrame(Node& parent, const PopupLook& look);

}  // namespace Vorn::kit
