/*
 * Reports sales to a server by HTTP POST. CheckReceipt answers at once for anything that is not a
 * sale; for a sale the receipt is read, joined with device, price and install data, and handed to
 * Report, which logs it and starts the request on the runner. The callback gets true without
 * waiting for the reply, so the reply decides only whether the product is counted as verified. A
 * failed request is logged and not repeated here.
 */
#include "monetization/store/ReceiptVerifyAdjust.h"

#include <nlohmann/json.hpp>

#include "core/base/GameAccess.h"
#include "core/base/Pool.h"
#include "core/storage/JsonService.h"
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

// The replace handler substitutes invalid UTF-8; by default dump would throw on it.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// The JSON as it may go into the log.
Json WithoutSecrets(Json json) {
  if (!json.is_object()) return json;
  const std::set<std::string> secrets{"receipt",     "purchaseToken", "signature", "app_token",
                                      "event_token", "idfa",          "adid"};
  // A listed name is masked only where it holds a string. In VerifyPaymentIosData "receipt" is a
  // string and is masked whole; in VerifyPaymentData it is an object, so the recursion goes in and
  // masks its purchaseToken and signature.
  for (auto& [name, value] : json.items())
    value =
        value.is_string() && secrets.contains(name) ? Json(Masked(value.get<std::string>())) : WithoutSecrets(value);
  return json;
}

/// A server may echo what it was sent.
std::string ForLog(const std::string& json) {
  // With exceptions turned off, a reply that is not JSON, such as an HTML error page, gives a
  // discarded value instead of a throw.
  const Json parsed = Json::parse(json, nullptr, false);
  return parsed.is_discarded() ? json : Dump(WithoutSecrets(parsed));
}

UserData UserDataOf(const ServiceData& record) {
  // Filled by position, so the order has to follow the members of UserData; firebasePseudoId lands
  // in pseudoId.
  return {record.firstVersion, record.currentVersion, record.installTime, record.updateTime, record.firebasePseudoId};
}
}  // namespace

ServicesController& ReceiptVerifyAdjust::Services() { return GameAccess::Services(); }

const std::string& ReceiptVerifyAdjust::AdjustVerifyUrl() { return Pool::Get<StoreSettings>().IapAdjustVerifyUrl; }

void ReceiptVerifyAdjust::CheckReceipt(const StoreProduct& product, bool isSale, Callback callback) {
  isSale ? VerifyPayment(product, callback) : callback(true);
}

void ReceiptVerifyAdjust::VerifyPayment(const StoreProduct& product, const Callback& callback) {
  // An unreadable receipt costs only the report: the callback still gets true.
  if (const auto receipt = ReceiptData::Read(product.receipt))
    return VerifyPayment(*receipt, GetAdjustData(product), callback);
  Log::Error("The receipt of {} cannot be read, so it is not reported", product.Id());
  callback(true);
}

void ReceiptVerifyAdjust::VerifyPayment(const ReceiptData& receipt, const AdjustData& adjust,
                                        const Callback& callback) {
  const VerifyPaymentData body{receipt, adjust, UserDataOf(serviceData)};
  Report(body, receipt.productId, "Verify Adjust Data: ");
  callback(true);
}

void ReceiptVerifyAdjust::VerifyPaymentIOS(const std::string& payment, const AdjustData& adjust,
                                           const StoreProduct& product, const Callback& callback) {
  // The receipt is not parsed here, so the package name comes from the device's app id and the
  // product id from the store product.
  const VerifyPaymentIosData body{ThisDevice().appId, payment, adjust, UserDataOf(serviceData)};
  Report(body, product.Id(), "Verify Adjust Data (ios): ");
  callback(true);
}

bool ReceiptVerifyAdjust::VerifyPaymentHandle(const std::optional<VerifyPaymentResponse>& response) {
  if (!response) return false;
  Log::Error("VerifyPaymentHandle {}", ToJson(*response));
  return true;
}

AdjustData ReceiptVerifyAdjust::GetAdjustData(const StoreProduct& product) const {
  ServicesController& services = Services();
  const DeviceInfo& device = ThisDevice();
  const PlatformConfig& appTokens = services.config->adjustConfig;
  const auto price = services.IAP().GetLocalizePrice(product.Id());
  AdjustData adjust;
  adjust.idfa = services.IsHaveIDFA() ? services.UserIDFA() : Host().attribution->AdvertisingId();
  // Every platform other than Android takes the iOS token.
  adjust.app_token = device.platform == RuntimePlatform::Android ? appTokens.androidID : appTokens.iosID;
  adjust.event_token = m_Attribution.GetIAPEventId();
  adjust.adid = Host().attribution->DeviceId();
  adjust.user_agent = jsonConverter.ToJson(UserDeviceInfo{device.model, device.operatingSystem});
  adjust.ip_address = GetLocalIPAddress();
  adjust.created_at = DateTime::UtcNow().ToString() + 'Z';
  // Without a localized price the report still goes out, with a revenue of 0 in USD.
  adjust.revenue = price ? price->LocalPriceValue : 0;
  adjust.currency = price ? price->IsoCode : "USD";
  return adjust;
}

std::string ReceiptVerifyAdjust::GetLocalIPAddress() {
  for (const NetworkInterface& network : Host().device->NetworkInterfaces()) {
    const std::string& name = network.name;
    // Interfaces are told apart by name prefix: "wlan0", "en0" and "eth0" match, while the
    // loopback "lo" does not.
    if (network.isUp && (name.starts_with("wl") || name.starts_with("en") || name.starts_with("eth")))
      return network.address;
  }
  return {};
}

template <class T>
void ReceiptVerifyAdjust::Report(const T& body, const std::string& productId, const char* logPrefix) {
  const std::string json = jsonConverter.ToJson(body);
  Log::Info("{}{}", logPrefix, ForLog(json));
  // The report has been logged by now, even when there is no address to send it to.
  if (AdjustVerifyUrl().empty()) return;
  // The reply comes later, so the lambda holds its own copy of productId. It refers to the
  // ServiceData itself, which therefore has to outlive the request.
  m_Runner.StartRoutine(DoPostData<VerifyPaymentResponse>(
      AdjustVerifyUrl(), json,
      [productId, &record = serviceData](const std::optional<VerifyPaymentResponse>& response) {
        // Two codes have to agree: HandleResponse lets through an HTTP status of 200 or 201, and
        // the statusCode inside the body must then be 200. An HTTP 200 whose body says 500 counts
        // nothing.
        if (response && response->statusCode == 200) record.AddIapVerified(productId);
      }));
}

void ReceiptVerifyAdjust::SetRequestHeader(HttpRequest& request) {
  for (const auto& [name, value] : GetDataHeaders()) request.headers.emplace_back(name, value);
}

// The parameters are taken by value because the coroutine is suspended at co_await while its
// caller goes on; references to the caller's temporaries would dangle by the time the reply comes.
template <class T>
Routine ReceiptVerifyAdjust::DoPostData(std::string url, std::string bodyJsonString,
                                        std::function<void(std::optional<T>)> callback) {
  HttpRequest request{
      .url = std::move(url), .body = HttpRequest::Json{std::move(bodyJsonString)}, .timeoutSeconds = TimeoutSeconds};
  SetRequestHeader(request);
  const HttpResponse reply = co_await Fetch(request);
  // Runs after a failure too, with nullopt, so the callback has to test what it gets.
  callback(HandleResponse<T>(request, reply));
}

template <class T>
std::optional<T> ReceiptVerifyAdjust::HandleResponse(const HttpRequest& request, const HttpResponse& reply) {
  Log::Info("Response {}: {}", std::holds_alternative<std::monostate>(request.body) ? "GET" : "POST", request.url);
  if (reply.status != 200 && reply.status != 201) {
    Log::Error("Status Code: {}", reply.status);
    Log::Error("{} {}", reply.error, ForLog(reply.text));
    if (reply.status == 401) Log::Error("Login FAIL");
    return std::nullopt;
  }
  Log::Info("Success: {}", ForLog(reply.text));
  // A successful status with a body that does not read as a T ends like a failed request, and the
  // exception does not leave the coroutine.
  try {
    return FromJson<T>(reply.text);
  } catch (const JsonError& error) {
    Log::Error("Invalid json response");
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace Vorn
