/*
 * Pours cups from doors into blocks, clears full blocks and ends in the win. A drop or a check
 * request starts CheckMatchDoor for a block, which awaits OnBlockArchiveDoor for one door after
 * another. A full block is announced while its cups still travel; OnResolveBlock then takes it off
 * the list and checks the other blocks again, so one drop can set off a chain. Once only stone is
 * left, CheckWin waits for the action to stop.
 */
#include "board/blocks/BlockObject.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "engine/routine/Routines.h"

namespace Vorn {
namespace {
constexpr float RestAfterPour = 0.1f, ClearDoorDelay = 0.5f, WinDelay = 0.5f;
}

void GridManager::Awake() {
  using namespace EventList::InGame;
  ObserveBlock(OnDropBlock, *this, [this](BlockObject& block) { OnBlockDrop(block); });
  ObserveBlock(OnBlockFillAllSlot, *this, [this](BlockObject& block) { OnResolveBlock(block); });
  EventController::AddObserver(RequestCheckArchiveDoor, *this, [this] { CheckArchiveDoor(); });
  Observe<Ref<DoorObject>>(ClearDoor, *this, [](const Ref<DoorObject>& door) {
    Tweens::DelayedCall(*door, ClearDoorDelay, [door] { door->RemoveModelHolder(); });
  });
  for (const auto ending : {EventList::GamePlay::LEVEL_WIN, EventList::GamePlay::LEVEL_LOSE})
    OnEvent(*this, ending, [this] { m_HasEnded = true; });
  // A tray let go just as the clock stopped was not poured.
  OnEvent(*this, EventList::GamePlay::LEVEL_CONTINUE, [this] { CheckArchiveDoor(); });
}

void GridManager::Run(Routine routine) { Routines::Start(*m_BlocksParent, std::move(routine)); }

void GridManager::OnBlockDrop(BlockObject& block) {
  const ScreenInGame* screen = Locator::Game::ScreenInGame();
  // A drop also pours before the game has started; after that, only while it is playing.
  if (screen->IsPlaying() || !screen->IsGameStarted()) Run(CheckMatchDoor(&block));
}

void GridManager::CheckArchiveDoor() {
  // A copy: a pour that fills its block takes it off the list.
  for (BlockObject* block : BlockList(m_BlockObjects)) Run(CheckMatchDoor(block));
}

Routine GridManager::CheckMatchDoor(Ref<BlockObject> block) {
  std::vector<Ref<DoorObject>> doors;
  for (const GridTile* tile : block->OccupiedTiles())
    for (DoorObject* door : m_Doors)
      if (door->CanPour() && door->DoorData().position == tile->gridPos) doors.emplace_back(door);

  bool hasPoured = false;
  for (const Ref<DoorObject>& door : doors) {
    // Asked again for each door, because the block may have filled during the pour just awaited.
    if (!block->CanReceiveCups()) break;
    BlockObject* target = block->LayerBlock() ? block->LayerBlock() : block.Get();
    auto matches = door->GetMatchSlots(*target, true);
    if (matches.empty()) continue;
    // exchange returns the old value, so only the first match counts the pour and begins the
    // action. A block that fills from two doors still adds one.
    if (!std::exchange(hasPoured, true)) {
      ++m_RunningPours;
      block->BeginAction();
    }
    co_await OnBlockArchiveDoor(target, door, std::move(matches));
  }
  if (!hasPoured) co_return;
  --m_RunningPours;
  co_await Seconds(RestAfterPour);
  block->EndAction();
}

Routine GridManager::OnBlockArchiveDoor(Ref<BlockObject> target, Ref<DoorObject> door, std::vector<SlotMatch> matches) {
  // Every cup leaves the queue before anyone hears that the block is full, since that starts further pours.
  for (const auto& [slot, cup] : matches) {
    target->FillSlot(slot, *cup);
    cup->GetNode().SetParent(*target);
    door->RemoveBlockItem(*cup, target->GetSlotInfo(slot)->position,
                          target->Guard([target, slot] { target->SeatCup(slot); }));
  }
  if (target->IsFull()) NotifyBlock(EventList::InGame::OnBlockFillAllSlot, *target);

  // The checks below must not run until these cups are seated, though a full block was announced
  // above without waiting.
  co_await Until([&] {
    return std::ranges::all_of(matches,
                               [&](const SlotMatch& match) { return target->GetSlotInfo(match.slot)->isSeated; });
  });
  if (door->Queue().empty()) door->RemoveModelHolder();
  target->CheckFillAllSlot();
}

void GridManager::OnResolveBlock(BlockObject& block) {
  // Done for the board, so done for its bomb, though its last cups are still on their way.
  block.visual->StopBoomExplode();
  block.LeaveLayerBox();
  // Must come before the test below, or this block would still count as one left to fill.
  std::erase(m_BlockObjects, &block);
  NotifyBlock(EventList::InGame::ResolveAllBlock, block);
  // all_of holds for an empty list too, so a board with no blocks left counts as cleared.
  if (!std::ranges::all_of(m_BlockObjects, &BlockObject::IsStone))
    CheckArchiveDoor();
  else if (!std::exchange(m_IsCleared, true))
    Run(CheckWin());
}

// Started once, by the m_IsCleared exchange. A loss raised during either wait sets m_HasEnded, and
// then no win follows.
Routine GridManager::CheckWin() {
  Locator::Game::ScreenInGame()->OnBoardCleared();
  co_await Until([this] { return !IsInAction(); });
  co_await Seconds(WinDelay);
  if (!m_HasEnded) EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

}  // namespace Vorn
