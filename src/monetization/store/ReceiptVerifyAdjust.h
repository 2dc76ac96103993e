#pragma once
#include <map>

#include "engine/scene/Component.h"
#include "monetization/store/Receipt.h"
#include "monetization/store/VerifyPaymentData.h"

namespace Vorn {

class AdjustAnalyticModule;
class IJsonService;
class ServicesController;
class ServiceData;
struct HttpRequest;
struct HttpResponse;

/// Reports each sale to the maker's server, once. It answers true at once: a report never holds up a delivery.
class ReceiptVerifyAdjust : public IReceiptVerifyService {
 public:
  /// `runner` runs the requests, and must own this.
  ReceiptVerifyAdjust(const AdjustAnalyticModule& attribution, const IJsonService& json, Component& runner,
                      ServiceData& record)
      : jsonConverter(json), serviceData(record), m_Attribution(attribution), m_Runner(runner) {}

  const IJsonService& jsonConverter;
  /// Counts the confirmed reports, and gives the install's data to each.
  ServiceData& serviceData;
  static ServicesController& Services();

  /// Where the reports go; empty for nowhere.
  static const std::string& AdjustVerifyUrl();

  void CheckReceipt(const StoreProduct& product, bool isSale, Callback callback) override;
  void VerifyPayment(const StoreProduct& product, const Callback& callback);
  void VerifyPayment(const ReceiptData& receipt, const AdjustData& adjust, const Callback& callback);
  /// The form for a store whose receipt is one opaque text.
  void VerifyPaymentIOS(const std::string& payment, const AdjustData& adjust, const StoreProduct& product,
                        const Callback& callback);
  /// Logs a reply; false when there was none.
  static bool VerifyPaymentHandle(const std::optional<VerifyPaymentResponse>& response);

  AdjustData GetAdjustData(const StoreProduct& product) const;
  /// Of the first wireless or wired interface that is up; empty when there is none.
  static std::string GetLocalIPAddress();

 private:
  template <class T>
  Routine DoPostData(std::string url, std::string bodyJsonString, std::function<void(std::optional<T>)> callback);
  /// Logs the reply; nothing unless it is a success that reads as a T.
  template <class T>
  static std::optional<T> HandleResponse(const HttpRequest& request, const HttpResponse& reply);
  static void SetRequestHeader(HttpRequest& request);
  static std::map<std::string, std::string> GetDataHeaders() { return {{"Content-Type", "application/json"}}; }
  /// Sends a report, when there is somewhere to send it; a confirmed one counts the product as verified.
  template <class T>
  void Report(const T& body, const std::string& productId, const char* logPrefix);

  const AdjustAnalyticModule& m_Attribution;
  Component& m_Runner;
};

}  // namespace Vorn
