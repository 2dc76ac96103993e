#include "board/ui/OfferLayout.h"

#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn::OfferLayout {

Node& AddSpotlight(Node& parent, float y) {
  return AddImage(parent, "Spotlight", At({0, y}, {640, 480}),
                  kit::Layers({kit::Sunburst(kit::Gold.bottom.Alpha(0.6f)), kit::Sparkles(kit::Gold.bottom)}));
}

Button& AddPriceButton(Node& parent, std::string name, float y, std::string caption, Label*& price) {
  Button& button = kit::AddButton(parent, std::move(name), At({0, y}, {740, 176}), kit::Green, std::move(caption));
  kit::CaptionOf(button).GetNode().Place(Stretch(44, 20, 330, 0));
  Node& pill = AddImage(button, "Price", At({-170, 8}, {280, 100}, Anchor::Right),
                        Solid(kit::Green.edge.Alpha(0.45f), Painter::Round));
  AddImage(pill, "Coin", At({54, 0}, Vec2(76), Anchor::Left), kit::Coin());
  price = &kit::AddText(pill, "textGold", Stretch(98, 0, 20, 0), "", kit::Outlined(62, kit::Green));
  return button;
}

}  // namespace Vorn::OfferLayout
