#include "monetization/store/IapStoreModule.h"

#include <algorithm>

#include "core/player/DataController.h"
#include "engine/Host.h"

namespace Vorn {
namespace {
void SafeInvoke(const IapStoreModule::StepCallback& callback, const std::string& productId) {
  if (callback) callback(productId);
}
}  // namespace

void IapStoreModule::ConnectInit(Action initializedCallback) {
  m_Delivered = GameAccess::Data().LoadData<DeliveredPurchases>(DeliveredPurchases::Key);
  GameAccess::Data().SetAutoSaveObject(DeliveredPurchases::Key, m_Delivered);

  std::vector<ProductDefinition> catalogue;
  std::ranges::transform(m_Config.products, std::back_inserter(catalogue), &IapProduct::Definition);
  Store::Listener listener;
  listener.onConnected = Guard([this, initializedCallback] {
    m_IsInitialized = true;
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
  SafeInvoke(m_Analytics.logSuccess1, product.Id());
  m_ReceiptVerify.CheckReceipt(product, m_IsPurchasing, Guard([this, product, isRestored](bool isValid) {
                                 OnReceiptChecked(product, isRestored, isValid);
                               }));
}

void IapStoreModule::OnReceiptChecked(const StoreProduct& product, bool isRestored, bool isValid) {
  const std::string& id = product.Id();
  Log::Info("CheckReceipt isValid: {} | ProductId: {}", isValid, id);
  // Notices call whatever was not started in this run a restore, even a payment that is still owed.
  const bool isRestore = !std::exchange(m_IsPurchasing, false);
  Log::Info("{} purchase : {}", isRestore ? "restore pending" : "success product", id);
  if (!isRestore) SafeInvoke(m_Analytics.logSuccess2, id);
  isHaveProductRestore |= isRestore;

  if (isRestored) {
    RestoreProductResult(id, true);
    Host().store->ConfirmPurchase(product.transactionId);
  } else {
    DeliverPayment(product, isRestore);
  }
  if (m_PurchaseVerifyAction) m_PurchaseVerifyAction(id, isValid);
}

void IapStoreModule::DeliverPayment(const StoreProduct& product, bool isRestore) {
  const std::string& id = product.Id();
  if (!m_Grants.contains(id) && id != STATIC_TEST) {
    Log::Error("Nothing delivers {}; its payment stays pending", id);
    return Report(id, true, isRestore);
  }
  std::vector<std::string>& delivered = m_Delivered->transactionIds;
  const bool isOwed = std::ranges::count(delivered, product.transactionId) == 0;
  const bool isSaved = GameAccess::Data().SaveAfter([&] {
    Report(id, true, isRestore);
    if (!isOwed) return;
    Invoke(m_Grants, id, false);
    delivered.push_back(product.transactionId);
  });
  if (isSaved) Host().store->ConfirmPurchase(product.transactionId);
  if (isOwed) Present(id, isRestore);
}

void IapStoreModule::PurchaseProductResult(const std::string& productId, bool isSuccess) {
  m_IsPurchasing = false;
  IapProductResult(productId, isSuccess, false);
}

void IapStoreModule::IapProductResult(const std::string& productId, bool isSuccess, bool isRestore) {
  if (!isSuccess) return Report(productId, false, isRestore);
  GameAccess::Data().SaveAfter([&] {
    Report(productId, true, isRestore);
    Invoke(m_Grants, productId, isRestore);
  });
  Present(productId, isRestore);
}

void IapStoreModule::Report(const std::string& productId, bool isSuccess, bool isRestore) {
  Log::Warning("IapProductResult {} {} {}", productId, isSuccess, isRestore);
  Announce(productId, isSuccess, isRestore);
}

void IapStoreModule::Present(const std::string& productId, bool isRestore) {
  Log::Info("ReceiveProduct: {}", productId);
  Invoke(m_ReceiveProductActions, productId, isRestore);
}

void IapStoreModule::RestorePurchase(std::function<void(bool)> onRestoreDone) {
  isHaveProductRestore = false;
  if (!m_IsInitialized) {
    Log::Info("RestorePurchases FAIL. Not initialized.");
    return onRestoreDone(false);
  }
  const RuntimePlatform platform = ThisDevice().platform;
  if (platform == RuntimePlatform::Android) {
    for (const StoreProduct& product : Host().store->Products()) {
      const bool isRestorable = product.HasReceipt() && !IsProductPurchased(product.Id());
      RestoreProductResult(product.Id(), isRestorable);
      isHaveProductRestore |= isRestorable;
    }
    onRestoreDone(isHaveProductRestore);
  } else if (platform == RuntimePlatform::Ios) {
    Log::Info("RestorePurchases started ...");
    Host().store->RestoreTransactions([onRestoreDone](bool result) {
      Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", result);
      onRestoreDone(result);
    });
  } else {
    Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = {}", EnumName(platform));
    onRestoreDone(false);
  }
}

}  // namespace Vorn
