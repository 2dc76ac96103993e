/*
 * Runs a pack's view from price to celebration. The view must be built first, because its
 * configuration, button and price label are set there. Start registers for delivery and wires the
 * button; BuyIap starts the purchase, and the delivery callback leads through OnPurchaseSucceed to
 * the success popup, whose closing may fly gold to a counter.
 */
#include "monetization/shop/PackUI.h"

#include "core/base/Locator.h"
#include "core/events/EventRx.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "home/effects/EffectCoinClaim.h"
#include "home/panels/MoneyPanel.h"
#include "home/panels/PanelResource.h"
#include "monetization/shop/PurchasePopups.h"
#include "monetization/shop/TabShop.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/InAppPurchaseController.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

bool PackUI::IsNoAdsOnSale() { return !PlayerData().IsNoAds() && PlayerData().level > LevelShowNoAds; }

void PackUI::Awake() {
  // The view may be enabled before the store is ready, so the price is asked for again here.
  OnEvent(*this, EventList::Service::INIT_IAP_DONE, [this] { SetLocalizePrice(); });
}

void PackUI::Start() {
  ListenForDelivery();
  SetEvent(m_BtnBuy, [this] { BuyIap(); });
}

void PackUI::ListenForDelivery() {
  Services().IAP().SetReceiveProductCallback(m_Config.bundleId,
                                             Guard([this](bool isRestore) { OnPurchaseSucceed(isRestore); }));
}

void PackUI::SetLocalizePrice() {
  // Without a price, the label keeps the text it had, at first "Buy".
  if (const auto price = Services().IAP().GetLocalizePrice(m_Config.bundleId)) m_TxtPrice->text = price->Caption();
}

void PackUI::BuyIap() {
  ListenForDelivery();  // a later view of this product may have come and gone
  InAppPurchaseController::Purchase(m_Config.bundleId);
}

void PackUI::OnPurchaseSucceed(bool isRestore) {
  if (isRestore) return;
  // The fly-in is prepared now and run when the popup closes. It is empty for a pack without gold,
  // hence the test before the call.
  Celebrate([flyIn = GoldFlyIn(m_Config.GoldAdded())](const std::vector<ResourceType>& granted) {
    if (flyIn && std::ranges::count(granted, ResourceType::Gold) > 0) flyIn();
  });
}

void PackUI::Celebrate(PopupPurchaseSuccess::CloseAction onClose) {
  std::vector<ResourceType> granted;
  std::ranges::transform(m_Config.resources, std::back_inserter(granted), &ResourceConfig::type);
  UI().GetPopup<PopupPurchaseSuccess>()
      .SetGoods(m_Config)
      .SetResourceCallBack(std::move(granted))
      .AddActionClose(std::move(onClose))
      .Show();
}

Action PackUI::GoldFlyIn(int gold) const {
  if (gold <= 0) return {};
  const auto* shop = GetNode().GetInParents<TabShop>();
  // The counter is looked up beforehand and held in a Ref, and `this` is not captured, so the
  // action does not need the view.
  return [gold, counter = Ref(shop ? shop->GetNode().GetInChildren<PanelGold>() : nullptr)] {
    Locator::Service::MoneyPanel()->EffectCoinClaim(EffectCoinClaim::DefaultSpawn, gold,
                                                    counter ? counter->textQuantity : nullptr,
                                                    counter ? &counter->Icon() : nullptr);
  };
}

void PiggyBankPackUI::OnPurchaseSucceed(bool) {
  // The amount is a fixed 10, so the fly-in is never empty and needs no test. goldAdded is cleared
  // only when the popup closes.
  Celebrate([flyIn = GoldFlyIn(10)](const std::vector<ResourceType>&) {
    flyIn();
    PlayerData().goldAdded = 0;
  });
}

}  // namespace Vorn
