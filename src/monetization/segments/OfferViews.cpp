/*
 * Shows the offer that UserSegmentController currently picks, as a card in a shop slot or in a
 * popup. The slot builds a hidden card for every offer up front, and its Init then turns on the
 * one whose name matches. The popup repeats that choice at each Show and closes when there is no
 * offer. Cards are filled by finding their nodes by name, so those names tie this code to the
 * card's layout.
 */
#include "monetization/segments/OfferViews.h"

#include "core/base/Pool.h"
#include "core/events/EventRx.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "monetization/segments/UserSegmentController.h"

namespace Vorn {
namespace {
std::optional<std::string_view> CurrentOffer() { return UserSegmentController::Instance()->GetSegmentOffer(); }
}  // namespace

Sprite OfferIcon(std::string_view offerName) {
  static const std::map<std::string_view, std::string> Icons{{"nonpay_low", "🌟"},
                                                             {"lowpay_low", "🍹"},
                                                             {"lowpay_normal", "👑"},
                                                             {"highpay_low", "🚀"},
                                                             {"highpay_normal", "💎"}};
  // An offer missing from the table gets the gift icon instead of an error.
  return Emoji(Icons.contains(offerName) ? Icons.at(offerName) : "🎁");
}

void PanelRewardUserSegment::Init(const PackConfig& pack) {
  const auto goods = std::ranges::find(pack.resources, resourceType, &ResourceConfig::type);
  SetActive(goods != pack.resources.end());
  // Unlimited lives are divided by 60 to show minutes: 3600 becomes 60, and 90 becomes 1, as the
  // remainder is dropped.
  if (goods != pack.resources.end())
    SetQuantity(resourceType == ResourceType::UnlimitedLive ? goods->value / 60 : goods->value);
}

void PanelOfferUserSegment::Build(const PackConfig& config, float width, std::string_view offerName,
                                  std::string_view displayName) {
  // This has to come first, since the code below looks for the card's nodes.
  BuildCard(config, width);
  // Only a view is kept, so the name must outlive the card; UserSegmentShopUI passes names from
  // the offer table.
  m_OfferName = offerName;
  m_PackName->text = std::string(displayName);
  // The card pictures the gold on its own, then the other goods in the pack's order.
  if (Node* gold = GetNode().Find("Gold"))
    m_ListRewardUI.push_back(&gold->Add<PanelRewardUserSegment>(ResourceType::Gold, *gold->Get<Label>()));
  if (Node* row = GetNode().Find("Goods")) {
    auto wells = row->Children();
    // In a pack with no-ads the first well is not used for goods, which start at the second.
    if (config.isHaveNoAds && !wells.empty()) wells.erase(wells.begin());
    for (const ResourceConfig& goods : config.resources) {
      // Each of the other goods takes the next well, and those beyond the last well are left off
      // the card. With three wells, a no-ads pack shows two goods besides gold.
      if (goods.type == ResourceType::Gold || wells.empty()) continue;
      Node& well = *wells.front();
      wells.erase(wells.begin());
      m_ListRewardUI.push_back(&well.Add<PanelRewardUserSegment>(goods.type, *well.Find("Amount")->Get<Label>()));
    }
  }
  for (PanelRewardUserSegment* reward : m_ListRewardUI) reward->Init(config);
}

void PanelOfferUserSegment::OnPurchaseSucceed(bool isRestore) {
  if (!isRestore) Celebrate({});
}

void UserSegmentShopUI::Build(float width) {
  GetNode().Place(At({}, {width, PackUI::CardHeight}));
  for (const auto& offer : SegmentOfferMapping::Offers) {
    const PackConfig& pack = Pool::Get<ShopConfig>().Pack(offer.productId);
    m_Panels.push_back(&GetNode().Instantiate<PanelOfferUserSegment>(pack, width, offer.name, offer.displayName));
    m_Panels.back()->SetActive(false);
  }
}

bool UserSegmentShopUI::Init() {
  const auto offer = CurrentOffer();
  // Without an offer no name equals the empty optional, so this hides every card.
  for (PanelOfferUserSegment* panel : m_Panels) panel->SetActive(panel->SegmentOfferName() == offer);
  SetActive(offer.has_value());
  return offer.has_value();
}

void PopupBaseUserSegment::Build() {
  using namespace kit;
  BuildFrame({"Special Offer", Purple, 1060});
  Node& rays = AddImage(*mainPanel, "Rays", At({0, -290}, {440, 440}, Anchor::Top), Sunburst(Gold.bottom.Alpha(0.5f)));
  AddImage(rays, "Sparkles", At({}, {620, 300}), Sparkles(Gold.bottom));
  m_Icon = &AddImage(rays, "Icon", At({}, {260, 260}), {});
  kit::AddText(*mainPanel, "Pitch", TopBand(80, 470, 90), "A treat picked just for you!", Ink(52));
  m_Offer = &mainPanel->Instantiate<UserSegmentShopUI>(800);
  m_Offer->GetNode().position.Edit()->y = -265;
}

void PopupBaseUserSegment::Awake() {
  BasePopup::Awake();
  OnEvent(*this, EventList::UPDATE_UI_SHOP_IAP, [this] {
    // An open popup closes once no offer is left.
    if (IsShow() && !CurrentOffer()) Hide();
  });
}

void PopupBaseUserSegment::Show() {
  BasePopup::Show();
  if (m_Offer->Init()) {
    // Init has just answered true, so there is an offer to dereference.
    m_Icon->sprite = OfferIcon(*CurrentOffer());
  } else {
    Log::Error("No Offer: Still Show Button!");
    HideAtOnce();
  }
}

}  // namespace Vorn
