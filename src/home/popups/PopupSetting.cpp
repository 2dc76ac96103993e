/*
 * Lets the player flip sound, music and vibration, and holds a running level while it is open.
 * Show draws the toggles from PlayerData, and a tap writes the flipped flag back there at once.
 */
#include "home/popups/PopupSetting.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void PopupSetting::Start() {
  BindToggle(*m_ToggleSound, &PlayerSecret::isSound);
  BindToggle(*m_ToggleMusic, &PlayerSecret::isMusic);
  BindToggle(*m_ToggleVibrate, &PlayerSecret::isVibrate);
  SetEvent(m_BtnRestore, [] { EventController::RaiseEvent(EventList::Service::RESTORE_PURCHASE); });
  SetEvent(m_BtnPrivacy, [] { Services().OpenPrivacyPolicyURL(); });
  SetEvent(m_BtnFeedback, [] { Services().SendEmail(); });
}

// The member pointer picks the flag, so the player data is looked up at each tap. The toggle is
// held by reference and has to outlive the handler.
void PopupSetting::BindToggle(ToggleSetting& toggle, bool PlayerSecret::* flag) {
  SetEvent(toggle.btn, [&toggle, flag] {
    bool& isOn = PlayerData().*flag;
    isOn = !isOn;
    toggle.SetStateUI(isOn);
  });
}

void PopupSetting::Show() {
  BasePopup::Show();
  m_ToggleSound->SetStateUI(PlayerData().isSound);
  m_ToggleMusic->SetStateUI(PlayerData().isMusic);
  m_ToggleVibrate->SetStateUI(PlayerData().isVibrate);
  m_Pause.Begin();
}

void PopupSetting::Hide() {
  BasePopup::Hide();
  m_Pause.End();
}

}  // namespace Vorn
