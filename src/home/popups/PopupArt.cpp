/*
 * Builds two pieces that popups share: a moving picture on a glow, and a wrapped message.
 */
#include "home/popups/PopupArt.h"

#include "engine/tween/Motion.h"
#include "kit/Icons.h"
#include "kit/PopupFrame.h"
#include "kit/Text.h"

namespace Vorn {

Image& AddSpotlight(Node& parent, Vec2 position, float size, Sprite picture) {
  Node& glow = AddImage(parent, "Spotlight", At(position, Vec2(2.1f * size)),
                        kit::Layers({kit::Sunburst(kit::Gold.bottom), kit::Sparkles(kit::Gold.bottom)}));
  // The first sibling place puts the glow behind what the parent already holds.
  glow.SetSiblingIndex(0);
  Image& image = AddImage(glow, "Picture", At({0, -7}, Vec2(size)), std::move(picture));
  // The picture starts at -7 and the tween takes it to 7 and back without end, so the movement is
  // centred on the glow.
  Tweens::MoveAxis(image, 1, 7, 1.1f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
  return image;
}

Label& AddMessage(Node& panel, float y, std::string text) {
  return kit::AddText(panel, "Message", At({0, y}, {kit::PopupFrame::ContentWidth, 130}), std::move(text),
                      kit::Ink(46).Wrapped());
}

}  // namespace Vorn
