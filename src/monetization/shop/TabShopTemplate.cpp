/*
 * Builds the shop page and the quick shop around it. TabShop::Build fills a scrolling list with
 * the cards that the configuration names, keeping the pointers that UpdateUI needs later, and puts
 * a striped awning with a title and a gold counter above it. The quick shop sets the same page on
 * a panel with a dimmer and a close button. Build has to run before UpdateUI, which uses the
 * pointers without a test.
 */
#include "core/base/Pool.h"
#include "engine/ui/ScrollView.h"
#include "home/panels/PanelResource.h"
#include "kit/Text.h"
#include "monetization/shop/TabShop.h"

namespace Vorn {
using namespace kit;
namespace {
constexpr float CardWidth = 1000, AwningHeight = 170;

/// The gold counter, which has nowhere to lead from here.
struct ShopGold : PanelGold {
  void Build(const Placement& placement) {
    PanelGold::Build(placement);
    btn->interactable = false;
    m_Plus->SetActive(false);
    // The shift is half of the added width, so the text grows to the right and its left edge stays
    // in place.
    textQuantity->GetNode().sizeDelta.Edit()->x += 40;
    textQuantity->GetNode().position.Edit()->x += 20;
  }
};

void PaintAwning(Painter& painter, const Rect& rect) {
  constexpr int Stripes = 9;
  const float width = rect.Width() / Stripes;
  for (int stripe = 0; stripe < Stripes; ++stripe) {
    const Tone& tone = stripe % 2 == 0 ? Red : Cream;
    // Each disc is centred on the band's min.y edge and the box then covers its inner half,
    // leaving a half-round scallop. A band 1080 wide gives stripes of 120 and discs of radius 60.
    const Vec2 corner = rect.min + Vec2(static_cast<float>(stripe) * width, 0), scallop = corner + Vec2(width / 2, 0);
    painter.Disc(scallop - Vec2(0, 10), width / 2, Night.Alpha(0.25f));
    painter.Disc(scallop, width / 2, tone.bottom.Mix(tone.lip, 0.4f));
    // One unit wider than the stripe, so the next box overlaps it and no seam shows.
    painter.Box({corner, {corner.x + width + 1, rect.max.y}}, {tone.top, tone.bottom});
  }
}

Node& AddList(Node& page, float bottomMargin) {
  Node& list = page.AddChild("Packs", Stretch(0, bottomMargin, 0, AwningHeight)).Add<ScrollView>().Content();
  auto& layout = list.Add<LayoutGroup>(Axis::Vertical, 28);
  layout.fitsContent = true;
  layout.padding = 90;
  return list;
}
}  // namespace

void TabShop::Build(float bottomMargin) {
  const auto& shop = Pool::Get<ShopConfig>();
  GetNode().Place(Stretch());
  GetNode().Add<Image>(Backdrop({Blue.bottom, Blue.top}, {0.5f, 0.9f}));

  m_Layout = &AddList(*this, bottomMargin);
  Node& list = *m_Layout;
  const auto addCards = [&](const ShopConfig::Ids& ids) {
    std::vector<PackUI*> cards;
    for (const std::string& id : ids) cards.push_back(&AddPackCard(list, shop.Pack(id), CardWidth));
    return cards;
  };
  m_Offer = &list.Instantiate<UserSegmentShopUI>(CardWidth);
  m_PacksHaveNoAds = addCards(shop.packsHaveNoAds);
  m_PacksDontHaveNoAds = addCards(shop.packsDontHaveNoAds);
  Node& tiles = list.AddChild("GoldPacks", At({}, {CardWidth, 0}));
  auto& grid = tiles.Add<LayoutGroup>(Axis::Vertical, 23);
  grid.perLine = 3;
  grid.fitsContent = true;
  for (const std::string& id : shop.goldPacks) tiles.Instantiate<PackUI>(shop.Pack(id));
  // UpdateUI never hides bundles, so their pointers are not kept.
  addCards(shop.bundles);

  Node& awning = AddImage(*this, "Awning", TopBand(AwningHeight), PaintAwning);
  Node& sign = AddImage(awning, "Sign", At({0, -22}, {350, 136}), Face(Blue));
  kit::AddText(sign, "Title", Stretch(30, 16, 30, 0), "Shop", Outlined(80));
  awning.Instantiate<ShopGold>(At({-170, -22}, {280, 84}, Anchor::Right));
}

void PopupQuickShop::Build() {
  blackPanel = &AddDimmer(*this);
  mainPanel = &GetNode().AddChild("mainPanel", Stretch());
  m_TabShop = &mainPanel->Instantiate<TabShop>(0);
  btnClose = &AddCloseButton(*mainPanel, {100, -106}, Anchor::TopLeft);
}

}  // namespace Vorn
