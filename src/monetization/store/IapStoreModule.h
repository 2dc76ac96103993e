#pragma once
#include <algorithm>

#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/Receipt.h"
#include "monetization/store/StoreSettings.h"

namespace Vorn {

/// The transactions whose goods the saved records hold, and those whose revenue report has gone out.
struct DeliveredPurchases {
  static constexpr const char* Key = "DeliveredPurchases";

  std::vector<std::string> transactionIds, reportedIds;
  bool IsDelivered(const std::string& transactionId) const { return std::ranges::count(transactionIds, transactionId); }
  bool IsReported(const std::string& transactionId) const { return std::ranges::count(reportedIds, transactionId); }
  void Fields(Archive& a) {
    a("transactionIds", transactionIds);
    a("reportedIds", reportedIds);
  }
};

/// The purchase service over the platform's store. A payment is granted, saved together with its transaction's id, and
/// only then confirmed: wherever the app dies, the store sends it again, and the id tells whether it is still owed.
class IapStoreModule : public Object, public IInAppPurchaseService {
 public:
  static constexpr const char* STATIC_TEST = "staticTest";
  /// Since the last restore began, a restore or a purchase that this run did not start has delivered something.
  bool isHaveProductRestore = false;
  /// Answers the restore that is running.
  std::function<void(bool)> onRestoreDone;
  /// The store's introductory offers, by store-specific id, as they were when it connected.
  std::map<std::string, std::string> introductory_info_dict;
  /// A verification server's answer, as the store's older reports had it.
  struct VerifyResult {
    int status = 0;
    void Fields(Archive& a) { a("status", status); }
  };
  using StepCallback = std::function<void(const std::string& productId)>;
  struct StepAnalytics {
    StepCallback logIapOpen, logSuccess1, logSuccess2, logFail;
  };

  IapStoreModule(IapConfig config, IDataService& dataService, IReceiptVerifyService& receiptVerify)
      : IInAppPurchaseService(dataService), m_Config(std::move(config)), m_ReceiptVerify(receiptVerify) {}

  void SetCallbackAnalytic(StepAnalytics analytics) { m_Analytics = std::move(analytics); }
  void SetPurchaseVerifyCallback(std::function<void(const std::string& productId, bool isValid)> callback) {
    m_PurchaseVerifyAction = std::move(callback);
  }

  void ConnectInit(Action initializedCallback) override;
  bool IsInitialized() const override { return m_IsInitialized; }
  void PurchaseProduct(const std::string& productId) override;
  void RestorePurchase(std::function<void(bool)> answer) override;
  void AddProducts(const std::vector<ProductDefinition>& definitions, Action onSuccess, Action onFail) override;
  std::optional<StoreProduct> GetProductById(const std::string& productId) const override;

  /// These give a result that no pending transaction stands behind.
  void PurchaseProductResult(const std::string& productId, bool isSuccess);
  /// Gives whether it was delivered.
  bool RestoreProductResult(const std::string& productId, bool isSuccess) {
    return IapProductResult(productId, isSuccess, true);
  }

 protected:
  std::optional<std::string> IntroductoryInfo(const std::string& storeSpecificId) const override;

 private:
  void ProcessPurchase(const StoreProduct& product, bool isRestored);
  void ConfirmDelivered(const StoreProduct& product);
  void OnReceiptChecked(const StoreProduct& product, bool isRestored, bool isValid);
  /// Gives whether it was delivered.
  bool IapProductResult(const std::string& productId, bool isSuccess, bool isRestore);
  bool CanDeliver(const std::string& productId) const;
  void AnswerRestore(bool isRestored);
  /// Runs the grant, keeps what `keep` adds, and reports the success, all in one save; or else changes nothing and
  /// reports a failure. Gives whether the delivery was saved, or nothing when there was none.
  std::optional<bool> Deliver(const std::string& productId, bool isRestore, bool isPayment, const Action& keep);
  void Report(const std::string& productId, bool isSuccess, bool isRestore, bool isPayment);
  void Present(const std::string& productId, bool isRestore);

  IapConfig m_Config;
  IReceiptVerifyService& m_ReceiptVerify;
  std::shared_ptr<DeliveredPurchases> m_Delivered;
  StepAnalytics m_Analytics;
  std::function<void(const std::string&, bool)> m_PurchaseVerifyAction;
  bool m_IsInitialized = false, m_IsPurchasing = false;
};

}  // namespace Vorn
