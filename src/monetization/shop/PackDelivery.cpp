/*
 * Turns a bought product into changes to the player's records. RegisterGrants hands the store
 * service one grant for each pack in the shop's configuration; a grant then updates flags,
 * segment, wallet and purchase count, and raises UPDATE_UI_SHOP_IAP last, so listeners read the
 * finished state.
 */
#include "monetization/shop/PackDelivery.h"

#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "monetization/ads/AdsController.h"
#include "monetization/segments/UserSegmentController.h"
#include "monetization/shop/ShopConfig.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn::PackDelivery {
namespace {
void Grant(const PackConfig& pack, bool isRestore) {
  if (pack.isStarterPack) {
    GameAccess::PlayerData().isBoughtStarterPack = true;  // restored, it is given again in full
  } else {
    if (pack.isHaveNoAds) GameAccess::AdsController().RemoveAds();
    // Restoring another pack brings back only its ad removal: goods, segment and purchase count
    // stay untouched.
    if (isRestore) return;
  }
  // The name is empty for ordinary packs, which therefore leave the segment alone.
  if (const auto offer = SegmentOfferMapping::GetOfferNameOfProduct(pack.bundleId); !offer.empty())
    UserSegmentController::Instance()->OnPurchasedOffer(offer);
  for (const auto& [type, value] : pack.resources) {
    if (type == ResourceType::UnlimitedLive)
      GameAccess::Wallet().AddResource(type, value);
    else
      GameAccess::Wallet().AddResource(type, value, pack.packName, ItemFrom::IAP);
  }
  CountPurchase(pack.bundleId);
  EventController::RaiseEvent(EventList::UPDATE_UI_SHOP_IAP);
}
}  // namespace

void RegisterGrants() {
  // bind_front stores a copy of the pack, so the grant doesn't refer back to the configuration.
  for (const PackConfig& pack : Pool::Get<ShopConfig>().packs)
    GameAccess::Services().IAP().SetProductGrant(pack.bundleId, std::bind_front(Grant, pack));
}

void CountPurchase(const std::string& productId) {
  ++GameAccess::PlayerData().buyTimes;
  GameAccess::Services().PushEvent(TrackingEvent::BuyIAP(productId, false));
}

}  // namespace Vorn::PackDelivery
