#pragma once
#include "board/ui/LevelClock.h"
#include "core/ui/BasePopup.h"
#include "core/ui/EventWarningChain.h"

namespace Vorn {

class UIIapScroller;

/// Sells more time when the clock or a bomb has run out, or lets the player give up.
class PopupTimeUp : public BasePopup {
 public:
  static constexpr const char* FADE_ANIM = "FADE_ANIM";
  Button *btnContinue = nullptr, *btnGiveUp = nullptr;

  void Build();
  void Start() override;
  using BasePopup::Show;
  void Show(int continueGold, TimeUpType timeUpType);
  /// Loses the level, without the warnings.
  void OnHideClick() override;
  void ForceHide();
  /// True fades it away, to let the board be seen.
  void FadePopup(bool isFadeIn);

 private:
  void OnClickContinue();
  void OnClickGiveUp();

  UIIapScroller* m_IapScroller = nullptr;
  Label *m_TextTitle = nullptr, *m_TextGold = nullptr, *m_TextTimeContinue = nullptr;
  Node* m_Offer = nullptr;  ///< the picture and words above the buttons
  /// The offer first; giving up then shows what each streak has at stake.
  EventWarningChain m_EventWarning;
  Node *m_PanelClock = nullptr, *m_PanelBomb = nullptr;
  int m_ContinueGold = 0;
};

}  // namespace Vorn
