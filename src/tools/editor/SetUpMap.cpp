/*
 * Carries out what the editor's buttons ask for and reports the outcome on screen. The board
 * itself lives in the controller, reached through Editor(); this class keeps the colour and
 * direction last picked and passes them to the palette. InitMap has to make a board before
 * SetBorder or SaveMap has cells to work on.
 */
#include "tools/editor/SetUpMap.h"

#include <nlohmann/json.hpp>

#include "board/level/DoorPaths.h"
#include "board/level/LevelFiles.h"
#include "core/config/GameConfig.h"
#include "engine/base/Files.h"
#include "engine/json/Content.h"
#include "engine/tween/Tweens.h"
#include "kit/Palette.h"
#include "services/hub/ServicesConfig.h"
#include "tools/editor/BlockEditorCanvas.h"
#include "tools/editor/BlockEditorManager.h"
#include "tools/editor/DoorColorEditorUI.h"
#include "tools/editor/LevelEditorController.h"

namespace Vorn {
namespace {
constexpr float ReportSeconds = 6;

LevelEditorController& Editor() { return *LevelEditorController::Instance(); }
}  // namespace

void SetUpMap::InitMap() {
  const auto read = [](const TextInput* field) { return ParseNumber<int>(field->Text()).value_or(0); };
  const Vec2Int size(read(m_MapHeight), read(m_MapWidth));
  // Text that is not a number reads as 0, and clamp changes a side outside 1 to 20, so both end
  // here with the old board untouched: 21 becomes 20 and no longer equals size.
  if (size != glm::clamp(size, 1, LargestSide)) return Report(LogType::Error, "Invalid width or height input");
  m_height = size.x;
  m_width = size.y;
  Editor().CreateBoard(m_height, m_width);
}

void SetUpMap::SetBorder() { Editor().CreateBorders(); }

void SetUpMap::SaveMap() {
  const auto number = ParseNumber<int>(m_InputLevel->Text());
  if (!number) return Report(LogType::Error, "Not saved: the level number is not in a correct format");
  LevelData level = Editor().CollectLevel();
  // CollectLevel leaves the doors without conveyors, so they are laid before the board is
  // validated.
  CreateDoors(level.doors);
  try {
    // The time is set by hand afterwards.
    ValidateBoard(level, Config().gameplayConfig.blockMaterials.size());
  } catch (const JsonError& error) {
    return Report(LogType::Error, std::string("Not saved:\n") + error.what());
  }
  const std::string path = LevelEditorController::LevelPath(*number);
  if (!LevelEditorController::SaveLevel(*number, level)) return Report(LogType::Error, "Cannot write\n" + path);
  Report(LogType::Log, "Saved\n" + path);
}

void SetUpMap::CreateDoors(std::vector<Door>& doors) { DoorPaths::Scatter(doors); }

Routine SetUpMap::FetchEventTable() {
  auto table = LoadContent<ServicesConfig>("services.json").adjustEventConfig.value_or(AdjustAnalyticEventConfig());
  // The old rows are dropped so that an empty list after LoadData can mean failure.
  table.listData.clear();
  Report(LogType::Log, "Fetching the event table...");
  co_await table.LoadData();
  const std::string path = ThisDevice().dataPath / "Assets/_Vorn/adjustEventConfig.json";
  if (table.listData.empty())
    Report(LogType::Error, "Cannot fetch the event table");
  else if (WriteFile(path, nlohmann::ordered_json::parse(ToJson(table, JsonStyle::Content)).dump(2) + '\n'))
    Report(LogType::Log, "Saved\n" + path);
  else
    Report(LogType::Error, "Cannot write\n" + path);
}

void SetUpMap::Report(LogType type, const std::string& line) {
  Log::Write(type, ReplaceAll(line, "\n", " "));
  m_TextReport->text = line;
  m_TextReport->style = kit::Outlined(38, type == LogType::Error ? kit::Red : kit::Green);
  // The timer of the line before must go first, or it would blank this one early.
  Tweens::Kill(*m_TextReport);
  Tweens::DelayedCall(*m_TextReport, ReportSeconds, [this] { m_TextReport->text = ""; });
}

// Colours without a swatch are skipped, such as Unk, whose value 14 is past the last of the 14
// buttons.
void SetUpMap::UpdateDoorColor(const std::vector<Colors>& colors) {
  for (const Colors color : colors)
    if (const auto index = static_cast<std::size_t>(color); index < m_BtnDoorColors.size())
      m_BtnDoorColors[index]->UpdateUI();
}

void SetUpMap::UpdateSelectedDoorColor() { std::ranges::for_each(m_BtnDoorColors, &DoorColorEditorUI::UpdateUI); }

// While a second colour is being chosen, m_CurrentColor stays as it was; with no panel the click
// does nothing and the mode stays on.
void SetUpMap::OnClickColor(Colors color) {
  if (!Editor().IsChoosingLayerColor()) {
    m_CurrentColor = color;
    Editor().palette->SetColor(color, m_CurrentDirection);
  } else if (BlockEditorCanvas* panel = Editor().ChoosingBlockCanvas) {
    panel->SetMoreColor(color);
    Editor().SetLayerColorMode(false);
  }
}

void SetUpMap::Turn(int quarters) {
  // A step back is passed as 3 quarters forward, which keeps the sum from turning negative: 0 + 3
  // gives 3, and 3 + 1 wraps to 0.
  m_CurrentDirection = static_cast<Direction>((static_cast<int>(m_CurrentDirection) + quarters) % 4);
  m_TxtDirection->text = EnumName(m_CurrentDirection);
  Editor().palette->SetDirection(m_CurrentDirection, m_CurrentColor);
}

void SetUpMap::ToggleAll() {
  panelMain->SetActive(!panelMain->IsActiveSelf());
  Editor().ToggleObjects(panelMain->IsActiveSelf());
}

}  // namespace Vorn
