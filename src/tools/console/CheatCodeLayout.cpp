// How the console's two views are drawn. Lengths go by the font size, so that they suit any screen.
#include <imgui.h>

#include "engine/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImmediateGui.h"
#include "tools/console/CheatCode.h"

namespace Vorn {
namespace {
constexpr int OptionsInSight = 10;

float Em() { return static_cast<float>(ImmediateGui::FontSize()); }
float Width() { return static_cast<float>(Screen::Size().x); }
float Height() { return static_cast<float>(Screen::Size().y); }
float TextWidth(const std::string& text) { return ImGui::CalcTextSize(text.c_str()).x; }

/// A width of 0 fits the caption; with an x of 0 as well, the button is centred. True when it was pressed.
bool GuiButton(ImmediateGui& gui, const std::string& caption, Vec2 at, float width = 0,
               float height = CheatCode::ButtonSize().y) {
  if (width == 0 && at.x == 0) at.x = (Width() - ImmediateGui::ButtonWidth(caption)) / 2;
  return gui.Button(caption, at, width, height);
}

float DropdownWidth(const DropdownParam& dropdown) {
  float widest = 0;
  for (const std::string& option : dropdown.options)
    widest =
        std::max(widest, ImmediateGui::ButtonWidth(option + (dropdown.options.size() > OptionsInSight ? "000" : "")));
  return std::max(std::min(widest, 0.45f * Width()), 3 * CheatCode::ButtonSize().y);
}
}  // namespace

Vec2 CheatCode::ButtonSize() { return Vec2(10, 2) * Em(); }

void CheatCode::PressLater(const Row& row) {
  Tweens::DelayedCall(*this, 0, [row] { Press(row); }).SetUnscaled();
}

void CheatCode::LayOut(ImmediateGui& gui) {
  const float top = topOffset * Height();
  ImGui::GetBackgroundDrawList()->AddRectFilled({}, {Width(), Height()}, IM_COL32(0, 0, 0, 128));
  if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput) return LayOutAccessView(gui, top);

  const float y = top + Em() / 2;
  if (GuiButton(gui, "Close", {Em() / 2, y})) SetCheatCodeState(ShowCheatCodeState::Hide);
  gui.Label("Search", {Width() - 11.75f * Em(), y});
  gui.TextField("Search", m_InputSearchString, {Width() - 8 * Em(), y}, {7.5f * Em(), ButtonSize().y});
  LayOutRows(gui, top + 0.1f * Height());
}

void CheatCode::LayOutRows(ImmediateGui& gui, float top) {
  constexpr int SpareRows = 7;
  const auto rows = Matching(m_InputSearchString);
  const float pitch = 1.2f * ButtonSize().y;
  ImGui::SetCursorPos({0, top});
  ImGui::SetNextWindowContentSize({0, pitch * (rows.size() + SpareRows)});
  ImGui::BeginChild("rows", {Width(), Height() - top});
  gui.ScrollByDragging();
  for (float y = 0; const Row& row : rows) {
    ImGui::PushID(row.get());
    if (row->type == CheatCodeType::ButtonWithInputText)
      LayOutInputs(gui, row, y);
    else if (row->type == CheatCodeType::ButtonWithDropdown)
      LayOutDropdown(gui, row, y);
    else if (GuiButton(gui, row->buttonText, {0, y}))
      PressLater(row);
    ImGui::PopID();
    y += pitch;
  }
  ImGui::EndChild();
}

void CheatCode::LayOutInputs(ImmediateGui& gui, const Row& row, float y) {
  auto& inputs = row->inputParams;
  float right = Width() * (inputs.size() < 2 ? 0.5f : 2.f / 3);
  if (GuiButton(gui, row->buttonText, {right + Em() / 4, y})) PressLater(row);

  float room = right;
  for (const InputParam& input : inputs) room -= TextWidth(input.label + ": ");
  for (int i = static_cast<int>(inputs.size()) - 1; i >= 0; --i) {
    const float width = std::min(room / inputs.size(), Width() / 4);
    gui.TextField(fmt::format("{}[{}]", row->buttonText, i), inputs[i].value, {right - width, y},
                  {width, ButtonSize().y});
    right -= width + TextWidth(inputs[i].label + ": ");
    if (!inputs[i].label.empty()) gui.Label(inputs[i].label + ": ", {right, y});
  }
}

void CheatCode::LayOutDropdown(ImmediateGui& gui, const Row& row, float y) {
  DropdownParam& dropdown = row->dropdownParam;
  const float width = DropdownWidth(dropdown), optionHeight = 0.9f * ButtonSize().y;
  gui.Label(row->buttonText + ": ", {Width() / 2 - TextWidth(row->buttonText + ": "), y});
  dropdown.dropdownRect = {{Width() / 2, y}, {Width() / 2 + width, y + ButtonSize().y}};
  dropdown.isShowOption ^=
      GuiButton(gui, dropdown.isShowOption ? "Close" : dropdown.selected(), dropdown.dropdownRect.min, width);
  if (!dropdown.isShowOption || dropdown.options.empty()) return;

  // Just under the button.
  const int count = static_cast<int>(dropdown.options.size());
  ImGui::SetCursorPos({dropdown.dropdownRect.min.x, dropdown.dropdownRect.max.y});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32_BLACK);
  ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0, 0.5f});
  ImGui::BeginChild("options", {width, optionHeight * std::min(count, OptionsInSight)});
  gui.ScrollByDragging();
  for (int i = 0; i < count; ++i) {
    ImGui::PushStyleColor(ImGuiCol_Text, i == dropdown.value ? IM_COL32(0, 255, 255, 255) : IM_COL32_WHITE);
    if (GuiButton(gui, dropdown.options[i], {0, i * optionHeight}, width, optionHeight - 1)) {
      dropdown.isShowOption = false;
      dropdown.value = i;
      PressLater(row);
    }
    ImGui::PopStyleColor();
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
}

void CheatCode::LayOutAccessView(ImmediateGui& gui, float top) {
  const Vec2 at(Width() / 4, top + 1.25f * Em()), size(Width() / 2, 7.5f * Em());
  gui.TextField("Access code", m_PasswordInputEditString, at, size);
  const bool isSent = GuiButton(gui, "Send", {0, at.y + size.y + ButtonSize().y / 2});
  ImGui::SetCursorPos({0, top + 0.25f * Height()});
  if (ImGui::InvisibleButton("outside", {Width(), 0.75f * Height()}) || isSent)
    SetCheatCodeState(ShowCheatCodeState::Hide);
  access.TryCode(m_PasswordInputEditString);
}

}  // namespace Vorn
