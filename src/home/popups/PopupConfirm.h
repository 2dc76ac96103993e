#pragma once
#include "core/ui/BasePopup.h"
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
  /// `action` is the caption of the button: "Quit" or "Replay". Guard the callback.
  void Show(std::string action, Action onConfirm);
  void Hide() override;
  void OnClickConfirm();

 private:
  /// Holds the picture and the words of what the player stands to lose.
  Node* m_Warnings = nullptr;
  LevelPause m_Pause;
};

}  // namespace Vorn
