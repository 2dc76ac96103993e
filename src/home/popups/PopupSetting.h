#pragma once
#include "core/ui/BasePopup.h"
#include "home/popups/LevelPause.h"
#include "home/popups/ToggleSetting.h"

namespace Vorn {

/// The switches, and the ways to reach support, the store and the privacy page.
class PopupSetting : public BasePopup {
 public:
  void Build();
  void Start() override;
  void Show() override;
  void Hide() override;

 private:
  void BindToggle(ToggleSetting& toggle, bool PlayerSecret::* flag);

  ToggleSetting *m_ToggleSound = nullptr, *m_ToggleMusic = nullptr, *m_ToggleVibrate = nullptr;
  Button *m_BtnPrivacy = nullptr, *m_BtnRestore = nullptr, *m_BtnFeedback = nullptr;
  LevelPause m_Pause;
};

}  // namespace Vorn
