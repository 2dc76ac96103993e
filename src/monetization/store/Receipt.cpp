/*
 * Reads a store receipt, which nests JSON text within JSON text, in two ways. ReceiptData::Read
 * peels the layers into typed records and keeps the four values that a report needs.
 * DescribesSubscription walks the same layers as raw JSON, so that it can log which part is
 * lacking.
 */
#include "monetization/store/Receipt.h"

#include <nlohmann/json.hpp>

#include "core/storage/JsonService.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
std::string TextOf(const nlohmann::json& object, const char* member) {
  // On a null value find gives end(), so the null left by a failed Unwrap can be passed in again
  // and simply yields empty text.
  const auto found = object.find(member);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// A receipt is JSON text inside JSON text. Null when the member holds no object.
nlohmann::json Unwrap(const nlohmann::json& object, const char* member) {
  return JsonDotNetModule::ToJObject(TextOf(object, member));
}

bool Require(bool holds, const char* complaint) {
  if (!holds) Log::Error("{}", complaint);
  return holds;
}
}  // namespace

void PurchaseReceipt::Fields(Archive& a) {
  a("Store", Store);
  a("TransactionID", TransactionID);
  a("Payload", Payload);
}

void ReceiptPayload::Fields(Archive& a) {
  a("json", json);
  a("signature", signature);
  a("skuDetails", skuDetails);
}

void ReceiptPayloadJson::Fields(Archive& a) {
  a("orderId", orderId);
  a("packageName", packageName);
  a("productId", productId);
  a("purchaseToken", purchaseToken);
}

std::optional<ReceiptData> ReceiptData::Read(const std::string& receipt) {
  const JsonDotNetModule json;
  // Each layer is parsed only when the one around it could be read, so the first failure carries
  // through to the nullopt below.
  const auto outer = json.FromJson<PurchaseReceipt>(receipt);
  const auto payload = outer ? json.FromJson<ReceiptPayload>(outer->Payload) : std::nullopt;
  const auto order = payload ? json.FromJson<ReceiptPayloadJson>(payload->json) : std::nullopt;
  if (!order) return std::nullopt;
  // The signature comes from the middle layer, beside the json text; the other three values lie
  // inside that text.
  return ReceiptData{order->packageName, order->productId, order->purchaseToken, payload->signature};
}

void ReceiptData::Fields(Archive& a) {
  a("packageName", packageName);
  a("productId", productId);
  a("purchaseToken", purchaseToken);
  a("signature", signature);
}

bool DescribesSubscription(const std::string& receipt) {
  const auto outer = JsonDotNetModule::ToJObject(receipt);
  if (!Require(outer.contains("Store") && outer.contains("Payload"),
               "The product receipt does not contain enough information"))
    return false;
  const std::string store = TextOf(outer, "Store");
  // Only a Google Play receipt is looked into further. The three other stores pass by name alone,
  // and an unknown store gives false without a complaint.
  if (store != "GooglePlay") return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";

  const auto order = Unwrap(Unwrap(outer, "Payload"), "json");
  const auto terms = Unwrap(order, "developerPayload");
  // The checks stop at the first failure, so one complaint is logged: without an order the terms
  // are null as well, but only the 'json' line appears.
  return Require(!order.is_null(), "The product receipt has no 'json' field") &&
         Require(!terms.is_null(), "The product receipt has no 'developerPayload' field") &&
         Require(terms.contains("is_free_trial") && terms.contains("has_introductory_price_trial"),
                 "The product receipt does not say whether it is a trial");
}

}  // namespace Vorn
