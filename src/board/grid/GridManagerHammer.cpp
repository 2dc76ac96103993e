#include "board/InGamePlayGroup.h"
#include "board/blocks/BlockObject.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/look/LightEffect.h"
#include "board/obstacles/Hammer.h"
#include "board/rules/Matching.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConst.h"

namespace Vorn {
namespace {
/// The flash of the blow, brought towards the viewer from the point hit.
constexpr float LightTowardsViewer = 1.25f, LightPitch = 65;
}  // namespace

void GridManager::OnUseHammerHelper(BlockObject& block) {
  if (block.IsLayerBlock())
    Break(block);
  else
    Run(SwingHammer(&block));
}

Routine GridManager::SwingHammer(Ref<BlockObject> block) {
  Config()
      .gameplayConfig.PrefabHammer()
      .Instantiate(*m_BlocksParent)
      .SetWorldPosition(block->visual->ReferencePoint() - Vec3(0, 0, Hammer::Reach));
  InGame()->OnHammerSwing();
  ++m_SwingingHammers;
  co_await Seconds(Hammer::SwingSeconds);
  --m_SwingingHammers;
  // A pour may have filled it during the swing, and then it is flying off.
  if (!block || block->IsFull()) co_return;
  PlayLightEffect(block->visual->ReferencePoint() - Vec3(0, 0, LightTowardsViewer), 1, LightPitch);
  Break(*block);
  InGame()->OnHammerComplete();
}

void GridManager::Break(BlockObject& block) {
  if (block.IsFull()) return;
  if (!block.OnBreakSpecial()) BreakNormalBlock(block);
}

void GridManager::BreakNormalBlock(BlockObject& block) {
  std::vector<DoorSupply> supplies;
  for (const DoorObject* door : m_Doors)
    supplies.push_back({PartOfRow(m_ListSplitRow, door->DoorData().position.x), door->QueueColors()});
  const int part = PartOfRow(m_ListSplitRow, ClampedCell(block.GetNode().WorldPosition()).x);

  for (const int index : HammerDoorOrder(supplies, part, block.NeededColors())) {
    DoorObject& door = *m_Doors[index];
    const auto matches = door.GetMatchSlots(block, false);
    if (matches.empty()) continue;
    // The cups leave the queue at once, so that no pour can take them too; only the slide waits.
    const float total = GameConst::HammerBreakItemDelay * matches.size();
    door.HoldQueue(total);
    for (int order = 0; const auto& [slot, cup] : matches) {
      block.FillSlot(slot, *cup);
      door.RemoveItemsByHammer(*cup);
      cup->ScaleDownByHammer(GameConst::HammerBreakItemDelay * order++).OnComplete(block.Guard([&block, slot] {
        block.SeatCup(slot);
        block.CheckFillAllSlot();
      }));
    }
    Tweens::DelayedCall(door, total, [] { EventController::Notify(EventList::InGame::RequestCheckArchiveDoor); });
    if (block.IsFull()) return block.OnBreakByHammer();
  }
}

}  // namespace Vorn
