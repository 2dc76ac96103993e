/*
 * Holds the level while it is edited and turns it into LevelData for saving. CreateBoard fills
 * Grids, SetBlock and CreateBorders put blocks and doors on those cells, and CollectLevel reads
 * all three back. Beside them runs a tally per colour, m_ListColors, which placed blocks raise.
 * The parent nodes and ui must be set before a board is made or cleared.
 */
#include "tools/editor/LevelEditorController.h"

#include "board/blocks/BlockObject.h"
#include "board/level/LevelText.h"
#include "engine/Host.h"
#include "engine/base/Files.h"
#include "tools/editor/BlockEditorManager.h"
#include "tools/editor/DoorEditor.h"
#include "tools/editor/GridElement.h"
#include "tools/editor/LevelEditorHelper.h"
#include "tools/editor/SetUpMap.h"

namespace Vorn {

void LevelEditorController::ToggleObjects(bool isVisible) { SetActive(palette, isVisible); }

void LevelEditorController::CreateBoard(int rows, int columns) {
  // The old board is cleared while Grids still holds its cells, since RemoveBlock walks them.
  // Grids then gets its full size before the loop, because PositionOf centres a cell by BoardSize.
  ClearBoard();
  m_GridsParent->DestroyChildren();
  Grids.assign(rows, std::vector<Ref<GridElement>>(columns));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto& cell = *gridTile.Instantiate(*m_GridsParent).Get<GridElement>();
      cell.Init(Cell(row, column));
      cell.GetNode().position = PositionOf(Vec2(row, column));
      Grids[row][column] = &cell;
    }
  }
  ResetCameraPos();
}

void LevelEditorController::ClearBoard() {
  ClearBorders();
  while (!Blocks.empty()) RemoveBlock(*Blocks.back());
  parentBlocksInBoard->DestroyChildren();
  SetLayerColorMode(false);
  m_ListColors.clear();
  ui->UpdateSelectedDoorColor();
}

// Columns run along x and rows towards smaller z. With 3 rows and 5 columns half is (1.5, 2.5), so
// cell (0, 0) lies at x -2, z 2 and cell (2, 4) at x 2, z 0: the middle of the board is at z 1,
// not 0.
Vec3 LevelEditorController::PositionOf(Vec2 cell) const {
  const Vec2 half = Vec2(BoardSize()) / 2.f;
  return {cell.y - half.y + 0.5f, 0, half.x - cell.x + 0.5f};
}

GridElement* LevelEditorController::CellAt(Cell cell) const {
  const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < BoardSize().x && cell.y < BoardSize().y;
  return isInside ? Grids[cell.x][cell.y].Get() : nullptr;
}

// A side is open when the neighbour is off the board or its state is None, so holes inside the
// board get doors too. A lone cell gets four doors but one rim.
void LevelEditorController::CreateBorders() {
  ClearBorders();
  for (const auto& row : Grids) {
    for (GridElement* cell : row) {
      if (cell->State() == GridState::None) continue;
      std::vector<Direction> openSides;
      for (const Direction side : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        const GridElement* neighbour = CellAt(cell->gridPos + ToVector2Int(side));
        if (neighbour && neighbour->State() != GridState::None) continue;
        openSides.push_back(side);
        cell->SetBorder(*mapPrefabsConfig.gridBorder.front().Instantiate(GetNode()).Get<DoorEditor>(), side);
      }
      if (!openSides.empty()) m_Rims.emplace_back(&cell->CreateBorder(openSides));
    }
  }
}

void LevelEditorController::ClearBorders() {
  // The member is emptied before the walk, so nothing done while a door is destroyed can alter the
  // list being walked.
  for (DoorEditor* door : std::exchange(Borders, {})) {
    door->ClearQueue();
    door->GetNode().Destroy();
  }
  for (Node* rim : std::exchange(m_Rims, {})) rim->Destroy();
}

std::vector<GridElement*> LevelEditorController::GetFilledTiles(const GridElement& anchor,
                                                                const BlockObject& block) const {
  std::vector<GridElement*> cells;
  for (const Cell offset : ShapeOffsets(block.shapeType, block.direction))
    if (GridElement* cell = CellAt(anchor.gridPos + offset); cell && cell->State() == GridState::Empty)
      cells.push_back(cell);
  return cells;
}

void LevelEditorController::ClearMapping() {
  for (const auto& row : Grids)
    for (GridElement* cell : row) cell->SetMapping(false);
}

// A cell that is off the board, removed or taken is absent from the list, so a short count means
// no fit. The check precedes any change: a refused block leaves the cells as they were.
bool LevelEditorController::SetBlock(GridElement& anchor, BlockObject& block) {
  const auto cells = GetFilledTiles(anchor, block);
  if (std::ssize(cells) != LevelEditorHelper::GetTileCount(block.shapeType)) return false;
  for (GridElement* cell : cells) cell->SetEditorBlock(&block);
  block.AddOccupiedTiles(anchor);
  Blocks.emplace_back(&block);
  return true;
}

void LevelEditorController::OnPutBlockDone(const BlockObject& block) {
  for (const auto [color, slots] : LevelEditorHelper::SlotShares(block)) UpdateColors(color, slots);
}

// Frees the cells and forgets the block, but neither destroys its node nor takes its slots off the
// tally.
void LevelEditorController::RemoveBlock(BlockObject& block) {
  for (const auto& row : Grids)
    for (GridElement* cell : row)
      if (cell->editorCurrentBlock == &block) cell->SetEditorBlock(nullptr);
  std::erase(Blocks, &block);
}

std::optional<int> LevelEditorController::Balance(Colors color) const {
  return m_ListColors.contains(color) ? std::optional(m_ListColors.at(color)) : std::nullopt;
}

// A colour met for the first time starts from 0. A negative balance is logged yet kept: 4 plus -6
// stores -2.
void LevelEditorController::UpdateColors(Colors color, int quantity) {
  int& balance = m_ListColors[color];
  balance += quantity;
  if (balance < 0) Log::Error("wrong data {}", EnumName(color));
  ui->UpdateDoorColor({color});
}

void LevelEditorController::SetCurrentDoorColor(Colors color) {
  m_CurrentDoorColor = color;
  ui->UpdateSelectedDoorColor();
}

void LevelEditorController::SetLayerColorMode(bool isOn) {
  m_IsChoosingLayerColor = isOn;
  ui->ToggleLayerColorMode(isOn);
}

LevelData LevelEditorController::CollectLevel() const {
  LevelData level;
  std::vector<std::vector<GridState>> states;
  for (const auto& row : Grids)
    std::ranges::transform(row, std::back_inserter(states.emplace_back()), &GridElement::State);
  level.grid.SetGridStates(states);
  for (const BlockObject* block : Blocks)
    level.blocks.push_back({LevelEditorHelper::GetTileCount(block->shapeType), block->AnchorTile()->gridPos,
                            block->direction, block->shapeType, block->ListColor, block->specialInfo});
  for (const DoorEditor* door : Borders)
    if (!door->IsEmpty()) level.doors.push_back(door->Record());
  return level;
}

std::filesystem::path LevelEditorController::LevelPath(int level) {
  return ThisDevice().dataPath / fmt::format("Assets/_Vorn/LevelEditor/GeneratedLevels/Level_{}.asset", level);
}

bool LevelEditorController::SaveLevel(int level, const LevelData& levelData) {
  return ThisDevice().isEditor && WriteFile(LevelPath(level), LevelText({levelData, level}));
}

}  // namespace Vorn
