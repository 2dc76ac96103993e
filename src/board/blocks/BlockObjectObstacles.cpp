/*
 * Handles what hinders a tray: ice, lids, inner trays and the joins between blocks. Each resolved
 * block reaches OnResolve, which cuts joins to it, thins the ice by one and flips the lid. A
 * hammer blow goes through OnBreakSpecial, which spends it on a single obstacle. Joins are stored
 * on both blocks and must be added and removed in pairs.
 */
#include "board/InGamePlayGroup.h"
#include "board/blocks/BlockObject.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/obstacles/CapObject.h"
#include "board/obstacles/ConnectObject.h"
#include "core/config/GameConfig.h"
#include "core/util/ObjectPool.h"

namespace Vorn {
namespace {
using TilePair = std::pair<const GridTile*, const GridTile*>;

/// 1 finds the cells that lie side by side, 2 those that meet at a corner.
std::vector<TilePair> PairsAt(int distanceSquared, const BlockObject& first, const BlockObject& second) {
  std::vector<TilePair> pairs;
  for (const GridTile* from : first.OccupiedTiles())
    for (const GridTile* to : second.OccupiedTiles())
      if (const Cell d = from->gridPos - to->gridPos; d.x * d.x + d.y * d.y == distanceSquared)
        pairs.emplace_back(from, to);
  return pairs;
}
}  // namespace

void BlockObject::OnResolve(BlockObject& resolved) {
  // The other side is erased too, or the resolved block would still reach this one through
  // GetWholeBlocks.
  if (std::erase(m_ConnectedBlocks, &resolved)) std::erase(resolved.m_ConnectedBlocks, this);
  if (m_IceCount > 0) SetIceCount(m_IceCount - 1);
  // A tray whose slots are all assigned keeps its lid as it is, even if some cups are still on
  // their way.
  if (!specialInfo.isCapActive || IsStone() || IsFull()) return;
  Log::Info("handle cap:{}", GetNode().name);
  SetCapState(m_CapState == CapState::OpenCap ? CapState::CloseCap : CapState::OpenCap, true);
}

// The order decides which obstacle takes the blow, and later ones wait for another. A box with ice
// 2 and an inner tray goes to ice 1, and the tray is reached on the third blow.
bool BlockObject::OnBreakSpecial() {
  if (m_IceCount > 0)
    SetIceCount(m_IceCount - 1);
  else if (m_LayerBlock)
    RemoveLayerBox();
  else if (visual->boomObject)
    visual->StopBoomExplode();
  else if (std::ranges::any_of(InGame()->gridManager->Doors(),
                               [this](const DoorObject* door) { return door->IsOpenedBy(*this); }))
    NotifyBlock(EventList::InGame::CheckKeyLockByHammer, *this);
  else
    return false;
  return true;
}

void BlockObject::RemoveLayerBox() {
  // The inner tray stays in its box until it is full, as LeaveLayerBox has it, so that a key on it is never stranded.
  InGame()->gridManager->OnUseHammerHelper(*m_LayerBlock);
  UpdateSlotPosition();
}

void BlockObject::SetIceCount(int count) {
  m_IceCount = count;
  visual->SetIce(count, true);
  // An inner block shows no ice of its own, but its visual uses the count to hold or start its
  // bomb.
  if (m_LayerBlock) m_LayerBlock->visual->SetIce(count, false);
}

// The inner tray takes the second colour, so the box needs at least two; at(1) throws otherwise.
// Only the key, lid and bomb settings are passed on.
void BlockObject::CreateLayerBlock() {
  Block record = BlockInfo;
  record.colors = {ListColor.at(1)};
  record.special = {.keyLockInfo = specialInfo.keyLockInfo,
                    .isCapActive = specialInfo.isCapActive,
                    .startCapOn = specialInfo.startCapOn,
                    .timeExplode = specialInfo.timeExplode};
  m_LayerBlock =
      Config().gamePrefabs.GetBlockPrefab(shapeType)->Instantiate(*visual->parentLayerBlock).Get<BlockObject>();
  // Set before Init, which reads it to switch off the handle and to choose the inner tray's meshes
  // and slot positions.
  m_LayerBlock->m_IsLayerBlock = true;
  m_LayerBlock->m_LayerBox = this;
  m_LayerBlock->Init(record);
  // Init has just applied the inner record's own ice count, so the box's count is applied over it
  // to keep the bomb held while the box is frozen.
  m_LayerBlock->visual->SetIce(m_IceCount, false);
}

void BlockObject::LeaveLayerBox() {
  // Taking the link out first makes a second call do nothing. The block then moves up beside its
  // box, because a box that leaves is deactivated along with its children.
  BlockObject* box = std::exchange(m_LayerBox, nullptr);
  if (!box) return;
  box->m_LayerBlock = nullptr;
  // The box may fill and leave before this block's cups have landed.
  GetNode().SetParent(*box->GetNode().Parent());
}

void BlockObject::SetCapState(CapState state, bool animate) {
  m_CapState = state;
  visual->RunCapAnim(state == CapState::OpenCap, animate);
  SetActiveSlotItem(state == CapState::OpenCap, animate);
}

void BlockObject::UpdateCapStatus() {
  if (specialInfo.isCapActive) SetCapState(m_CapState, false);
}

void BlockObject::SetActiveSlotItem(bool isOpen, bool animate) {
  constexpr float UnderTheLid = -0.5f;
  for (const SlotInfo& slot : m_Slots) {
    // A cup still in flight is not under the lid yet; SeatCup settles it on landing.
    if (!slot.isSeated) continue;
    Tweens::Kill(*slot.item, true);
    Sequence(*slot.item).Append(CapObject::MoveWithLid(*slot.item, isOpen ? 0 : UnderTheLid, isOpen, animate));
  }
}

void BlockObject::GetWholeBlocks(BlockList& group) {
  // Joins point both ways, so this check ends the recursion: from A the walk adds A, then B, and
  // B's link back to A returns here.
  if (std::count(group.begin(), group.end(), this)) return;
  group.emplace_back(this);
  for (BlockObject* joined : m_ConnectedBlocks) joined->GetWholeBlocks(group);
}

void BlockObject::AddConnectedBlock(BlockObject& other) {
  if (&other == this || std::count(m_ConnectedBlocks.begin(), m_ConnectedBlocks.end(), &other)) return;
  // Contact is read from occupied tiles, so both blocks must lie on the board; a block being
  // dragged has none and cannot be joined.
  if (PairsAt(1, *this, other).empty() && PairsAt(2, *this, other).empty()) return;
  m_ConnectedBlocks.emplace_back(&other);
  other.m_ConnectedBlocks.emplace_back(this);
  CreateConnectObject(other);
}

void BlockObject::CreateConnectObject(BlockObject& other) {
  // Corner links are drawn only when no cells share an edge. A difference of (0, 1) gives 1 and
  // counts as an edge, (1, 1) gives 2 and counts as a corner. Each matching pair gets its own
  // connector.
  const auto sideBySide = PairsAt(1, *this, other);
  for (const auto& [from, to] : sideBySide.empty() ? PairsAt(2, *this, other) : sideBySide)
    ObjectPool::Spawn<ConnectObject>(Config().gamePrefabs.connectPrefab).Init(*this, other, *from, *to);
}

}  // namespace Vorn
