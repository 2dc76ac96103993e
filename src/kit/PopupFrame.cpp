/*
 * Builds a popup from back to front: the dimmer, the panel over it, and on the panel the ribbon
 * with its title and the close button.
 */
#include "kit/PopupFrame.h"

#include "kit/Text.h"

namespace Vorn::kit {

Node& AddDimmer(Node& parent) {
  Node& dimmer = AddImage(parent, "blackPanel", Stretch(-4), Solid(Night.Alpha(0.82f)));
  dimmer.Add<HitArea>();
  return dimmer;
}

PopupFrame AddPopupFrame(Node& parent, const PopupLook& look) {
  // Pointers not named here start as null, which is what `close` stays without a button.
  PopupFrame parts{&AddDimmer(parent)};
  parts.frame = &AddImage(parent, "mainPanel", At({0, look.y}, {PopupFrame::Width, look.height}), Panel(look.tone));
  Node& panel = *(parts.panel = &parts.frame->GetNode());
  // The panel takes touches itself, apart from the dimmer behind it.
  panel.Add<HitArea>();
  parts.ribbon = &AddImage(panel, "Ribbon", At({0, 4}, {580, 148}, Anchor::Top), Ribbon(look.tone));
  parts.title = &kit::AddText(*parts.ribbon, "Title", Stretch(36, 20, 36, 0), look.title, Outlined(72, look.tone));
  if (look.hasCloseButton) parts.close = &AddCloseButton(panel, {-26, -16});
  return parts;
}

}  // namespace Vorn::kit
