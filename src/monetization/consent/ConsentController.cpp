/*
 * Holds the game's start behind a spinner while three things compete: the consent service's
 * answer, a deadline and the player's tap on Accept. A yes goes to Pass, while a no or the
 * deadline goes to Ask, which swaps the spinner for the panel. A filled m_OnGetDone means that the
 * wait is still on.
 */
#include "monetization/consent/ConsentController.h"

#include "core/base/GameAccess.h"
#include "core/base/Pool.h"
#include "engine/base/MainThread.h"
#include "engine/routine/Waits.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
constexpr float SpinnerDegreesPerSecond = 150;
}

void ConsentController::StartGetConsent(Action onGetDone) {
  m_OnGetDone = std::move(onGetDone);
  canvasConsent->SetActive(true);
  panelConsent->SetActive(false);
  loadingObj->SetActive(true);
  btnAccept->onClick.Connect(*this, [this] { Pass(); });
  btnConsentURL->onClick.Connect(*this, [] { GameAccess::Services().OpenPrivacyPolicyURL(); });

  if (ThisDevice().isEditor)
    m_ConsentService = std::make_unique<ConsentMock>();
  else
    m_ConsentService = std::make_unique<ApplovinConsentModule>(Pool::Get<AdsSettings>().ApplovinConfig);
  // The answer may come within this call, as with stored consent; the routine started next then
  // ends at its first check.
  m_ConsentService->CheckConsent([this](bool mayPass) { mayPass ? Pass() : Ask(); });
  StartRoutine(WaitForAnswer());
}

Routine ConsentController::WaitForAnswer() {
  const double deadline = Time::Real() + SdkTimeoutSeconds;
  while (m_OnGetDone && loadingObj->IsActiveSelf()) {
    co_await NextFrame();
    loadingObj->rotation *= Euler(0, 0, -SpinnerDegreesPerSecond * Time::UnscaledDelta());
    MainThread::Dispatcher()->Pump();  // the services hub, whose job this is, has not woken yet
    // Ask hides the spinner, and that ends the loop.
    if (Time::Real() >= deadline) Ask();
  }
}

void ConsentController::Ask() {
  panelConsent->SetActive(true);
  loadingObj->SetActive(false);
}

void ConsentController::Pass() {
  if (!m_OnGetDone) return;  // the SDK has answered after the player
  m_ConsentService->SetAcceptConsent();
  canvasConsent->SetActive(false);
  // The slot is emptied before the call, so a second Pass, even from inside the callback, returns
  // early.
  std::exchange(m_OnGetDone, {})();
}

}  // namespace Vorn
