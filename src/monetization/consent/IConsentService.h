#pragma once
#include "engine/base/Object.h"
#include "monetization/ads/AdsSettings.h"
#include "platform/Ads.h"

namespace Vorn {

class IConsentService {
 public:
  static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

  virtual ~IConsentService() = default;
  /// Answers whether the player may pass without being asked.
  virtual void CheckConsent(std::function<void(bool)> onConsentState) = 0;
  bool IsHaveConsent() const;
  void SetAcceptConsent();
};

class ConsentMock : public IConsentService {
 public:
  void CheckConsent(std::function<void(bool)> onConsentState) override { onConsentState(IsHaveConsent()); }
};

/// Asks the mediation SDK whether consent is needed where the player is.
class ApplovinConsentModule : public Object, public IConsentService {
 public:
  explicit ApplovinConsentModule(AdsConfig adsConfig) : m_ApplovinConfig(std::move(adsConfig)) {}
  void CheckConsent(std::function<void(bool)> onConsentState) override;

 private:
  /// Consent is settled here only where it does not apply.
  void OnAdsSdkInitCallback(ConsentDialogState state, const std::function<void(bool)>& onConsentState);

  AdsConfig m_ApplovinConfig;
};

}  // namespace Vorn
