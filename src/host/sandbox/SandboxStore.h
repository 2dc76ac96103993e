#pragma once
#include "engine/json/Archive.h"
#include "host/sandbox/StandIn.h"
#include "platform/Store.h"

namespace Vorn {

/// A store in which no money moves. Its ledger is a file of its own, so it outlives the game's data as a real one does.
class SandboxStore : public Store, public StandIn {
 public:
  explicit SandboxStore(std::filesystem::path ledgerFile) : m_LedgerFile(std::move(ledgerFile)) {}

  void Connect(const std::vector<ProductDefinition>& catalogue, Listener listener) override;
  void FetchProducts(const std::vector<ProductDefinition>& more, std::function<void(bool)> onDone) override;
  std::vector<StoreProduct> Products() const override;
  void BeginPurchase(const std::string& productId) override;
  void ConfirmPurchase(const std::string& transactionId) override;
  void RestoreTransactions(std::function<void(bool)> onDone) override;
  SubscriptionInfo Subscription(const StoreProduct& product) const override;

 private:
  struct Purchase {
    std::string transactionId, productId;
    bool isConfirmed = false;
    void Fields(Archive& a);
  };
  /// Those that are pending, and those through which a product is owned.
  using Ledger = std::vector<Purchase>;

  const ProductDefinition* Find(const std::string& productId) const;
  StoreProduct Describe(const ProductDefinition& definition, const Purchase* purchase) const;
  void Charge(const std::string& productId);
  void Send(const Purchase& purchase) const;
  void SendAll(bool areConfirmed) const;
  /// Changes nothing when the file cannot be written.
  bool Commit(Ledger ledger);

  std::filesystem::path m_LedgerFile;
  Ledger m_Ledger;
  std::vector<ProductDefinition> m_Catalogue;
  Listener m_Listener;
};

}  // namespace Vorn
