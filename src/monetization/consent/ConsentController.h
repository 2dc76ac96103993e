#pragma once
#include "engine/ui/Button.h"
#include "monetization/consent/IConsentService.h"

namespace Vorn {

/// Holds the start of the game until the player's consent to data use is stored.
class ConsentController : public Component {
 public:
  /// How long the ads SDK gets to say that consent is not needed.
  static constexpr double SdkTimeoutSeconds = 10;

  Node *canvasConsent = nullptr, *loadingObj = nullptr, *panelConsent = nullptr;
  Button *btnConsentURL = nullptr, *btnAccept = nullptr;

  void Build();
  /// Calls back once; at once when consent is stored already.
  void StartGetConsent(Action onGetDone);

 private:
  Routine WaitForAnswer();
  void Ask();
  void Pass();

  std::unique_ptr<IConsentService> m_ConsentService;
  Action m_OnGetDone;
};

}  // namespace Vorn
