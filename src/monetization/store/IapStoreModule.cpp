/*
 * Runs purchases and restores through the platform's store and keeps a payment from being granted
 * twice. The store's events arrive at the listener set in ConnectInit; ProcessPurchase sorts them,
 * the receipt check answers to OnReceiptChecked, and Deliver runs the grant and the save as one
 * step. A payment is confirmed to the store only after a successful save, and m_Delivered
 * remembers the transaction ids already served. m_IsPurchasing links the steps: PurchaseProduct
 * sets it, and whichever step ends the purchase clears it.
 */
#include "monetization/store/IapStoreModule.h"

#include <algorithm>

#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "engine/Host.h"

namespace Vorn {
namespace {
void SafeInvoke(const IapStoreModule::StepCallback& callback, const std::string& productId) {
  if (callback) callback(productId);
}
}  // namespace

void IapStoreModule::ConnectInit(Action initializedCallback) {
  // Loaded before Connect, because the listener's purchase events read m_Delivered. As an
  // auto-saved object it is saved together with the goods.
  m_Delivered = GameAccess::Data().LoadData<DeliveredPurchases>(DeliveredPurchases::Key);
  GameAccess::Data().SetAutoSaveObject(DeliveredPurchases::Key, m_Delivered);

  std::vector<ProductDefinition> catalogue;
  std::ranges::transform(m_Config.products, std::back_inserter(catalogue), &IapProduct::Definition);
  Store::Listener listener;
  listener.onConnected = Guard([this, initializedCallback] {
    m_IsInitialized = true;
    introductory_info_dict = Host().store->IntroductoryPrices();
    if (initializedCallback) initializedCallback();
  });
  listener.onConnectFailed = [](const std::string& reason) { Log::Error("The store did not connect: {}", reason); };
  listener.onPurchase =
      Guard([this](const StoreProduct& product, bool isRestored) { ProcessPurchase(product, isRestored); });
  listener.onPurchaseFailed = Guard([this](const std::string& productId, const std::string& reason) {
    Log::Info("The purchase of {} failed: {}", productId, reason);
    SafeInvoke(m_Analytics.logFail, productId);
    PurchaseProductResult(productId, false);
  });
  Host().store->Connect(catalogue, std::move(listener));
}

std::optional<std::string> IapStoreModule::IntroductoryInfo(const std::string& storeSpecificId) const {
  const auto offer = introductory_info_dict.find(storeSpecificId);
  return offer == introductory_info_dict.end() ? std::nullopt : std::optional(offer->second);
}

std::optional<StoreProduct> IapStoreModule::GetProductById(const std::string& productId) const {
  if (m_IsInitialized)
    for (const StoreProduct& product : Host().store->Products())
      if (product.Id() == productId) return product;
  return std::nullopt;
}

void IapStoreModule::AddProducts(const std::vector<ProductDefinition>& definitions, Action onSuccess, Action onFail) {
  Host().store->FetchProducts(definitions, [onSuccess, onFail](bool isFetched) {
    if (const Action& answer = isFetched ? onSuccess : onFail) answer();
  });
}

void IapStoreModule::PurchaseProduct(const std::string& productId) {
  m_IsPurchasing = true;
  SafeInvoke(m_Analytics.logIapOpen, productId);
  // The test setting buys STATIC_TEST in place of the product asked for, while a failure below is
  // reported under the id asked for.
  const auto product = GetProductById(m_Config.isAndroidStaticTest ? STATIC_TEST : productId);
  if (product && product->isAvailable) {
    Log::Info("Purchasing product asychronously: '{}'", product->Id());
    return Host().store->BeginPurchase(product->Id());
  }
  if (m_IsInitialized)
    Log::Error("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  else
    Log::Error("BuyProductID FAIL. Not initialized.");
  PurchaseProductResult(productId, false);
}

void IapStoreModule::ProcessPurchase(const StoreProduct& product, bool isRestored) {
  const std::string& transactionId = product.transactionId;
  // A known id means that the goods were given but the payment was not confirmed, for example
  // because the app closed after the save. Restores skip this test; what they give depends on
  // ownership instead.
  if (!isRestored && m_Delivered->IsDelivered(transactionId)) return ConfirmDelivered(product);
  if (!CanDeliver(product.Id())) {
    // Nothing is reported for it: the payment waits in the store for a build that grants it.
    return Report(product.Id(), false, !std::exchange(m_IsPurchasing, false), false);
  }
  SafeInvoke(m_Analytics.logSuccess1, product.Id());
  // A payment that an earlier run did not see to its end is still a sale, and is reported once.
  const bool isSale = (m_IsPurchasing || !isRestored) && !m_Delivered->IsReported(transactionId);
  // Noted before the check, so another event for the same transaction is passed on with isSale
  // false.
  if (isSale) m_Delivered->reportedIds.push_back(transactionId);
  // The callback holds its own copy of the product, since the answer may come after the store's
  // reference has expired.
  m_ReceiptVerify.CheckReceipt(product, isSale, Guard([this, product, isRestored](bool isValid) {
                                 OnReceiptChecked(product, isRestored, isValid);
                               }));
}

void IapStoreModule::ConfirmDelivered(const StoreProduct& product) {
  // Its goods and its notices have been given already; what is left is to have them on disk, and to confirm.
  Log::Info("Already delivered: {}", product.Id());
  // After a failed save the payment stays unconfirmed, so the store can offer it again.
  if (GameAccess::Data().SaveData()) Host().store->ConfirmPurchase(product.transactionId);
}

// isRestored is the store's word for the event; isRestore only says that no purchase was under way
// here. A payment left over from an earlier run has isRestored false and isRestore true: it is
// delivered as a payment, so the grant hears false while the notices hear a restore.
void IapStoreModule::OnReceiptChecked(const StoreProduct& product, bool isRestored, bool isValid) {
  const std::string& id = product.Id();
  Log::Info("CheckReceipt isValid: {} | ProductId: {}", isValid, id);
  // Notices call whatever was not started in this run a restore, even a payment that is still owed.
  const bool isRestore = !std::exchange(m_IsPurchasing, false);
  Log::Info("{} purchase : {}", isRestore ? "restore pending" : "success product", id);
  if (!isRestore) SafeInvoke(m_Analytics.logSuccess2, id);

  bool isDelivered = false;
  if (isRestored) {
    // As on every platform, a restore gives a product only to an install that does not have it yet.
    isDelivered = RestoreProductResult(id, !IsProductPurchased(id));
    // Confirmed whether or not anything was given, unlike a payment, which has to be saved first.
    Host().store->ConfirmPurchase(product.transactionId);
  } else {
    // The id is added inside the saving step, so a grant that throws leaves no id behind, and
    // goods that are saved have their id saved with them.
    const auto isSaved =
        Deliver(id, isRestore, true, [&] { m_Delivered->transactionIds.push_back(product.transactionId); });
    // No value means that nothing was granted, false that the goods were given but not saved, true
    // that both succeeded. On false the payment is left unconfirmed, and its next event goes to
    // ConfirmDelivered, which saves again.
    isDelivered = isSaved.has_value();
    if (isSaved.value_or(false)) Host().store->ConfirmPurchase(product.transactionId);
  }
  isHaveProductRestore |= isRestore && isDelivered;
  if (isDelivered && m_PurchaseVerifyAction) m_PurchaseVerifyAction(id, isValid);
}

bool IapStoreModule::CanDeliver(const std::string& productId) const {
  const bool canDeliver = m_Grants.contains(productId) || productId == STATIC_TEST;
  if (!canDeliver) Log::Error("Nothing grants {}, so it is not delivered", productId);
  return canDeliver;
}

std::optional<bool> IapStoreModule::Deliver(const std::string& productId, bool isRestore, bool isPayment,
                                            const Action& keep) {
  if (!CanDeliver(productId)) {
    Report(productId, false, isRestore, false);
    return std::nullopt;
  }
  bool isSaved = false;
  try {
    isSaved = GameAccess::Data().SaveAfter([&] {
      // The sale is announced before the grant's own notices, so that every view they refresh reads what the sale
      // changed: the spending segment takes each sale from the announcement.
      HeldEvents notices;
      // The grant is told whether this is a payment, not whether the notices call it a restore.
      Invoke(m_Grants, productId, !isPayment);
      if (keep) keep();
      Report(productId, true, isRestore, isPayment);
      notices.Release();
    });
  } catch (const std::exception& error) {
    Log::Error("The grant of {} failed, and nothing of it is kept: {}", productId, error.what());
    Report(productId, false, isRestore, false);
    return std::nullopt;
  }
  // Outside the try block and after the save, so an exception from a view cannot undo the grant.
  Present(productId, isRestore);
  return isSaved;
}

void IapStoreModule::PurchaseProductResult(const std::string& productId, bool isSuccess) {
  // Cleared before the result goes out, so that a purchase begun from the callback keeps its own
  // flag.
  m_IsPurchasing = false;
  IapProductResult(productId, isSuccess, false);
}

bool IapStoreModule::IapProductResult(const std::string& productId, bool isSuccess, bool isRestore) {
  if (isSuccess) return Deliver(productId, isRestore, !isRestore, {}).has_value();
  Report(productId, false, isRestore, false);
  return false;
}

void IapStoreModule::Report(const std::string& productId, bool isSuccess, bool isRestore, bool isPayment) {
  Log::Warning("IapProductResult {} {} {}", productId, isSuccess, isRestore);
  Announce(productId, isSuccess, isRestore, isPayment);
}

void IapStoreModule::Present(const std::string& productId, bool isRestore) {
  Log::Info("ReceiveProduct: {}", productId);
  Invoke(m_ReceiveProductActions, productId, isRestore);
}

void IapStoreModule::RestorePurchase(std::function<void(bool)> answer) {
  onRestoreDone = std::move(answer);
  isHaveProductRestore = false;
  if (!m_IsInitialized) {
    Log::Info("RestorePurchases FAIL. Not initialized.");
    return AnswerRestore(false);
  }
  const RuntimePlatform platform = ThisDevice().platform;
  if (platform == RuntimePlatform::Android) {
    for (const StoreProduct& product : Host().store->Products()) {
      const bool isRestorable = product.HasReceipt() && !IsProductPurchased(product.Id());
      // The call is made for each product, even after one has succeeded. Of three products, two
      // with receipts and one of those already owned, one is restorable.
      isHaveProductRestore |= RestoreProductResult(product.Id(), isRestorable);
    }
    AnswerRestore(isHaveProductRestore);
  } else if (platform == RuntimePlatform::Ios) {
    Log::Info("RestorePurchases started ...");
    Host().store->RestoreTransactions(Guard([this](bool result) {
      Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", result);
      // The answer is the store's own result here, whereas Android answers whether a product was
      // given.
      AnswerRestore(result);
    }));
  } else {
    Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = {}", EnumName(platform));
    AnswerRestore(false);
  }
}

void IapStoreModule::AnswerRestore(bool isRestored) {
  // The member is emptied before the call, so a request is answered once at most, and its answer
  // may start another restore.
  if (auto answer = std::exchange(onRestoreDone, {})) answer(isRestored);
}

}  // namespace Vorn
