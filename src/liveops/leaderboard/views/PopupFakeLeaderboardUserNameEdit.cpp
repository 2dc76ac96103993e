/*
 * Edits the player's name, checking the length on each change to switch the OK button and again on
 * the click. An accepted name goes to the controller, and then the board is reloaded and shown.
 */
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserNameEdit.h"

#include "core/base/Controllers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"

namespace Vorn::FakeLeaderboard {
namespace {
FakeLeaderboardController& Board() { return Controllers::Require<FakeLeaderboardController>(); }
}  // namespace

void PopupFakeLeaderboardUserNameEdit::Start() {
  // The warning's resting place, to which a click on OK returns it after stopping its tweens.
  m_posWarning = m_panelWarning->position;
  m_btnButtonOK->onClick.Connect(*this, [this] { OnClickOKEvent(); });
  m_inputName->onValueChanged.Connect(*this, [this](const std::string& text) { OnEndEditEvent(text); });
}

void PopupFakeLeaderboardUserNameEdit::OnEnable() {
  const auto& save = Board().leaderDataSave;
  if (m_panelMain && save && save->userDataLeaderboard) m_inputName->SetText(save->userDataLeaderboard->name);
  // Called directly, so the button is right even when there was no saved name to set.
  OnEndEditEvent(m_inputName->Text());
}

bool PopupFakeLeaderboardUserNameEdit::IsValid(const std::string& name) {
  // Counts decoded characters and not bytes: "éééé" is 4 here, though it takes 8 bytes.
  const std::size_t length = DecodeUtf8(name).size();
  return length >= MinLength && length <= MaxLength;
}

void PopupFakeLeaderboardUserNameEdit::OnEndEditEvent(const std::string& text) {
  m_btnButtonOK->interactable = IsValid(text);
  m_btnButtonOK->GetNode().GetOrAdd<CanvasGroup>().alpha = m_btnButtonOK->interactable ? 1 : 0.5f;
}

void PopupFakeLeaderboardUserNameEdit::OnClickOKEvent() {
  Tweens::Kill(*m_panelWarning);
  m_panelWarning->position = m_posWarning;
  if (!IsValid(m_inputName->Text())) return;
  Board().UpdateUsername(m_inputName->Text());
  // Must follow the rename, or the board would load the old name.
  m_panelMain->LoadData();
  m_panelMain->SetPopupType(PopupFakeLeaderboard::PopupType::UserAllRank);
}

}  // namespace Vorn::FakeLeaderboard
