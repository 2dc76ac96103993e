/*
 * Builds the name panel: a text field, the warning below it and the OK button, with the close
 * button handed to the board. The signals are connected later, in Start.
 */
#include "core/text/NameInputValidator.h"
#include "kit/PopupFrame.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserNameEdit.h"

namespace Vorn::FakeLeaderboard {

void PopupFakeLeaderboardUserNameEdit::Build(PopupFakeLeaderboard& panelMain) {
  m_panelMain = &panelMain;
  Node& panel = PopupFakeLeaderboard::AddSubPanel(*this, {"Your Name", kit::Teal, 700}, panelMain.m_btnEditNameHide,
                                                  "m_btnEditNameHide");

  Node& field = AddImage(panel, "m_inputName", At({0, 110}, {kit::PopupFrame::ContentWidth, 124}), kit::Well());
  m_inputName = &field.Add<TextInput>(kit::AddText(field, "Text", Stretch(30, 0, 30, 4), "", kit::Ink(58)));
  // Works on the input itself, while the length is checked separately by IsValid.
  m_inputName->validator = std::make_shared<NameInputValidator>();
  // A node of its own around the text, so Start can record its position and OnClickOKEvent can
  // restore it.
  m_panelWarning = &panel.AddChild("m_panelWarning", At({0, -10}, {kit::PopupFrame::ContentWidth, 60}));
  kit::AddText(*m_panelWarning, "m_textWarnings", Stretch(), "4 to 12 letters or digits", kit::Ink(40));
  m_btnButtonOK = &kit::AddButton(panel, "m_btnButtonOK", At({0, 140}, {440, 150}, Anchor::Bottom), kit::Green, "OK");
}

}  // namespace Vorn::FakeLeaderboard
