/*
 * Carries a tray from its level record to its exit. Build makes the handle and a collider for each
 * cell; Init then sets the look, lays out the slots and applies lid and inner tray. FillSlot
 * assigns a cup to a slot and SeatCup marks its arrival, and only arrivals count towards the
 * fly-off. Slot positions are stored in world space, so they go stale when the tray moves until
 * UpdateSlotPosition runs.
 */
#include "board/blocks/BlockObject.h"

#include "board/InGamePlayGroup.h"
#include "board/blocks/GridObjectDragger.h"
#include "board/grid/GridManager.h"
#include "board/look/TrayMeshes.h"
#include "core/config/GameConst.h"
#include "engine/render/BoxCollider.h"

namespace Vorn {
namespace {
constexpr float LiftSeconds = 0.2f, FlyDistance = 10, SeatSeconds = 0.18f;
/// Up to this index of the level list every cap starts closed, whatever its record says.
constexpr int LastLevelOfClosedCaps = 400;
}  // namespace

void BlockObject::Build(ShapeTypes shape) {
  shapeType = shape;
  visual = &GetNode().Instantiate<BlockVisual>(shape);
  dragger = &visual->parentModels->AddChild("Handle").Add<GridObjectDragger>(*this);
  for (const Cell offset : ShapeOffsets(shape)) {
    Node& cell = dragger->GetNode().AddChild("Cell");
    cell.position = TrayMeshes::CellCentre(offset);
    cell.Add<BoxCollider>(Vec3(1, TrayMeshes::Height, 1), Vec3(0, TrayMeshes::Height / 2, 0));
    tiles.push_back(&cell.Add<TileObject>());
  }
}

void BlockObject::Init(const Block& record) {
  BlockInfo = record;
  specialInfo = record.special;
  // The ice count and, through Init, ListColor must be in place before CreateLayerBlock, which
  // reads both.
  m_IceCount = specialInfo.iceCount;
  Init(record.direction, record.colors);
  SetActiveDraggers(!IsStone() && !m_IsLayerBlock);
  if (specialInfo.isLayerBox) CreateLayerBlock();
  if (specialInfo.isCapActive) {
    // At index 401 a record without startCapOn opens its lid with an animation; at index 400 the
    // same record starts shut, with none. Without a running game the lid also starts shut.
    const bool isAuthored = InGame() && InGame()->gridManager->RealLevelData > LastLevelOfClosedCaps;
    SetCapState(isAuthored && !specialInfo.startCapOn ? CapState::OpenCap : CapState::CloseCap, isAuthored);
  }
  ObserveBlock(EventList::InGame::ResolveAllBlock, *this, [this](BlockObject& resolved) { OnResolve(resolved); });
}

void BlockObject::Init(Direction newDirection, std::vector<Colors> colors) {
  direction = newDirection;
  ListColor = std::move(colors);
  visual->Init(*this);
  InitColorTiles();
  InitSlot();
}

void BlockObject::SetActiveDraggers(bool isActive) { SetActive(dragger, isActive); }

void BlockObject::SetTile(GridTile& tile) {
  // The move comes first because CoveredCells works from the node's position.
  GetNode().SetWorldPosition(tile.GetNode().WorldPosition());
  ClearOccupiedTiles();
  for (const Cell cell : CoveredCells())
    if (GridTile* covered = InGame()->gridManager->GetGridTile(cell)) AddOccupiedTiles(*covered);
}

// Only the anchor is clamped to the board. Cells offset from it may lie beyond, so SetTile claims
// just those that have a tile.
std::vector<Cell> BlockObject::CoveredCells() const {
  const Cell anchor = InGame()->gridManager->ClampedCell(GetNode().WorldPosition());
  auto cells = ShapeOffsets(shapeType, direction);
  for (Cell& cell : cells) cell += anchor;
  return cells;
}

bool BlockObject::Holds(Cell cell) const {
  return std::ranges::any_of(m_OccupiedTiles, [&](const GridTile* tile) { return tile->gridPos == cell; });
}

void BlockObject::AddOccupiedTiles(GridTile& tile) {
  m_OccupiedTiles.emplace_back(&tile);
  tile.blockObject = this;
}

void BlockObject::ClearOccupiedTiles() {
  // The list is emptied before the loop, and a tile that another block has since claimed is left
  // to that block.
  for (GridTile* tile : std::exchange(m_OccupiedTiles, {}))
    if (tile && tile->blockObject == this) tile->RemoveGridObject();
}

void BlockObject::InitColorTiles() {
  const auto colors = CellColors(shapeType, ListColor, specialInfo.isLayerBox);
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->colors = colors.at(i);
}

// Ids run on from cell to cell, so an id is also the slot's index in m_Slots, which GetSlotInfo
// and SeatCup rely on. Slot 1 of cell 2, both counted from 0, has id 9. Clearing first also drops
// any cups noted from an earlier Init.
void BlockObject::InitSlot() {
  m_Slots.clear();
  for (int id = 0; const TileObject* tile : tiles)
    for (const Colors color : CellSlotColors(shapeType, tile->colors)) m_Slots.push_back({id++, color});
  UpdateSlotPosition();
}

void BlockObject::UpdateSlotPosition() {
  for (SlotInfo& slot : m_Slots) slot.position = visual->SlotPosition(slot.id);
  if (m_LayerBlock) m_LayerBlock->UpdateSlotPosition();
}

std::vector<const SlotInfo*> BlockObject::GetEmptySlots() const {
  std::vector<const SlotInfo*> empty;
  for (const SlotInfo& slot : m_Slots)
    if (!slot.item) empty.push_back(&slot);
  return empty;
}

std::vector<Colors> BlockObject::NeededColors() const {
  std::vector<Colors> colors;
  for (const SlotInfo* slot : GetEmptySlots()) colors.push_back(slot->color);
  return colors;
}

void BlockObject::FillSlot(int id, BlockItem& cup) {
  if (SlotInfo* slot = GetSlotInfo(id)) slot->item = &cup;
}

// The slot must already hold a cup from FillSlot. Its queued moves are stopped first, or they
// would go on pulling it away from the socket.
void BlockObject::SeatCup(int id) {
  SlotInfo& slot = m_Slots.at(id);
  slot.isSeated = true;
  slot.item->StopMoving();
  Node& cup = *slot.item;
  cup.SetParent(*this);
  cup.SetWorldPosition(visual->SlotPosition(id));
  cup.SetWorldRotation(NoRotation);
  cup.scale = Vec3(1.25f, 0.8f, 1.25f);
  Tweens::Scale(cup, visual->CupScale(), SeatSeconds).SetEase(Ease::OutBack);
  // The lid may have shut while this cup was in the air. SetActiveSlotItem skips cups that have
  // not arrived, so this one is lowered now.
  if (m_CapState == CapState::CloseCap) SetActiveSlotItem(false, true);
}

// IsFull turns true once cups are assigned, so the test here is on arrival. The stage check keeps
// the fly-off from starting twice.
void BlockObject::CheckFillAllSlot() {
  if (m_Stage == Stage::OnBoard && std::ranges::all_of(m_Slots, &SlotInfo::isSeated)) OnFillAllSlot();
}

void BlockObject::OnFillAllSlot() {
  m_Stage = Stage::Flying;
  visual->ShowFull();
  // The cells are freed before the tray has left the screen, so another block can take them during
  // the flight.
  ClearOccupiedTiles();
  SetActiveDraggers(false);

  const GridManager& board = *InGame()->gridManager;
  const Vec3 from = GetNode().WorldPosition();
  // The tray leaves by the nearer side. With 7 columns the half is 3, so column 2 flies towards
  // negative x and column 3 towards positive x.
  const float side = board.ClampedCell(from).y < board.columns / 2 ? -1 : 1;
  Sequence(*this)
      .Append(Tweens::Move(*this, from + Vec3(0, GameConst::BlockFlyHeight, 0), LiftSeconds))
      .Append(Tweens::Move(*this, {from.x + side * FlyDistance, GameConst::BlockFlyHeight, from.z},
                           GameConst::BlockFlyDuration)
                  .SetEase(Ease::InQuad))
      .OnComplete([this] { Leave(); });
}

void BlockObject::Leave() {
  m_Stage = Stage::Gone;
  SetActive(false);
  ClearOccupiedTiles();
}

// The tray is inactive and its cells are free before listeners hear of it.
void BlockObject::OnBreakByHammer() {
  Leave();
  NotifyBlock(EventList::InGame::OnBlockFillAllSlot, *this);
}

}  // namespace Vorn
