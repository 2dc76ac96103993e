#pragma once
#include "engine/scene/Component.h"
#include "monetization/store/Receipt.h"

namespace Vorn {

class AdjustAnalyticModule;

/// Reports each fresh purchase to the maker's server. It answers true at once: a report never holds up a delivery.
class ReceiptVerifyAdjust : public IReceiptVerifyService {
 public:
  /// `runner` runs the requests, and must own this.
  ReceiptVerifyAdjust(const AdjustAnalyticModule& attribution, Component& runner)
      : m_Attribution(attribution), m_Runner(runner) {}

  void CheckReceipt(const StoreProduct& product, bool isPurchasing, Callback callback) override;
  void VerifyPayment(const StoreProduct& product, const Callback& callback);
  /// The form for a store whose receipt is one opaque text.
  void VerifyPaymentIOS(const std::string& payment, const StoreProduct& product, const Callback& callback);
  /// Of the first wireless or wired interface that is up; empty when there is none.
  static std::string GetLocalIPAddress();

  /// The server's reply to a report.
  struct Response {
    int statusCode = 0;
    void Fields(Archive& a) { a("statusCode", statusCode); }
  };
  /// Logs a reply; false when there was none.
  static bool VerifyPaymentHandle(const std::optional<Response>& response);

 private:
  nlohmann::ordered_json GetAdjustData(const StoreProduct& product) const;
  /// Adds the attribution and install data to the body.
  void Send(nlohmann::ordered_json body, const StoreProduct& product, const std::string& productId,
            const char* logPrefix);
  static Routine DoPostData(std::string url, std::string body, std::string productId);

  const AdjustAnalyticModule& m_Attribution;
  Component& m_Runner;
};

}  // namespace Vorn
