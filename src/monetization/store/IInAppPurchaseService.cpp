/*
 * Holds what the purchase services share: the callbacks by product id, the record of owned
 * products and the questions about prices and subscriptions. A grant changes the player's records,
 * Announce then marks the product as owned and tells the purchase callback, and the view's
 * callback comes last. The mock goes through these steps at once, without a store.
 */
#include "monetization/store/IInAppPurchaseService.h"

#include "core/events/EventController.h"
#include "engine/Host.h"
#include "engine/log/Log.h"
#include "monetization/store/Receipt.h"

namespace Vorn {
namespace {
bool IsSubscription(const StoreProduct& product) {
  if (product.definition.type != IapType::Subscription) Log::Info("the product is not a subscription product");
  return product.definition.type == IapType::Subscription;
}
}  // namespace

void IInAppPurchaseService::SetProductGrant(const std::string& productId, ProductCallback grant) {
  // A blank id is ignored, while any other is kept as given, untrimmed. Invoke calls the function
  // without testing it, so it must not be empty.
  if (!Trim(productId).empty()) m_Grants[productId] = std::move(grant);
}

void IInAppPurchaseService::SetReceiveProductCallback(const std::string& productId, ProductCallback callback) {
  if (!Trim(productId).empty()) m_ReceiveProductActions[productId] = std::move(callback);
}

void IInAppPurchaseService::Invoke(const Callbacks& callbacks, const std::string& productId, bool isRestore) {
  // A copy, since the callback may register another.
  if (const auto found = callbacks.find(productId); found != callbacks.end()) ProductCallback{found->second}(isRestore);
}

void IInAppPurchaseService::Announce(const std::string& productId, bool isSuccess, bool isRestore, bool isPayment) {
  // IsProductPurchased reads this flag. A failure leaves it alone, so a product once owned stays
  // owned.
  if (isSuccess) m_DataService.SetBool(productId, true);
  // A listener's exception must stop here: IapStoreModule announces a sale inside the saving step,
  // where an escaping one would count as a failed grant.
  if (m_PurchaseResultAction)
    LogExceptions([&] { m_PurchaseResultAction(productId, isSuccess, isRestore, isPayment); });
}

std::optional<LocalizePriceInfo> IInAppPurchaseService::GetLocalizePrice(const std::string& productId,
                                                                         bool isNewFormat) const {
  const auto product = GetProductById(productId);
  return product ? std::optional(LocalizePriceInfo(*product, isNewFormat)) : std::nullopt;
}

double IInAppPurchaseService::GetProductPrice(const std::string& productId) const {
  // An unknown product gets the price of a default StoreProduct, so the caller cannot tell the two
  // apart.
  return GetProductById(productId).value_or(StoreProduct{}).price;
}

std::optional<SubscriptionInfo> IInAppPurchaseService::GetSubscriptionInfo(const std::string& productId) const {
  const auto product = GetProductById(productId);
  if (!product) return std::nullopt;
  // DescribesSubscription reads the receipt, so its presence is settled first; the store is asked
  // only when every test has passed.
  if (!product->HasReceipt()) {
    Log::Info("the product should have a valid receipt");
    return std::nullopt;
  }
  if (!IsSubscription(*product)) return std::nullopt;
  if (!DescribesSubscription(product->receipt)) {
    Log::Info(
        "This product is not available for SubscriptionManager class, only products that are purchase by 1.19+ "
        "SDK can use this class.");
    return std::nullopt;
  }
  SubscriptionInfo info = Host().store->Subscription(*product);
  // The introductory offer, where there is one, replaces the price that the store's answer
  // carried.
  if (auto offer = IntroductoryInfo(product->definition.storeSpecificId)) info.introductoryPrice = std::move(*offer);
  Log::Info("Subscription {}: subscribed {}, free trial {}, auto renewing {}, introductory price {}", info.productId,
            info.isSubscribed, info.isFreeTrial, info.isAutoRenewing, info.introductoryPrice);
  return info;
}

bool IInAppPurchaseService::IsProductSubscriptionActive(const std::string& productId) const {
  return GetSubscriptionInfo(productId).value_or(SubscriptionInfo{}).isSubscribed;
}

bool IInAppPurchaseService::IsProductCanFreeTrialSubscription(const std::string& productId) const {
  const auto product = GetProductById(productId);
  if (!product) return false;
  Log::Info("product : {}", productId);
  if (!IsSubscription(*product)) return false;
  Log::Info("hasReceipt : {}", product->HasReceipt());
  return !product->HasReceipt();
}

void InAppPurchaseMock::PurchaseProduct(const std::string& productId) {
  // Without a grant there is nothing to sell, so the purchase ends as a failure and no view
  // callback runs.
  if (!m_Grants.contains(productId)) return Announce(productId, false, false, false);
  HeldEvents notices;  // as in the store: the sale is announced before the grant's notices
  Invoke(m_Grants, productId, false);
  Announce(productId, true, false, true);
  notices.Release();
  Invoke(m_ReceiveProductActions, productId, false);
}

}  // namespace Vorn
