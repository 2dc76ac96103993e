#pragma once
#include "engine/json/Archive.h"
#include "platform/Store.h"

namespace Vorn {

/// The store's receipt: each of these records is JSON text inside the one before.
struct PurchaseReceipt {
  std::string Store, TransactionID, Payload;
  void Fields(Archive& a);
};

/// `PurchaseReceipt::Payload`.
struct ReceiptPayload {
  std::string json, signature;
  std::vector<std::string> skuDetails;
  void Fields(Archive& a);
};

/// `ReceiptPayload::json`.
struct ReceiptPayloadJson {
  std::string orderId, packageName, productId, purchaseToken;
  void Fields(Archive& a);
};

/// What identifies a purchase, out of the store's receipt.
struct ReceiptData {
  std::string packageName, productId, purchaseToken, signature;

  /// Nothing when the text is not such a receipt.
  static std::optional<ReceiptData> Read(const std::string& receipt);
  void Fields(Archive& a);
};

/// Whether the receipt says enough to tell a subscription's state. Logs what it lacks.
bool DescribesSubscription(const std::string& receipt);

/// Is asked about every purchase that the store reports, and always answers.
class IReceiptVerifyService {
 public:
  using Callback = std::function<void(bool isValid)>;
  virtual ~IReceiptVerifyService() = default;
  /// `isSale` is set for a payment whose report has not gone out yet, once for each payment.
  virtual void CheckReceipt(const StoreProduct& product, bool isSale, Callback callback) = 0;
};

class ReceiptMock : public IReceiptVerifyService {
 public:
  void CheckReceipt(const StoreProduct&, bool, Callback callback) override { callback(true); }
};

}  // namespace Vorn
