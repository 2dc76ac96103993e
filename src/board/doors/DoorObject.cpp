/*
 * Lays out a door's conveyor and its queue of cups, then keeps queue, lock and ice up to date as
 * blocks are filled, broken and resolved. InitDoor turns the record into belt pieces, world spots
 * and cups, and subscribes to the block notices. Matching only reports which cups fit; a separate
 * call takes each one out, and the cups behind it inherit the freed spots. When the lock opens or
 * no ice is left, the door asks for a new check by notice.
 */
#include "board/doors/DoorObject.h"

#include "board/obstacles/KeyLock.h"
#include "board/rules/Matching.h"
#include "core/config/GameConfig.h"

namespace Vorn {
namespace {
/// From the door's cell to the middle of the first piece of its conveyor.
Vec3 FirstOffset(Direction facing, const PairDirections& run) {
  // A run that leaves sideways starts 1.21 from the cell. Straight ahead, Right and Up start at
  // 1.21 / 1.0285 = 1.18, and a one-unit run to the Right at 1.18 * 1.21 = 1.42.
  constexpr float Clearance = 1.21f;
  Vec3 offset = ToVector3(run.direction) * Clearance;
  if (run.direction != facing) return offset;
  if (facing == Direction::Right || facing == Direction::Up) offset /= 1.0285f;
  if (IsHorizontal(facing) && run.length == 1) offset *= Clearance;
  return offset;
}
}  // namespace

// Needs the nodes that Build makes. The record is stored first because CreateLine and SetLockInfo
// read it, and the door is placed before CreateLine because the spots are recorded in world space.
void DoorObject::InitDoor(const Door& record, Vec3 cellPosition) {
  m_DoorData = record;
  GetNode().SetWorldPosition(cellPosition);
  SetDoorDirection(record.direction);
  const auto colors = record.GetQueueBlockItemColors();
  CreateLine(record.listDirections, colors.size());
  // There the first cup would hide the gate, or stand under the lock.
  const std::size_t skipped = record.direction == Direction::Down || record.keyLockInfo.isActive;
  // CreateLine leaves at least one spot more than there are cups, so i + skipped stays in range.
  for (std::size_t i = 0; i < colors.size(); ++i) {
    BlockItem& cup = Config().gamePrefabs.blockItemPrefab.Instantiate(*this).Get<BlockItem>()->SetColor(colors[i]);
    // position holds the spot that the cup owns in the queue; later moves are reckoned from it,
    // not from where a sliding cup happens to be.
    cup.GetNode().SetWorldPosition(cup.position = m_PosList[i + skipped]);
    cup.GetNode().scale = Vec3(BlockItem::QueueScale);
    cup.SetTimeMove(timeMove);
    AddBlockItem(cup);
  }
  UpdateColor();
  SetLockInfo();
  SetIceInfo(record.iceCount);

  for (const auto notice : {EventList::InGame::OnBlockFillAllSlot, EventList::InGame::CheckKeyLockByHammer})
    ObserveBlock(notice, *this, [this](BlockObject& block) { CheckUnlockByKey(block); });
  ObserveBlock(EventList::InGame::ResolveAllBlock, *this, [this](BlockObject&) { OnResolve(); });
}

// The lock hangs from m_Facing, so it is turned back after the gate has turned and looks the same
// on every side.
void DoorObject::SetDoorDirection(Direction direction) {
  m_Facing->rotation = Euler(0, YawOf(direction), 0);
  m_LockObj->GetNode().SetWorldRotation(NoRotation);
}

void DoorObject::CreateLine(const std::vector<PairDirections>& runs, std::size_t cupCount) {
  const PairDirections first = runs.empty() ? PairDirections{1, m_DoorData.direction} : runs.front();
  Direction heading = first.direction;
  Vec3 offset = FirstOffset(m_DoorData.direction, first);
  const auto addPiece = [&](Direction direction) {
    const auto type = direction == heading ? LineObjectType::StraightLine : LineObjectType::CurveLine;
    Node& node = Config().gamePrefabs.linePrefabs.at(static_cast<int>(type)).Instantiate(*this);
    node.position = offset;
    LineObject& piece = *m_LineObjects.emplace_back(node.Get<LineObject>());
    piece.SetDirection(heading, false);
    // The bend needs its way in before its way out, and both before GetListPos reads the turned
    // node. The assignment also moves heading on for the next piece.
    piece.SetDirection(heading = direction, true);
    offset += LineObject::ItemSpacing * ToVector3(direction);
    std::ranges::copy(piece.GetListPos(), std::back_inserter(m_PosList));
  };
  // The first unit of a run yields a piece only where the conveyor turns. Runs of 3 Up and 2 Right
  // give two straight pieces, a bend and one more straight piece, so 8 spots. A lone run of 1
  // gives none, and for five cups the last loop then adds three.
  for (const auto& [length, direction] : runs) {
    if (direction != heading) addPiece(direction);
    for (int unit = 1; unit < length; ++unit) addPiece(direction);
  }
  while (m_PosList.size() <= cupCount) addPiece(heading);
}

std::vector<Colors> DoorObject::QueueColors() const {
  std::vector<Colors> colors;
  for (const BlockItem* cup : m_BlockItems) colors.push_back(cup->color);
  return colors;
}

std::vector<SlotMatch> DoorObject::GetMatchSlots(BlockObject& target, bool stopAtFirstMiss) const {
  target.UpdateSlotPosition();
  const auto freeSlots = target.GetEmptySlots();
  std::vector<SlotMatch> matches;
  // slot counts through the free slots and cup through the queue: with free slots of ids 2 and 5,
  // slot 1 becomes id 5. The result names the cups themselves, so it still holds when the queue
  // shrinks.
  for (const auto [slot, cup] : MatchCups(target.NeededColors(), QueueColors(), stopAtFirstMiss))
    matches.push_back({freeSlots[slot]->id, m_BlockItems[cup]});
  return matches;
}

void DoorObject::RemoveBlockItem(BlockItem& cup, Vec3 target, Action onArrive) {
  cup.JumpTo(target, std::move(onArrive));
  RemoveItemsByHammer(cup);
}

// With cups A, B, C on spots 0, 1, 2, taking out A sends B to 0 and C to 1. Each position changes
// at once, before the slide is done, so a second removal can follow directly. A cup that is not in
// the queue changes nothing.
void DoorObject::RemoveItemsByHammer(BlockItem& cup) {
  const auto place = std::find(m_BlockItems.begin(), m_BlockItems.end(), &cup);
  if (place == m_BlockItems.end()) return;
  Vec3 freed = cup.position;
  for (auto behind = m_BlockItems.erase(place); behind != m_BlockItems.end(); ++behind) {
    (*behind)->AddTargetToMovePath(freed);
    std::swap((*behind)->position, freed);
  }
  UpdateColor();
}

void DoorObject::HoldQueue(float seconds) {
  for (BlockItem* cup : m_BlockItems) cup->AddPause(seconds);
}

// An empty queue leaves the gate in its last colour.
void DoorObject::UpdateColor() {
  if (!m_BlockItems.empty()) m_DoorRenderer->material = BoardLook::BlockMaterial(m_BlockItems.front()->color);
}

// Flattens only the gate's own node; the ice and the lock hang beside it and keep their size.
void DoorObject::RemoveModelHolder() { Tweens::Scale(*m_ModelHolder, {1, 0, 1}, 0.5f).SetEase(Ease::InOutBack); }

void DoorObject::SetIceInfo(int count) { m_DoorIceObj->SetInfo(m_IceCount = count); }

// The count drops before the test, so going from 1 to 0 already asks for the check, while 3 to 2
// does not. A door without ice asks each time.
void DoorObject::OnResolve() {
  if (m_IceCount > 0) SetIceInfo(m_IceCount - 1);
  if (m_IceCount <= 0) EventController::Notify(EventList::InGame::RequestCheckArchiveDoor);
}

void DoorObject::SetLockInfo() {
  const KeyLockInfo& lock = m_DoorData.keyLockInfo;
  m_State = lock.isActive ? DoorState::Close : DoorState::Open;
  SetActive(m_LockObj, lock.isActive);
  if (lock.isActive) m_LockObj->SetColor(lock.color);
}

bool DoorObject::IsOpenedBy(const BlockObject& block) const {
  return m_State == DoorState::Close && !m_IsUnlocking && block.visual->keyObj &&
         block.specialInfo.keyLockInfo.id == m_DoorData.keyLockInfo.id;
}

void DoorObject::CheckUnlockByKey(BlockObject& block) {
  if (!IsOpenedBy(block)) return;
  KeyObject* key = block.visual->keyObj;
  // The state stays Close during the flight, so this flag is what turns away a second key.
  m_IsUnlocking = true;
  block.visual->RemoveKey();
  key->GetNode().SetParent(*this);
  key->StopRotate();

  // The target takes the key's height, which keeps the flight level.
  const Vec3 from = key->GetNode().WorldPosition(), lock = m_LockObj->GetNode().WorldPosition(),
             to(lock.x, from.y, lock.z);
  const Vec3 midway = (from + to) / 2.f + Vec3(Random::Global().Range(0, 2), 0, 0);
  Sequence(*this)
      .Append(Tweens::Path(*key, {midway, to}, 0.6f, true).SetEase(Ease::InOutSine))
      .AppendCallback([this, key] {
        SetActive(key, false);
        m_LockObj->Unlock();
      })
      .Append(Tweens::Scale(*m_LockObj, 1, 0.35f).SetEase(Ease::InBack).SetDelay(0.1f))
      .OnComplete([this] {
        // Set before the notice, because CanPour refuses the door while it is closed.
        m_State = DoorState::Open;
        SetActive(m_LockObj, false);
        EventController::Notify(EventList::InGame::RequestCheckArchiveDoor);
      });
}

}  // namespace Vorn
