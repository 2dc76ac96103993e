#pragma once
#include <map>

#include "core/storage/IDataService.h"
#include "monetization/store/LocalizePriceInfo.h"

namespace Vorn {

/// Sells the catalogue's products. A purchase runs the product's grant, which changes the records, and then the
/// callback of a view, if there is one, which only shows what has happened.
class IInAppPurchaseService {
 public:
  /// `isPayment` tells a sale, whether bought in this run or left pending by an earlier one, from a restore.
  using ResultCallback =
      std::function<void(const std::string& productId, bool isSuccess, bool isRestore, bool isPayment)>;
  using ProductCallback = std::function<void(bool isRestore)>;

  explicit IInAppPurchaseService(IDataService& dataService) : m_DataService(dataService) {}
  virtual ~IInAppPurchaseService() = default;

  /// Says what a product gives. Call it from a controller's wake-up: a payment waits in the store until its product
  /// has a grant. The grant runs exactly once for each payment, with `isRestore` false, even if the app was closed in
  /// between; every auto-saved record is saved after it. A grant that throws leaves every record as it was, and its
  /// payment waits for the next connect. It runs with `isRestore` true when an owned product is restored to an
  /// install that does not have it yet.
  void SetProductGrant(const std::string& productId, ProductCallback grant);
  /// For the view that sells the product; Guard the callback. The latest registration wins.
  void SetReceiveProductCallback(const std::string& productId, ProductCallback callback);
  /// Hears the end of every purchase: a success once its grant has run, and in the same save.
  void SetPurchaseCallback(ResultCallback callback) { m_PurchaseResultAction = std::move(callback); }
  bool IsProductPurchased(const std::string& productId) const { return m_DataService.GetBool(productId); }

  virtual void ConnectInit(Action /*initializedCallback*/) {}
  virtual bool IsInitialized() const { return false; }
  virtual void PurchaseProduct(const std::string& productId) = 0;
  virtual void RestorePurchase(std::function<void(bool)> onRestoreDone) = 0;
  virtual void AddProducts(const std::vector<ProductDefinition>& /*definitions*/, Action /*onSuccess*/,
                           Action /*onFail*/) {}

  virtual std::optional<StoreProduct> GetProductById(const std::string& /*productId*/) const { return std::nullopt; }
  std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productId, bool isNewFormat = true) const;
  double GetProductPrice(const std::string& productId) const;

  std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const;
  bool IsProductSubscriptionActive(const std::string& productId) const;
  bool IsProductCanFreeTrialSubscription(const std::string& productId) const;

 protected:
  using Callbacks = std::map<std::string, ProductCallback>;
  /// The store's description of a subscription's introductory offer, by its store-specific id; none by default.
  virtual std::optional<std::string> IntroductoryInfo(const std::string& /*storeSpecificId*/) const {
    return std::nullopt;
  }
  static void Invoke(const Callbacks& callbacks, const std::string& productId, bool isRestore);
  /// Marks a product that was bought as owned, and tells the purchase callback.
  void Announce(const std::string& productId, bool isSuccess, bool isRestore, bool isPayment);

  Callbacks m_Grants, m_ReceiveProductActions;

 private:
  IDataService& m_DataService;
  ResultCallback m_PurchaseResultAction;
};

/// Sells without a store, until the services hub has set the store up: whatever has a grant is bought at once.
class InAppPurchaseMock : public IInAppPurchaseService {
 public:
  using IInAppPurchaseService::IInAppPurchaseService;
  void PurchaseProduct(const std::string& productId) override;
  void RestorePurchase(std::function<void(bool)> onRestoreDone) override { onRestoreDone(true); }
};

}  // namespace Vorn
