/*
 * Draws the run's log over the screen with Dear ImGui, under a top row with a close button and a
 * filter. Build makes the gui node and hands it LayOut as its drawing callback; Show and the close
 * button merely switch that node on and off, so the filter text survives a closing.
 */
#include "tools/console/Reporter.h"

#include <imgui.h>

#include <ranges>

#include "core/text/SaveLog.h"
#include "engine/Screen.h"
#include "engine/ui/ImmediateGui.h"

namespace Vorn {
namespace {
ImU32 ColorOf(LogType type) {
  return type == LogType::Log       ? IM_COL32_WHITE
         : type == LogType::Warning ? IM_COL32(255, 220, 90, 255)
                                    : IM_COL32(255, 120, 120, 255);
}
}  // namespace

void Reporter::Build() {
  m_Gui = &ImmediateGui::Add(*this, "Log", [this](ImmediateGui& gui) { LayOut(gui); });
}

void Reporter::Show() { m_Gui->GetNode().SetActive(true); }

void Reporter::LayOut(ImmediateGui& gui) {
  const Vec2 screen = Screen::Size();
  const float row = ImmediateGui::RowHeight(), margin = row / 4, top = topOffset * screen.y;
  ImGui::GetBackgroundDrawList()->AddRectFilled({0, top}, {screen.x, screen.y}, IM_COL32(8, 10, 30, 240));
  if (gui.Button("Close", {margin, top + margin})) m_Gui->GetNode().SetActive(false);
  gui.Label("Filter", {screen.x / 3, top + margin});
  gui.TextField("Filter", m_Filter, {screen.x / 2, top + margin}, {screen.x / 2 - margin, row});

  ImGui::SetCursorPos({margin, top + row + 2 * margin});
  // The lines get a child window of their own, so they scroll while the top row stays put.
  ImGui::BeginChild("lines");
  gui.ScrollByDragging();
  for (const Logs& line : SaveLog::GetLog() | std::views::reverse) {
    // An empty filter is found at position 0 and so lets each line through. Case is ignored, and
    // only the message is searched, not its stack trace.
    if (ToLower(line.condition).find(ToLower(m_Filter)) == std::string::npos) continue;
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.type));
    // The log text is passed as an argument and not as the format, so percent signs in it print as
    // they are. The message is cut at 500 bytes.
    ImGui::TextWrapped("%.500s (%s)", line.condition.c_str(), line.stackTrace.c_str());
    ImGui::PopStyleColor();
    ImGui::Separator();
  }
  ImGui::EndChild();
}

}  // namespace Vorn
