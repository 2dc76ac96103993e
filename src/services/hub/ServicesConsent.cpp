// The consent form, and the SDKs that wait for it.
#include "engine/log/Masked.h"
#include "engine/routine/Waits.h"
#include "platform/Analytics.h"
#include "platform/Privacy.h"
#include "services/analytics/AnalyticModules.h"
#include "services/analytics/SetUpSdk.h"
#include "services/hub/ServicesConfig.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

// Walks the form through update, load and show while a routine waits for the outcome. A step that
// fails or finds nothing to show sets m_IsCMPDontShow, which ends the wait. In the editor nothing
// starts, so the SDKs behind consent stay off unless RequestATT is called elsewhere.
void ServicesController::RequestCMP() {
  if (ThisDevice().isEditor) return;
  const std::string testId = m_DataNormal.GetString(CMP_DEVICE_HASHED_ID);
  Log::Warning("CMP Test Id:{}", Masked(testId));
  ConsentForm::Request request;
  if (!Trim(testId).empty()) {
    Log::Info("Enable CMP Test");
    request = {.debugsAsEea = true, .testDeviceIds = {testId}};
  }
  StartRoutine(CheckConsentStatus());
  Host().consentForm->Update(request, Guard([this](const std::string& error) {
                               // A form that is unavailable without an error takes the same way
                               // out, with an empty text that logs nothing.
                               if (!error.empty() || !Host().consentForm->IsAvailable()) return SkipConsentForm(error);
                               LoadConsentForm();
                             }));
}

void ServicesController::LoadConsentForm() {
  Host().consentForm->Load(Guard([this](const std::string& error) {
    // Any status but Required means there is no form to show, for example when consent was already
    // obtained.
    if (!error.empty() || Host().consentForm->GetStatus() != ConsentForm::Status::Required)
      return SkipConsentForm(error);
    Host().consentForm->Show(Guard([this](const std::string& showError) {
      // Success needs no action here: the waiting routine notices when the status turns to
      // Obtained.
      if (!showError.empty()) SkipConsentForm(showError);
    }));
  }));
}

void ServicesController::SkipConsentForm(const std::string& error) {
  if (!error.empty()) Log::Error("Consent form: {}", error);
  // Only ends the wait; it doesn't change the consent status.
  m_IsCMPDontShow = true;
}

Routine ServicesController::CheckConsentStatus() {
  co_await Until(
      [this] { return m_IsCMPDontShow || Host().consentForm->GetStatus() == ConsentForm::Status::Obtained; });
  RequestATT();
}

void ServicesController::InitSDKAfterATT(bool isTrackingAllowed) {
  // The flag is set as it is tested, so a second request, from the routine or from a caller of
  // RequestATT, does nothing.
  if (std::exchange(m_IsConsentSettled, true)) return;
  m_AdjustAnalytic->InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID);
  m_SetUpFacebook = std::make_unique<SetUpFacebookModule>();
  m_SetUpFacebook->Init(Guard([this, isTrackingAllowed](bool) {
    Host().social->SetAdvertiserTracking(isTrackingAllowed);
    Host().social->SetAdvertiserIdCollection(isTrackingAllowed);
    RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
  }));
  // Doesn't wait for the Facebook callback above, so the ads may start before it has run.
  InitAdsAfterGDPR();
}

void ServicesController::RequestUserIdfa() {
  if (IsHaveIDFA()) return Log::Warning("advertisingId {}", Masked(m_UserIDFA));
  try {
    // On an exception the identifier stays empty, so a later call tries again; once known it is
    // kept.
    m_UserIDFA = Trim(Host().advertisingId->GetId());
  } catch (const std::exception& error) {
    Log::Warning("No advertising identifier: {}", error.what());
  }
}

}  // namespace Vorn
