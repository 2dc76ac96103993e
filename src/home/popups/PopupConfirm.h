#pragma once
#include "core/ui/BasePopup.h"
#include "core/ui/EventWarningChain.h"
#include "home/popups/LevelPause.h"

namespace Vorn {

/// Asks before a started level is quit or replayed. The countdown stands still meanwhile.
class PopupConfirm : public BasePopup {
 public:
  Label* textAction = nullptr;
  Button* btnConfirm = nullptr;
  Action OnConfirm;

  void Build();
  void Start() override;
  using BasePopup::Show;
  /// `action` is the caption of the button: "Quit" or "Replay". Guard the callback. Each warning that the player
  /// confirms past is accepted after it.
  void Show(std::string action, Action onConfirm);
  void Hide() override;
  void OnClickConfirm();

 private:
  /// What the player stands to lose: a life, then what each streak has at stake.
  EventWarningChain m_EventWarning;
  LevelPause m_Pause;
};

}  // namespace Vorn
