#pragma once
#include <filesystem>
#include <map>

#include "core/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "tools/editor/MapPrefabsConfig.h"

namespace Vorn {

class BlockEditorCanvas;
class BlockEditorManager;
class BlockObject;
class DoorEditor;
class GridElement;
class SetUpMap;
struct LevelData;
enum class Colors;

/// The level being edited: its cells, blocks and doors, and the balance between slots and cups.
class LevelEditorController : public Singleton<LevelEditorController> {
 public:
  Camera* mainCamera = nullptr;
  SetUpMap* ui = nullptr;
  BlockEditorManager* palette = nullptr;
  Node *parentBlocksInBoard = nullptr, *parentBlockItems = nullptr;
  MapPrefabsConfig mapPrefabsConfig;
  Template gridTile, prefabBlockItem;                          ///< a cell, and a cup of a door's queue
  bool m_isClickedToDelete = false, m_isClickedToAdd = false;  ///< Shift held, Alt held
  /// Input comes before the frame's update, so a click reads the keys afresh.
  void ReadModifierKeys();

  std::vector<Ref<BlockObject>> Blocks;  ///< in the order of placing
  std::vector<Ref<DoorEditor>> Borders;
  std::vector<std::vector<Ref<GridElement>>> Grids;  ///< by row, then column
  Ref<BlockEditorCanvas> ChoosingBlockCanvas;        ///< the block panel opened last

  void Build();
  void Update() override;
  void ResetCameraPos() { m_Pan = {}; }
  void ToggleObjects(bool isVisible);

  /// Replaces the board, and all that was on it.
  void CreateBoard(int rows, int columns);
  void ClearBoard();
  /// Where (row, column) lies in the world; fractions are allowed.
  Vec3 PositionOf(Vec2 cell) const;
  /// Offers a door on every open side, in place of those before.
  void CreateBorders();
  void ClearBorders();

  /// The free cells that the block would cover with its anchor there.
  std::vector<GridElement*> GetFilledTiles(const GridElement& anchor, const BlockObject& block) const;
  void ClearMapping();
  /// False when it does not fit.
  bool SetBlock(GridElement& anchor, BlockObject& block);
  void OnPutBlockDone(const BlockObject& block);
  void RemoveBlock(BlockObject& block);

  /// The slots of that colour less its cups; nothing until a block has had it.
  std::optional<int> Balance(Colors color) const;
  void UpdateColors(Colors color, int quantity);
  Colors CurrentDoorColor() const { return m_CurrentDoorColor; }
  void SetCurrentDoorColor(Colors color);
  /// The next colour pressed goes to the open panel's block, as its second.
  bool IsChoosingLayerColor() const { return m_IsChoosingLayerColor; }
  void ToggleLayerColorMode() { SetLayerColorMode(!m_IsChoosingLayerColor); }
  void SetLayerColorMode(bool isOn);

  /// Its doors have no conveyors yet.
  LevelData CollectLevel() const;
  static std::filesystem::path LevelPath(int level);
  /// False when nothing was written, as outside the authoring environment.
  static bool SaveLevel(int level, const LevelData& levelData);

 private:
  Vec2Int BoardSize() const { return {Grids.size(), Grids.empty() ? 0 : Grids.front().size()}; }
  /// Null beyond the edges.
  GridElement* CellAt(Vec2Int cell) const;
  void FrameBoard();

  Node *m_GridsParent = nullptr, *m_Ground = nullptr;
  std::vector<Ref<Node>> m_Rims;
  std::map<Colors, int> m_ListColors;
  Colors m_CurrentDoorColor{};
  bool m_IsChoosingLayerColor = false;
  Vec3 m_Pan{};
  Vec2 m_LastPointer{};
};

}  // namespace Vorn
