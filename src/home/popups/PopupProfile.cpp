/*
 * Shows the player's record and lets a name and an avatar be tried before they are kept. Show
 * copies the stored values into the edit controls, a tap on an avatar changes only m_TempAvaId and
 * the marker, and OnSave writes both values back.
 */
#include "home/popups/PopupProfile.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/player/ProfileController.h"

namespace Vorn {
namespace {
PlayerInfo& Info() { return *ProfileController::Instance()->playerInfo; }
}  // namespace

void PopupProfile::Start() {
  for (int id = 0; id < std::ssize(m_ListBtnProfile); ++id) {
    SetEvent(m_ListBtnProfile[id], [this, id] {
      m_TempAvaId = id;
      SetChoose(false);
    });
  }
  SetEvent(m_BtnEdit, [this] { SetActive(m_PopupEditProfile, true); });
  // Closing without saving keeps the tried avatar and the typed text until the next Show resets
  // them.
  SetEvent(m_BtnCloseEdit, [this] { SetActive(m_PopupEditProfile, false); });
  SetEvent(m_BtnEditName, [this] { m_InputName->Focus(); });
  SetEvent(m_BtnSave, [this] { OnSave(); });
}

void PopupProfile::Show() {
  m_TempAvaId = Info().avaId;
  m_InputName->SetText(Info().name);
  m_CurLevel->text = std::to_string(PlayerData().level);
  m_FirstTryWin->text = std::to_string(PlayerData().firstTryWins);
  m_StreakCupWins->text = std::to_string(PlayerData().streakCupWins);
  UpdateInfo();
  SetChoose(false);
  BasePopup::Show();
}

void PopupProfile::UpdateInfo() {
  m_CurName->text = Info().name;
  m_ProfileImg->sprite = ProfileController::Instance()->GetCurrentAvatar();
}

// The list must not be empty, or the remainder would divide by zero. With 12 avatars, an id of 13
// marks index 1.
void PopupProfile::SetChoose(bool) {
  // A stored id beyond the list wraps round, as its picture does.
  const Node& chosen = *m_ListBtnProfile[static_cast<unsigned>(m_TempAvaId) % m_ListBtnProfile.size()];
  m_ChoosingObj->position = chosen.position;
}

void PopupProfile::OnSave() {
  Info().avaId = m_TempAvaId;
  Info().Rename(m_InputName->Text());
  // Raised once the new id is stored, because ButtonProfile reads the current avatar again when it
  // hears this.
  EventController::RaiseEvent(EventList::CHANGE_AVA);
  SetActive(m_PopupEditProfile, false);
  UpdateInfo();
}

}  // namespace Vorn
