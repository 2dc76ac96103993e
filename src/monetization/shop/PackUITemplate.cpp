/*
 * Builds the looks of the pack views: a small gold tile, a wide card and a bare buy button. All
 * three go through BuildBuyButton, which also stores the configuration that pricing, purchase and
 * celebration read later. AddPackCard picks the class of a wide card, and with it how a delivery
 * is celebrated.
 */
#include "kit/Buttons.h"
#include "kit/Text.h"
#include "monetization/shop/PackGoods.h"
#include "monetization/shop/PackUI.h"

namespace Vorn {
using namespace kit;
namespace {
constexpr Color RayColor = Gold.bottom.Alpha(0.45f);

void AddBadge(Node& parent, const std::string& text, Vec2 position, Vec2 anchor) {
  if (text.empty()) return;
  Node& badge = AddImage(parent, "Badge", At(position, {210, 54}, anchor), Pill({Red.top, Red.bottom}, White));
  kit::AddText(badge, "Text", Stretch(18, 4, 18, 4), text, Outlined(30, Red));
}
}  // namespace

// A new kind of view must call this from its build step: without it m_Config stays blank, and the
// button and price label stay null. "Buy" stands in until SetLocalizePrice finds a price.
void PackUI::BuildBuyButton(const PackConfig& config, const Placement& placement) {
  m_Config = config;
  GetNode().name = config.packName;
  m_BtnBuy = &AddButton(*this, "m_BtnBuy", placement, Green, "Buy");
  m_TxtPrice = &CaptionOf(*m_BtnBuy);
}

void PackUI::Build(const PackConfig& config) {
  GetNode().Place(At({}, {318, 320}));
  GetNode().Add<Image>(Card(Cream, 40));
  AddImage(*this, "Rays", At({0, 50}, {220, 220}), Sunburst(RayColor, 10));
  AddImage(*this, "Art", At({0, 72}, {250, 136}), PackGoods::ArtOf(config.art));
  kit::AddText(*this, "Gold", At({0, -16}, {280, 56}), std::to_string(config.GoldAdded()), Ink(48));
  BuildBuyButton(config, At({0, -92}, {280, 90}));
  AddBadge(*this, config.badge, {0, 2}, Anchor::Top);
}

void PackUI::BuildCard(const PackConfig& config, float width) {
  const Tone& tone = PackGoods::ToneOf(config.color);
  GetNode().Place(At({}, {width, CardHeight}));
  GetNode().Add<Image>(Card(tone, 48));
  Node& sheet = AddImage(*this, "Sheet", TopBand(222, 20, 20), Solid({Cream.top, Cream.bottom}, 32));
  Node& showcase = sheet.AddChild("Showcase", At({160, 0}, {300, 222}, Anchor::Left));
  AddImage(showcase, "Rays", Stretch(), Sunburst(RayColor, 10));
  // Three layouts: gold shows its art and amount beside the extras; ad removal alone shows a
  // sentence in place of a row; a pack of other goods shows a gift beside its extras, which
  // include "No Ads" if the pack has it.
  if (const int gold = config.GoldAdded(); gold > 0) {
    AddImage(showcase, "Art", At({0, 24}, {270, 150}), PackGoods::ArtOf(config.art));
    kit::AddText(showcase, "Gold", At({0, -70}, {280, 70}), std::to_string(gold), Amount(58));
    PackGoods::AddRow(sheet, Stretch(316, 18, 18, 18), PackGoods::Extras(config));
  } else if (config.isHaveNoAds && config.resources.empty()) {
    AddImage(showcase, "Art", At({}, {180, 180}), NoAds());
    kit::AddText(sheet, "Text", Stretch(316, 20, 30, 20), "No banners and no ads between levels. Forever!",
                 Ink(44).Wrapped());
  } else {
    AddImage(showcase, "Art", At({}, {170, 170}), Emoji("🎁"));
    PackGoods::AddRow(sheet, Stretch(316, 18, 18, 18), PackGoods::Extras(config));
  }
  // The label grows with the card and leaves room for the button: on an 800-wide card it is 380
  // wide, which with the button's 310 leaves 110 for margins.
  m_PackName = &kit::AddText(*this, "m_PackName", At({(width - 340) / 2, 78}, {width - 420, 80}, Anchor::BottomLeft),
                             config.packName, Outlined(52, tone).Aligned(Align::Left));
  BuildBuyButton(config, At({-180, 78}, {310, 100}, Anchor::BottomRight));
  AddBadge(*this, config.badge, {-140, -4}, Anchor::TopRight);
}

void PiggyBankPackUI::Build(const std::string& productId, const Placement& placement) {
  GetNode().Place(placement);
  // Only the id and name are set. With no resources listed, the celebration's list of granted
  // kinds is empty.
  BuildBuyButton({.bundleId = productId, .packName = "Piggy Bank"}, At({}, placement.sizeDelta));
}

PackUI& AddPackCard(Node& parent, const PackConfig& config, float width) {
  // Tested first, so a starter pack that also removes ads still gets the card that celebrates a
  // restore.
  if (config.isStarterPack) return parent.Instantiate<BundleStarterPackUI>(config, width);
  if (config.isHaveNoAds) return parent.Instantiate<BundleNoAdsUI>(config, width);
  return parent.Instantiate<BundlePackUI>(config, width);
}

}  // namespace Vorn
