/*
 * Makes one colour's button, which selects that colour in the level editor and shows its balance.
 * The click only changes the editor's state; the number and the outline follow when UpdateUI is
 * called, which reads both from the editor afresh.
 */
#include "tools/editor/DoorColorEditorUI.h"

#include "kit/Text.h"
#include "tools/editor/EditorLayout.h"
#include "tools/editor/LevelEditorController.h"

namespace Vorn {

void DoorColorEditorUI::Build(Colors color, const Placement& placement) {
  m_Color = color;
  GetNode().Place(placement);
  m_ObjOutline = &AddImage(*this, "objOutline", Stretch(-6), Solid(White, 24)).GetNode();
  m_ObjOutline->SetActive(false);
  const kit::Tone tone = EditorLayout::ToneOf(color);
  btnChangeColor = &kit::AddSpriteButton(*this, fmt::format("btnDoorColors{}", static_cast<int>(color)), Stretch(),
                                         kit::Face(tone, 18));
  btnChangeColor->onClick.Connect(*this, [color] { LevelEditorController::Instance()->SetCurrentDoorColor(color); });
  m_TextQuantity = &kit::AddText(*btnChangeColor, "textQuantity", Stretch(6, 8, 6, 0), "0", kit::Outlined(36, tone));
}

void DoorColorEditorUI::UpdateUI() {
  const LevelEditorController& editor = *LevelEditorController::Instance();
  // A colour without a balance shows 0 and is never outlined, even when it is the current one. A
  // balance of exactly 0 still allows the outline.
  const auto balance = editor.Balance(m_Color);
  m_TextQuantity->text = std::to_string(balance.value_or(0));
  m_ObjOutline->SetActive(balance && m_Color == editor.CurrentDoorColor());
}

}  // namespace Vorn
