#include "monetization/store/ReceiptVerifyAdjust.h"

#include <nlohmann/json.hpp>

#include "core/base/GameAccess.h"
#include "core/base/Pool.h"
#include "engine/log/Masked.h"
#include "engine/net/Fetch.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/StoreSettings.h"
#include "platform/Analytics.h"
#include "services/analytics/AnalyticModules.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
using Json = nlohmann::ordered_json;
constexpr double TimeoutSeconds = 10;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// The JSON as it may go into the log.
Json WithoutSecrets(Json json) {
  if (!json.is_object()) return json;
  const std::set<std::string> secrets{"receipt",     "purchaseToken", "signature", "app_token",
                                      "event_token", "idfa",          "adid"};
  for (auto& [name, value] : json.items())
    value =
        value.is_string() && secrets.contains(name) ? Json(Masked(value.get<std::string>())) : WithoutSecrets(value);
  return json;
}

Json UserData(const ServiceData& record) {
  return {{"firstVersion", record.firstVersion},
          {"currentVersion", record.currentVersion},
          {"installTime", record.installTime},
          {"updateTime", record.updateTime},
          {"pseudoId", record.firebasePseudoId}};
}

/// A server may echo what it was sent.
std::string ForLog(const std::string& replyBody) {
  const Json reply = Json::parse(replyBody, nullptr, false);
  return reply.is_discarded() ? replyBody : Dump(WithoutSecrets(reply));
}
}  // namespace

void ReceiptVerifyAdjust::CheckReceipt(const StoreProduct& product, bool isPurchasing, Callback callback) {
  isPurchasing ? VerifyPayment(product, callback) : callback(true);
}

void ReceiptVerifyAdjust::VerifyPayment(const StoreProduct& product, const Callback& callback) {
  if (const auto receipt = ReceiptData::Read(product.receipt))
    Send({{"receipt", Json::parse(ToJson(*receipt))}}, product, receipt->productId, "Verify Adjust Data: ");
  else
    Log::Error("The receipt of {} cannot be read, so it is not reported", product.Id());
  callback(true);
}

void ReceiptVerifyAdjust::VerifyPaymentIOS(const std::string& payment, const StoreProduct& product,
                                           const Callback& callback) {
  Send({{"packageName", ThisDevice().appId}, {"receipt", payment}}, product, product.Id(),
       "Verify Adjust Data (ios): ");
  callback(true);
}

bool ReceiptVerifyAdjust::VerifyPaymentHandle(const std::optional<Response>& response) {
  if (!response) return false;
  Log::Error("VerifyPaymentHandle {}", ToJson(*response));
  return true;
}

Json ReceiptVerifyAdjust::GetAdjustData(const StoreProduct& product) const {
  ServicesController& services = GameAccess::Services();
  const DeviceInfo& device = ThisDevice();
  const PlatformConfig& appTokens = services.config->adjustConfig;
  const auto price = services.IAP().GetLocalizePrice(product.Id());
  return {{"idfa", services.IsHaveIDFA() ? services.UserIDFA() : Host().attribution->AdvertisingId()},
          {"idfv", ""},
          {"event_token", m_Attribution.GetIAPEventId()},
          {"app_token", device.platform == RuntimePlatform::Android ? appTokens.androidID : appTokens.iosID},
          {"adid", Host().attribution->DeviceId()},
          {"user_agent", Dump({{"deviceModel", device.model}, {"os", device.operatingSystem}})},
          {"environment", nullptr},
          {"s2s", 0},
          {"ip_address", GetLocalIPAddress()},
          {"created_at", DateTime::UtcNow().ToString() + 'Z'},
          {"revenue", services.IAP().GetProductPrice(product.Id())},
          {"currency", price ? price->IsoCode : "USD"},
          {"callback_params", nullptr},
          {"partner_params", nullptr}};
}

std::string ReceiptVerifyAdjust::GetLocalIPAddress() {
  for (const NetworkInterface& network : Host().device->NetworkInterfaces()) {
    const std::string& name = network.name;
    if (network.isUp && (name.starts_with("wl") || name.starts_with("en") || name.starts_with("eth")))
      return network.address;
  }
  return {};
}

void ReceiptVerifyAdjust::Send(Json body, const StoreProduct& product, const std::string& productId,
                               const char* logPrefix) {
  body["adjust"] = GetAdjustData(product);
  body["userData"] = UserData(GameAccess::Services().Record());
  Log::Info("{}{}", logPrefix, Dump(WithoutSecrets(body)));
  if (const std::string& url = Pool::Get<StoreSettings>().IapAdjustVerifyUrl; !url.empty())
    m_Runner.StartRoutine(DoPostData(url, Dump(body), productId));
}

Routine ReceiptVerifyAdjust::DoPostData(std::string url, std::string body, std::string productId) {
  const HttpResponse reply =
      co_await Fetch({.url = url, .body = HttpRequest::Json{std::move(body)}, .timeoutSeconds = TimeoutSeconds});
  Log::Info("Response POST: {}", url);
  if (reply.status != 200 && reply.status != 201) {
    Log::Error("Status Code: {}", reply.status);
    Log::Error("{} {}", reply.error, ForLog(reply.text));
    if (reply.status == 401) Log::Error("Login FAIL");
    co_return;
  }
  Log::Info("Success: {}", ForLog(reply.text));
  const auto response = GameAccess::Services().Json().FromJson<Response>(reply.text);
  if (!response)
    Log::Error("Invalid json response");
  else if (response->statusCode == 200)
    GameAccess::Services().Record().AddIapVerified(productId);
}

}  // namespace Vorn
