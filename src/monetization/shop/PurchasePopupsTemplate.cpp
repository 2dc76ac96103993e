/*
 * Lays out the purchase popups. Each Build makes the frame first, since everything else hangs from
 * mainPanel. The success popup is filled in two steps: Build makes the fixed parts once, and
 * SetGoods replaces the contents for each delivered pack.
 */
#include "core/base/Pool.h"
#include "kit/Text.h"
#include "monetization/shop/PackGoods.h"
#include "monetization/shop/PackUI.h"
#include "monetization/shop/PurchasePopups.h"

namespace Vorn {
using namespace kit;
namespace {
/// A picture on turning rays, that far below the parent's top.
void AddShowpiece(Node& parent, float depth, Vec2 size, Sprite picture) {
  // The rays are a square 1.7 times the picture's height: 374 for a height of 220.
  Node& rays =
      AddImage(parent, "Rays", At({0, -depth}, Vec2(size.y * 1.7f), Anchor::Top), Sunburst(Gold.bottom.Alpha(0.5f)));
  AddImage(rays, "Sparkles", At({}, {600, size.y}), Sparkles(Gold.bottom));
  AddImage(rays, "Picture", At({}, size), std::move(picture));
}
}  // namespace

void TimedPopup::BuildNotice(const PopupLook& look, std::string emoji, std::string message) {
  BuildFrame(look);
  AddShowpiece(*mainPanel, 270, {220, 220}, Emoji(std::move(emoji)));
  kit::AddText(*mainPanel, "Message", TopBand(140, 450, 90), std::move(message), Ink(48).Wrapped());
}

void TimedPopup::AddContinueButton() {
  btnContinue = &AddButton(*mainPanel, "btnContinue", At({0, 150}, {520, 150}, Anchor::Bottom), Green, "Continue");
}

void PopupPurchaseSuccess::Build() {
  m_SecondsShown = 3;
  BuildFrame({"Thank You!", Green, 1040});
  // Has its own node so that SetGoods can clear the goods without touching the frame or the
  // button.
  m_Goods = &mainPanel->AddChild("Goods", Stretch());
  AddContinueButton();
}

PopupPurchaseSuccess& PopupPurchaseSuccess::SetGoods(const PackConfig& pack) {
  m_Goods->DestroyChildren();
  const int gold = pack.GoldAdded();
  // A pack with ad removal alone gets no row, because the large picture already shows it.
  const auto extras = pack.resources.empty() ? std::vector<PackGoods::Item>{} : PackGoods::Extras(pack);
  // Without a row, the picture sits lower and the amount follows, at 360 + 120 = 480; with one, it
  // is at 410, above the row at 550.
  const float depth = extras.empty() ? 360 : 290;
  AddShowpiece(*m_Goods, depth, {420, 260},
               gold > 0           ? PackGoods::ArtOf(pack.art)
               : pack.isHaveNoAds ? NoAds()
                                  : Emoji("🎁"));
  kit::AddText(*m_Goods, "Amount", TopBand(110, depth + 120, 90), gold > 0 ? fmt::format("+{}", gold) : pack.packName,
               Amount(88));
  if (extras.empty())
    kit::AddText(*m_Goods, "Message", TopBand(70, 650, 90), "Purchase successful!", Ink(48));
  else
    PackGoods::AddRow(*m_Goods, TopBand(200, 550, 70), extras);
  return *this;
}

void PopupPurchaseFail::Build() {
  BuildNotice({"Oops!", Red, 880}, "🛒", "The purchase did not go through.");
  AddContinueButton();
}

void PopupNoAds::Build() {
  BuildFrame({"No Ads", Red, 1120});
  AddShowpiece(*mainPanel, 290, {260, 260}, NoAds());
  kit::AddText(*mainPanel, "Pitch", TopBand(80, 460, 90), "Play without interruptions!", Ink(54));
  kit::AddText(*mainPanel, "Note", TopBand(60, 545, 90), "You can still watch ads for rewards.", Ink(36));
  const auto& shop = Pool::Get<ShopConfig>();
  // The card brings its own price and buy button, so the popup needs no purchase code. BuildCard
  // places it without an offset, so it is moved down afterwards.
  AddPackCard(*mainPanel, shop.Pack(shop.noAdsPack), 800).GetNode().position.Edit()->y = -290;
}

}  // namespace Vorn
