/*
 * Plays a store whose purchases live in a ledger, held in memory and in a JSON file. Connect reads
 * the ledger and sends out what is still pending. A purchase goes from the dialog to Charge, which
 * records it, and then through Send to the listener, who is expected to call ConfirmPurchase.
 * Every later change of the ledger goes through Commit, which keeps file and memory alike.
 */
#include "host/sandbox/SandboxStore.h"

#include <nlohmann/json.hpp>

#include "engine/Host.h"
#include "engine/base/Files.h"
#include "host/sandbox/SandboxDialog.h"
#include "platform/Clock.h"

namespace Vorn {
namespace {
constexpr double ChargeSeconds = 0.3;

std::string MakeReceipt(const std::string& transactionId, const std::string& productId) {
  using Json = nlohmann::json;
  // Each level is dumped to text inside the next, so a reader has to parse four times: the
  // receipt, its Payload, the "json" in that and the "developerPayload" in that.
  const Json terms{{"is_free_trial", false}, {"has_introductory_price_trial", false}};
  const Json order{{"orderId", transactionId},
                   {"packageName", ThisDevice().appId},
                   {"productId", productId},
                   {"purchaseToken", "sandbox-token-" + transactionId},
                   {"developerPayload", terms.dump()}};
  const Json payload{{"json", order.dump()}, {"signature", "sandbox-signature-" + transactionId}};
  return Json{{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}
}  // namespace

void SandboxStore::Purchase::Fields(Archive& a) {
  a.Required("transactionId", transactionId);
  a.Required("productId", productId);
  a("isConfirmed", isConfirmed);
}

void SandboxStore::Connect(const std::vector<ProductDefinition>& catalogue, Listener listener) {
  m_Catalogue = catalogue;
  m_Listener = std::move(listener);
  AnswerLater([this] {
    try {
      // A missing file counts as an empty ledger, as on a first run. One that cannot be parsed
      // fails the connection.
      m_Ledger = FromJson<Ledger>(ReadFile(m_LedgerFile).value_or("[]"));
    } catch (const JsonError& error) {
      return m_Listener.onConnectFailed(m_LedgerFile.string() + ": " + error.what());
    }
    // The listener hears of the connection before it gets purchases left unconfirmed by an earlier
    // session.
    m_Listener.onConnected();
    SendAll(false);
  });
}

void SandboxStore::FetchProducts(const std::vector<ProductDefinition>& more, std::function<void(bool)> onDone) {
  AnswerLater([this, more, onDone] {
    // The first definition of an id wins. Since Find sees what was just added, a repeat within the
    // new ones is skipped too.
    for (const ProductDefinition& definition : more)
      if (!Find(definition.id)) m_Catalogue.push_back(definition);
    onDone(true);
  });
}

// The pointer leads into m_Catalogue and may dangle once that grows, so do not keep it across a
// delayed answer. The callbacks capture the product's id for this reason.
const ProductDefinition* SandboxStore::Find(const std::string& productId) const {
  const auto found = std::ranges::find(m_Catalogue, productId, &ProductDefinition::id);
  return found == m_Catalogue.end() ? nullptr : &*found;
}

StoreProduct SandboxStore::Describe(const ProductDefinition& definition, const Purchase* purchase) const {
  // The price has two decimals: 4.5 becomes "$4.50".
  StoreProduct product{definition, definition.listPrice, "USD", fmt::format("${:.2f}", definition.listPrice)};
  if (purchase) {
    product.transactionId = purchase->transactionId;
    product.receipt = MakeReceipt(purchase->transactionId, definition.id);
  }
  return product;
}

std::vector<StoreProduct> SandboxStore::Products() const {
  std::vector<StoreProduct> products;
  for (const ProductDefinition& definition : m_Catalogue) {
    // Pending entries match as well, so a product can have a receipt before it is confirmed.
    const auto purchase = std::ranges::find(m_Ledger, definition.id, &Purchase::productId);
    products.push_back(Describe(definition, purchase == m_Ledger.end() ? nullptr : &*purchase));
  }
  return products;
}

void SandboxStore::BeginPurchase(const std::string& productId) {
  // Gives a function, which is called at once for an unknown product and otherwise waits on a
  // button. Either way the listener hears of the failure through AnswerLater.
  const auto fail = [this, productId](const char* reason) {
    return Guard([=, this] { AnswerLater([=, this] { m_Listener.onPurchaseFailed(productId, reason); }); });
  };
  const ProductDefinition* definition = Find(productId);
  if (!definition) return fail("ProductUnavailable")();
  // A pending purchase counts too, so a consumable cannot be bought again until it is confirmed.
  if (std::ranges::count(m_Ledger, productId, &Purchase::productId) > 0) {
    SandboxDialog::Show(definition->title, "You already own this. Use Restore Purchases in the settings.",
                        {{"sandboxCancel", "Close", fail("DuplicateTransaction")}});
    return;
  }
  SandboxDialog::Show(definition->title,
                      Describe(*definition, nullptr).formattedPrice + "\nA test purchase: no money moves.",
                      {{"sandboxCancel", "Cancel", fail("UserCancelled")},
                       {"sandboxBuy", "Buy", Guard([this, productId] { Charge(productId); })}});
}

void SandboxStore::Charge(const std::string& productId) {
  Clock& clock = *Host().clock;
  // Clock ticks and a seed, both in hex: 255 ticks and seed 10 give "ff-0000000a".
  const Purchase purchase{fmt::format("{:x}-{:08x}", clock.UtcNow().time_since_epoch().count(), clock.NextSeed()),
                          productId};
  Ledger ledger = m_Ledger;
  ledger.push_back(purchase);
  // Recorded before the listener is told. If the game quits during the delay, the purchase is
  // still in the file and comes with the next Connect.
  if (Commit(std::move(ledger)))
    AnswerLater([this, purchase] { Send(purchase); }, ChargeSeconds);
  else
    AnswerLater([this, productId] { m_Listener.onPurchaseFailed(productId, "PaymentDeclined"); });
}

void SandboxStore::Send(const Purchase& purchase) const {
  // A purchase whose product is not in the catalogue is passed over, but stays in the ledger.
  if (const ProductDefinition* definition = Find(purchase.productId))
    LogExceptions([&] { m_Listener.onPurchase(Describe(*definition, &purchase), purchase.isConfirmed); });
}

void SandboxStore::SendAll(bool areConfirmed) const {
  // Confirming replaces m_Ledger, which would invalidate a loop running over it directly.
  for (const Purchase& purchase : Ledger(m_Ledger))  // the listener confirms them as they come
    if (purchase.isConfirmed == areConfirmed) Send(purchase);
}

void SandboxStore::ConfirmPurchase(const std::string& transactionId) {
  Ledger ledger = m_Ledger;
  const auto purchase = std::ranges::find(ledger, transactionId, &Purchase::transactionId);
  // An unknown id is ignored, so confirming a consumable twice does no harm.
  if (purchase == ledger.end()) return;
  purchase->isConfirmed = true;
  // A consumable leaves the ledger and can be bought again. Other types stay as proof of
  // ownership, and so does a product that the catalogue lacks.
  if (const auto* definition = Find(purchase->productId); definition && definition->type == IapType::Consume)
    ledger.erase(purchase);
  Commit(std::move(ledger));
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> onDone) {
  AnswerLater([this, onDone] {
    // Sends confirmed purchases only, as Connect has already sent the pending ones.
    SendAll(true);
    onDone(true);
  });
}

SubscriptionInfo SandboxStore::Subscription(const StoreProduct& product) const {
  return {.productId = product.Id(), .isSubscribed = product.HasReceipt(), .isAutoRenewing = product.HasReceipt()};
}

bool SandboxStore::Commit(Ledger ledger) {
  // The file comes first: if it cannot be written, memory keeps the old ledger too. Charge then
  // reports the payment as declined.
  if (!WriteFile(m_LedgerFile, ToJson(ledger))) {
    Log::Warning("Cannot write {}", m_LedgerFile.string());
    return false;
  }
  m_Ledger = std::move(ledger);
  return true;
}

}  // namespace Vorn
