#pragma once
#include "board/blocks/BlockObject.h"
#include "board/doors/LineObject.h"

namespace Vorn {

class LockObj;

struct SlotMatch {
  int slot;  ///< its id
  Ref<BlockItem> cup;
};

/// The ice over a door, with its count.
class DoorIceObj : public GameBehaviour {
 public:
  void Build();
  void SetInfo(int count);

 private:
  Node* m_Model = nullptr;
  Label* m_IceNumber = nullptr;
};

/// A gate on the rim of the board, with its queue of cups on a conveyor. It needs no board.
class DoorObject : public GameBehaviour {
 public:
  float timeMove = 0.06f;  ///< seconds for a cup to slide one spot

  void Build();
  /// The model of a gate on the +x side of its parent's cell.
  static MeshRenderer& AddGate(Node& parent);
  void InitDoor(const Door& record, Vec3 cellPosition);
  void SetDoorDirection(Direction direction);

  const Door& DoorData() const { return m_DoorData; }
  DoorState State() const { return m_State; }
  int IceCount() const { return m_IceCount; }
  bool IsFreeze() const { return m_IceCount > 0; }
  bool CanPour() const { return m_State == DoorState::Open && !IsFreeze(); }
  /// Still locked, by a lock that the key which the block shows fits.
  bool IsOpenedBy(const BlockObject& block) const;
  const std::vector<Ref<LineObject>>& LineObjects() const { return m_LineObjects; }

  /// Front first.
  const std::vector<Ref<BlockItem>>& Queue() const { return m_BlockItems; }
  std::vector<Colors> QueueColors() const;
  void AddBlockItem(BlockItem& cup) { m_BlockItems.emplace_back(&cup); }
  std::vector<SlotMatch> GetMatchSlots(BlockObject& target, bool stopAtFirstMiss) const;
  /// Both take the cup out of the queue at once, and slide those behind it forward.
  void RemoveBlockItem(BlockItem& cup, Vec3 target, Action onArrive);
  void RemoveItemsByHammer(BlockItem& cup);
  /// Whatever the cups are told next waits that long.
  void HoldQueue(float seconds);
  void RemoveModelHolder();

 private:
  void CreateLine(const std::vector<PairDirections>& runs, std::size_t cupCount);
  void UpdateColor();
  void SetLockInfo();
  void SetIceInfo(int count);
  void OnResolve();
  void CheckUnlockByKey(BlockObject& block);

  Node* m_ModelHolder = nullptr;
  Node* m_Facing = nullptr;
  MeshRenderer* m_DoorRenderer = nullptr;
  DoorIceObj* m_DoorIceObj = nullptr;
  LockObj* m_LockObj = nullptr;

  Door m_DoorData;
  std::vector<Ref<BlockItem>> m_BlockItems;
  std::vector<Ref<LineObject>> m_LineObjects;
  std::vector<Vec3> m_PosList;
  DoorState m_State = DoorState::Open;
  int m_IceCount = 0;
  bool m_IsUnlocking = false;
};

}  // namespace Vorn
