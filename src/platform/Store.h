#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn {

enum class IapType { Consume, NonConsume, Subscription };

/// What the app asks the store to sell.
struct ProductDefinition {
  std::string id, storeSpecificId, title;
  IapType type = IapType::Consume;
  double listPrice = 0;  ///< in US dollars; the store decides what the player pays
};

struct StoreProduct {
  ProductDefinition definition;
  double price = 0;
  std::string currencyCode, formattedPrice;
  bool isAvailable = true;
  /// Of the purchase that is pending, or through which the product is owned; else empty.
  std::string transactionId, receipt;

  const std::string& Id() const { return definition.id; }
  bool HasReceipt() const { return !receipt.empty(); }
};

struct SubscriptionInfo {
  std::string productId, introductoryPrice;
  bool isSubscribed = false, isFreeTrial = false, isAutoRenewing = false;
};

/// The platform's app store. It answers later, on the main thread.
class Store {
 public:
  struct Listener {
    std::function<void()> onConnected;
    std::function<void(const std::string& reason)> onConnectFailed;
    /// A purchase comes again at every connect until it is confirmed. A restored one was confirmed long ago.
    std::function<void(const StoreProduct& product, bool isRestored)> onPurchase;
    std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
  };

  virtual ~Store() = default;
  virtual void Connect(const std::vector<ProductDefinition>& catalogue, Listener listener) = 0;
  virtual void FetchProducts(const std::vector<ProductDefinition>& more, std::function<void(bool)> onDone) = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void BeginPurchase(const std::string& productId) = 0;
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;
  /// Sends what the player owns to the listener, then answers.
  virtual void RestoreTransactions(std::function<void(bool)> onDone) = 0;
  virtual SubscriptionInfo Subscription(const StoreProduct& product) const = 0;
  /// The introductory offers of the subscriptions, as the store describes them, by store-specific id. Only Apple's
  /// stores keep them.
  virtual std::map<std::string, std::string> IntroductoryPrices() const { return {}; }
};

}  // namespace Vorn
