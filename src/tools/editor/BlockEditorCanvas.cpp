/*
 * Builds a block's panel and turns its buttons and ice field into changes of that block. Nearly
 * all changes go through Edit, which applies them, reports the shift in colour slots to the level
 * editor, and refreshes the panel. Deletion goes its own way, since no block is left to refresh.
 * The second colour takes two steps: the button switches the level editor's colour mode, and the
 * colour itself arrives later through SetMoreColor.
 */
#include "tools/editor/BlockEditorCanvas.h"

#include "board/blocks/BlockObject.h"
#include "kit/Text.h"
#include "tools/editor/EditorLayout.h"
#include "tools/editor/LevelEditorController.h"
#include "tools/editor/LevelEditorHelper.h"

namespace Vorn {
namespace {
constexpr Color AddsColor{0.2f, 0.8f, 0.2f}, RemovesColor{0.8f, 0.2f, 0.2f};
constexpr kit::Tone Tintable{White, Hex(0xEEEEEE), Hex(0xAAAAAA), Hex(0x555555)};
}  // namespace

void BlockEditorCanvas::Build(BlockObject& block) {
  GetNode().Place(BottomBand(124, EditorLayout::BottomHeight + 12, 12));
  m_PanelEdit = &AddImage(*this, "panelEdit", Stretch(), kit::Card(kit::Teal)).GetNode();
  m_PanelEdit->Add<HitArea>();
  const auto add = [&](const char* name, float x, const kit::Tone& tone, const char* caption,
                       Action onClick) -> Button& {
    Button& button = kit::AddButton(*m_PanelEdit, name, At({x, 4}, {150, 84}), tone, caption);
    button.onClick.Connect(*this, std::move(onClick));
    return button;
  };
  add("btnStone", -208, kit::Silver, "Stone",
      [this] { Edit([](BlockObject& b) { b.specialInfo.isStone = !b.IsStone(); }); });
  add("btnDirection", -48, kit::Blue, "Axis", [this] {
    Edit([](BlockObject& b) {
      // Steps through 0, 1, 2 and back to 0; Refresh has one sign for each of the three values.
      b.specialInfo.blockAxis = static_cast<BlockAxis>((static_cast<int>(b.specialInfo.blockAxis) + 1) % 3);
    });
  });
  m_BtnColor = &add("btnColor", 112, Tintable, "Colour", [this] { OnClickColor(); });
  m_ImgColor = &AddImage(*m_BtnColor, "imgColor", At({-10, -4}, Vec2(42), Anchor::TopRight), {});
  m_BtnLayer = &add("btnLayer", 272, kit::Purple, "Layer",
                    [this] { Edit([](BlockObject& b) { b.specialInfo.isLayerBox = !b.specialInfo.isLayerBox; }); });
  add("btnDestroy", 432, kit::Red, "Delete", [this] { OnClickDestroy(); });
  EditorLayout::AddField(*m_PanelEdit, "inputFieldIceCount", {-402, 4}, "Ice")
      .onValueChanged.Connect(*this, [this](const std::string& text) {
        // Text that does not parse as a number leaves the ice count as it was.
        if (const auto count = ParseNumber<int>(text)) Edit([&](BlockObject& b) { b.specialInfo.iceCount = *count; });
      });
  m_TextInfo =
      &kit::AddText(*m_PanelEdit, "textInfo", At({130, 30}, {220, 56}, Anchor::TopLeft), "", kit::Outlined(48));
  m_PanelEdit->SetActive(false);
  // Comes last, because Refresh writes to the label, buttons and image made above.
  SetBlockObject(block);
}

void BlockEditorCanvas::SetBlockObject(BlockObject& block) {
  m_BlockObject = &block;
  Refresh();
}

// The colour mode is switched off only if the panel was really open, so closing a closed panel
// does not cancel a choice under way for another block. The test therefore has to come before
// SetActive changes its answer.
void BlockEditorCanvas::SetOpen(bool isOpen) {
  // The second colour is chosen for the block whose panel is open.
  if (!isOpen && m_PanelEdit->IsActiveSelf()) LevelEditorController::Instance()->SetLayerColorMode(false);
  m_PanelEdit->SetActive(isOpen);
  m_BlockObject->visual->SetHighlight(isOpen);
}

void BlockEditorCanvas::SetMoreColor(Colors color) {
  // Keeps the first colour and replaces a second one if there is one, so the list ends with
  // exactly two.
  Edit([&](BlockObject& block) { block.ListColor = {block.ListColor.front(), color}; });
}

void BlockEditorCanvas::OnClickColor() {
  if (m_BlockObject->ListColor.size() == 1) return LevelEditorController::Instance()->ToggleLayerColorMode();
  Edit([](BlockObject& block) {
    block.ListColor.pop_back();
    // The layer button is hidden for a block of one colour, so a flag left on could not be
    // switched off from this panel.
    block.specialInfo.isLayerBox = false;
  });
}

void BlockEditorCanvas::OnClickDestroy() {
  // Closing the panel touches the block's visual, and the slot shares are read from the block, so
  // both happen before the node is destroyed.
  OffPanelEdit();
  LevelEditorController& editor = *LevelEditorController::Instance();
  editor.RemoveBlock(*m_BlockObject);
  for (const auto [color, slots] : LevelEditorHelper::SlotShares(*m_BlockObject)) editor.UpdateColors(color, -slots);
  m_BlockObject->GetNode().Destroy();
}

// Reports only the difference in slots per colour. If a block with 8 slots of one colour comes to
// share them equally with a second, the first colour is reported as 4 - 8 = -4 and the second as
// 4. A colour that has left the block comes out negative, and one whose share is unchanged is not
// reported.
void BlockEditorCanvas::Edit(const std::function<void(BlockObject&)>& change) {
  BlockObject& block = *m_BlockObject;
  const auto before = LevelEditorHelper::SlotShares(block);
  change(block);
  block.Init(block.direction, block.ListColor);

  auto gained = LevelEditorHelper::SlotShares(block);
  for (const auto [color, slots] : before) gained[color] -= slots;
  for (const auto [color, slots] : gained)
    if (slots != 0) LevelEditorController::Instance()->UpdateColors(color, slots);

  block.visual->CustomSpecialComponent();
  Refresh();
}

void BlockEditorCanvas::Refresh() {
  constexpr const char* AxisSigns[] = {"", ">", "^"};
  const BlockSpecial& special = m_BlockObject->specialInfo;
  // Three layers of ice on a stone block with axis 1 read "3S>"; a count of zero prints nothing.
  m_TextInfo->text = (special.iceCount > 0 ? std::to_string(special.iceCount) : "") + (special.isStone ? "S" : "") +
                     (special.isLayerBox ? "L" : "") + AxisSigns[static_cast<int>(special.blockAxis)];
  const bool hasTwoColors = m_BlockObject->ListColor.size() > 1;
  // The colour tells what a press will do: red removes the second colour, green sets about adding
  // one.
  m_BtnColor->GetNode().Get<Image>()->color = hasTwoColors ? RemovesColor : AddsColor;
  m_ImgColor->sprite = kit::Pill(BoardLook::BlockMaterial(m_BlockObject->ListColor.back()).color, White);
  SetActive(m_ImgColor, hasTwoColors);
  SetActive(m_BtnLayer, hasTwoColors);
}

}  // namespace Vorn
