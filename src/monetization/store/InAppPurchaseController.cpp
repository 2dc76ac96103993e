/*
 * Puts the loading screen up when a purchase starts and takes it down when a result arrives, then
 * passes that result on as a PURCHASE_RESULT event. BehaviourAwake has to run before the first
 * purchase, since it hooks the callback that hides the screen. A restore starts from the
 * RESTORE_PURCHASE event and ends in one of two popups.
 */
#include "monetization/store/InAppPurchaseController.h"

#include "core/base/Locator.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "home/loading/ScreenLoading.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/PackDelivery.h"
#include "monetization/shop/PurchasePopups.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void InAppPurchaseController::Purchase(const std::string& productId) {
  Locator::Service::ScreenLoadingIAP()->Show();
  Services().IAP().PurchaseProduct(productId);
}

std::string InAppPurchaseController::CustomIapAdjustName(const std::string& productId) {
  // The dots inside the product id are replaced too: "shop.pack1" gives "iap_shop_pack1".
  return ReplaceAll("iap_" + productId, ".", "_");
}

void InAppPurchaseController::BehaviourAwake() {
  Services().IAP().SetPurchaseCallback(PurchaseProductResult);
  PackDelivery::RegisterGrants();
}

void InAppPurchaseController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::NONE) Log::Info("event none");
  if (gameEvent == EventList::Service::RESTORE_PURCHASE) Services().IAP().RestorePurchase(OnRestoreDone);
}

void InAppPurchaseController::PurchaseProductResult(const std::string& productId, bool isSuccess, bool isRestore,
                                                    bool isPayment) {
  Log::Warning("PurchaseProductResult {} , {} , {}", productId, isSuccess, isRestore);
  // A restored purchase gets here without Purchase having shown the screen, hence the test.
  if (auto* blocker = Locator::Service::ScreenLoadingIAP(); blocker->IsShow()) blocker->Hide();
  if (isSuccess) {
    Services().PushEvent(CustomIapAdjustName(productId));
    // Any id that contains "no_ads" matches, and only when it is restored; a fresh purchase does
    // not remove the ads here.
    if (isRestore && productId.find("no_ads") != std::string::npos) AdsController().RemoveAds();
  }
  EventController::Notify(EventList::Service::PURCHASE_RESULT, {productId, isSuccess, isRestore, isPayment});
}

void InAppPurchaseController::OnRestoreDone(bool isRestored) {
  // A player who already has no ads sees the success popup even when this restore delivered
  // nothing.
  if (isRestored || PlayerData().IsNoAds())
    UI().ShowPopup<PopupRestorePurchaseSuccess>();
  else
    UI().ShowPopup<PopupRestorePurchaseFail>();
}

}  // namespace Vorn
