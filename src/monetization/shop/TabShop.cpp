/*
 * Keeps the shop's cards in step with what the player owns. UpdateUI chooses the cards to show and
 * has the list laid out; it runs on shop and no-ads events, on enabling, and just before the quick
 * shop shows.
 */
#include "monetization/shop/TabShop.h"

#include "core/events/EventRx.h"
#include "core/player/PlayerSecret.h"
#include "engine/routine/Waits.h"
#include "engine/ui/LayoutGroup.h"

namespace Vorn {

void TabShop::Awake() {
  for (const auto name : {EventList::UPDATE_UI_SHOP_IAP, EventList::Service::BUY_NO_ADS_SUCCEED})
    OnEvent(*this, name, [this] { UpdateUI(); });
}

void TabShop::UpdateUI() {
  for (PackUI* pack : m_PacksHaveNoAds) pack->SetActive(PackUI::IsNoAdsOnSale());
  for (PackUI* pack : m_PacksDontHaveNoAds) pack->SetActive(PlayerData().IsNoAds());
  m_Offer->Init();
  // A hidden shop skips the layout; OnEnable calls UpdateUI again once it is shown.
  if (GetNode().IsActiveInHierarchy()) StartRoutine(RefreshLayout());
}

Routine TabShop::RefreshLayout() {
  co_await NextFrame();
  m_Layout->SetActive(false);
  m_Layout->Get<LayoutGroup>()->Rebuild();
  m_Layout->SetActive(true);
}

void PopupQuickShop::Show() {
  m_TabShop->UpdateUI();
  BasePopup::Show();
}

void PopupQuickShop::Hide() {
  // Both flags last for one showing, so the next opening starts from the defaults.
  isSkipHidenGold = false;
  isPausingGame = false;
  BasePopup::Hide();
}

PopupQuickShop& PopupQuickShop::SkipHidenGold() {
  isSkipHidenGold = true;
  return *this;
}

}  // namespace Vorn
