#pragma once
#include "board/level/LevelSO.h"
#include "core/base/GameBehaviour.h"
#include "core/util/Direction.h"
#include "engine/ui/TextInput.h"

namespace Vorn {

class DoorColorEditorUI;
enum class Colors;

/// The editor's own controls: the toolbar and the help above the board, the colours below it.
class SetUpMap : public GameBehaviour {
 public:
  /// Well beyond what the game's camera can show.
  static constexpr int LargestSide = 20;

  Node* panelMain = nullptr;

  void Build();
  void InitMap();
  void SetBorder();
  void SaveMap();
  /// Gives each door a conveyor, at random and clear of the others where it can.
  static void CreateDoors(std::vector<Door>& doors);

  void UpdateDoorColor(const std::vector<Colors>& colors);
  void UpdateSelectedDoorColor();
  void ToggleLayerColorMode(bool isOn) { SetActive(m_TextLayerColor, isOn); }

 private:
  void BuildToolbar();
  void BuildHelp();
  void BuildShelf();
  void BuildColorRows();

  void OnClickColor(Colors color);
  void Turn(int quarters);
  void ToggleAll();
  /// Refills the analytics event table from its spreadsheets, into a file beside the levels.
  Routine FetchEventTable();
  /// Shows the line for a while, and logs it.
  void Report(LogType type, const std::string& line);

  TextInput *m_MapWidth = nullptr, *m_MapHeight = nullptr, *m_InputLevel = nullptr;
  Label *m_TxtDirection = nullptr, *m_TextLayerColor = nullptr, *m_TextReport = nullptr;
  std::vector<DoorColorEditorUI*> m_BtnDoorColors;  ///< by colour
  Colors m_CurrentColor{};
  Direction m_CurrentDirection = Direction::Right;
  int m_width = 0, m_height = 0;  ///< of the last board made
};

}  // namespace Vorn
