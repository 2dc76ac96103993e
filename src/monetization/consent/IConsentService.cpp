/*
 * Keeps consent as a key in the preferences and asks the ads SDK whether the player has to be
 * asked. Stored consent or a missing SDK key is answered within CheckConsent itself; otherwise the
 * answer comes later, through the SDK's callback on the main thread.
 */
#include "monetization/consent/IConsentService.h"

#include "engine/log/Log.h"
#include "monetization/ads/OnMainThread.h"
#include "platform/Ads.h"
#include "platform/Preferences.h"

namespace Vorn {

// The key's presence is what counts; its value is not read.
bool IConsentService::IsHaveConsent() const { return Host().preferences->HasKey(IS_ACCEPT_CONSENT); }

void IConsentService::SetAcceptConsent() {
  Host().preferences->Set(IS_ACCEPT_CONSENT, 1);
  Host().preferences->Save();
}

void ApplovinConsentModule::CheckConsent(std::function<void(bool)> onConsentState) {
  if (IsHaveConsent()) return onConsentState(true);
  const std::string& sdkKey = m_ApplovinConfig.Running().appID;
  if (sdkKey.empty()) {
    Log::Error("Applovin ID null, cannot init SDK for Consent");
    return onConsentState(false);
  }
  Host().ads->Initialize(sdkKey, OnMainThread(*this, [this, onConsentState](ConsentDialogState state) {
                           OnAdsSdkInitCallback(state, onConsentState);
                         }));
}

void ApplovinConsentModule::OnAdsSdkInitCallback(ConsentDialogState state,
                                                 const std::function<void(bool)>& onConsentState) {
  // Any other state, an unknown one included, leaves the question to the player.
  const bool mayPass = state == ConsentDialogState::DoesNotApply;
  if (mayPass) SetAcceptConsent();
  onConsentState(mayPass);
}

}  // namespace Vorn
