#pragma once
#include "board/BoardNotices.h"
#include "board/blocks/BlockItem.h"
#include "board/blocks/BlockVisual.h"
#include "board/blocks/TileObject.h"
#include "board/grid/GridTile.h"
#include "board/level/Shapes.h"

namespace Vorn {

class GridObjectDragger;

struct SlotInfo {
  int id = 0;  ///< four times the cell's index, plus the slot's within the cell
  Colors color = Colors::Unk;
  Ref<BlockItem> item;    ///< set from the moment a cup is assigned
  Vec3 position{};        ///< in the world, as of the last UpdateSlotPosition
  bool isSeated = false;  ///< the cup has arrived
};

/// A tray of one to five cells, with four slots for cups in each. Only SetTile and what follows it need a board.
class BlockObject : public GameBehaviour {
 public:
  static constexpr int NumSlotPerTile = SlotsPerCell;

  BlockVisual* visual = nullptr;
  GridObjectDragger* dragger = nullptr;  ///< the drag handle, with a collider under it for each cell
  ShapeTypes shapeType = ShapeTypes::One;
  Direction direction = Direction::Right;
  std::vector<Colors> ListColor;
  BlockSpecial specialInfo;
  std::vector<TileObject*> tiles;  ///< in cell order
  Block BlockInfo;

  void Build(ShapeTypes shape);
  void Init(const Block& record);
  /// For the level editor: a look and slots, and no part in play. It may be called again.
  void Init(Direction newDirection, std::vector<Colors> colors);

  bool IsStone() const { return specialInfo.isStone; }
  int IceCount() const { return m_IceCount; }
  CapState GetCapState() const { return m_CapState; }
  /// A pour or the fly-off is running.
  bool IsInAction() const { return m_Stage == Stage::Flying || (m_Stage == Stage::OnBoard && m_RunningActions > 0); }
  void BeginAction() { ++m_RunningActions; }
  void EndAction() { --m_RunningActions; }
  bool CanMove() const { return m_IceCount <= 0 && !IsInAction() && !IsFull(); }
  bool CanReceiveCups() const { return !IsStone() && m_IceCount <= 0 && m_CapState == CapState::OpenCap; }
  void SetActiveDraggers(bool isActive);

  /// Moves its anchor to the cell, and claims its footprint there.
  virtual void SetTile(GridTile& tile);
  /// In cell order; empty while it is dragged, and once it has left.
  const std::vector<Ref<GridTile>>& OccupiedTiles() const { return m_OccupiedTiles; }
  GridTile* AnchorTile() const { return m_OccupiedTiles.empty() ? nullptr : m_OccupiedTiles.front().Get(); }
  GridTile* GetStartTile() const { return AnchorTile(); }
  bool Holds(Cell cell) const;
  /// The footprint at the nearest cell to where it is now, dragged or not.
  std::vector<Cell> CoveredCells() const;
  void AddOccupiedTiles(GridTile& tile);
  void ClearOccupiedTiles();

  const std::vector<SlotInfo>& Slots() const { return m_Slots; }
  std::vector<const SlotInfo*> GetEmptySlots() const;
  /// The colour of each empty slot.
  std::vector<Colors> NeededColors() const;
  SlotInfo* GetSlotInfo(int id) { return id >= 0 && id < std::ssize(m_Slots) ? &m_Slots[id] : nullptr; }
  bool IsFull() const { return GetEmptySlots().empty(); }
  void FillSlot(int id, BlockItem& cup);
  /// Puts the slot's cup into its socket.
  void SeatCup(int id);
  void UpdateSlotPosition();
  /// Flies off if every slot's cup has arrived.
  void CheckFillAllSlot();

  /// The inner block of a layer box, until it is full.
  BlockObject* LayerBlock() const { return m_LayerBlock; }
  bool IsLayerBlock() const { return m_IsLayerBlock; }
  /// For a full inner block: its box forgets it.
  void LeaveLayerBox();

  bool IsConnected() const { return !m_ConnectedBlocks.empty(); }
  /// Joins the two if they touch, even at a corner.
  void AddConnectedBlock(BlockObject& other);
  /// Adds this block and all that its joins reach, depth first.
  void GetWholeBlocks(BlockList& group);

  /// True when an obstacle took the hammer's blow.
  bool OnBreakSpecial();
  void OnBreakByHammer();
  void UpdateCapStatus();

 private:
  enum class Stage { OnBoard, Flying, Gone };

  void InitColorTiles();
  void InitSlot();
  void CreateLayerBlock();
  /// The hammer's blow on a layer box goes to its inner tray.
  void RemoveLayerBox();
  void OnResolve(BlockObject& resolved);
  void SetIceCount(int count);
  void SetCapState(CapState state, bool animate);
  void SetActiveSlotItem(bool isOpen, bool animate);
  void CreateConnectObject(BlockObject& other);
  void OnFillAllSlot();
  void Leave();

  std::vector<Ref<GridTile>> m_OccupiedTiles;
  std::vector<SlotInfo> m_Slots;
  BlockList m_ConnectedBlocks;
  Ref<BlockObject> m_LayerBlock, m_LayerBox;
  CapState m_CapState = CapState::OpenCap;
  Stage m_Stage = Stage::OnBoard;
  int m_IceCount = 0, m_RunningActions = 0;
  bool m_IsLayerBlock = false;
};

}  // namespace Vorn
