/*
 * Plays at random on one crowded board and checks after each step that blocks and cups are still
 * where they can be. A seed fixes the choices, so a failing run can be repeated. Each turn may
 * restart or take out the hammer, then presses on some block, drags it about for a few frames and
 * lets go. The cells are checked during the drag and after it, the cups after the release.
 */
#include <set>

#include "board/BoardTest.h"

namespace Vorn {
namespace {

/// Careless, fast play on a board with every obstacle.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  RandomPlayTest() {
    const KeyLockInfo key{true, 1, Green};
    level.grid = {6, 6, {"1,1,1,1,1,1", "1,1,1,1,1,1", "1,1,0,1,1,1", "1,1,1,1,1,1", "1,1,1,1,1,1", "1,1,1,1,1,0"}};
    // Neither the clock nor the bomb should end a run: the jumps of the clock below add at most 23
    // × 0.2 = 4.6 seconds a turn, or 920 over 200 turns.
    level.time = 10000;
    AddBlock({0, 0}, {Red}, {.keyLockInfo = key});
    AddBlock({0, 3}, {Red, Blue}, {.isLayerBox = true, .isCapActive = true, .timeExplode = 9000});
    AddBlock({1, 1}, {Blue}, {.isBarrier = true});
    AddBlock({1, 4}, {Red}, {.isBarrier = true});
    AddBlock({2, 5}, {Blue}, {.blockAxis = BlockAxis::Vertical});
    AddBlock({3, 0}, {Red, Blue}, {}, ShapeTypes::LShapeShort);
    AddBlock({3, 3}, {Blue}, {.groupConnectId = 1});
    AddBlock({4, 3}, {Red}, {.groupConnectId = 1});
    AddBlock({5, 4}, {Red}, {.groupConnectId = 1});
    AddBlock({5, 0}, {}, {.isStone = true});
    AddBlock({5, 2}, {Blue}, {.iceCount = 2});
    AddDoor({0, 1}, {{Red, 6}, {Blue, 4}, {Red, 4}});
    AddDoor({1, 4}, {{Blue, 6}, {Red, 4}});
    AddDoor({3, 0}, {{Red, 6}, {Blue, 4}}).iceCount = 1;
    AddDoor({4, 4}, {{Blue, 6}, {Red, 4}}).keyLockInfo = key;
  }

  // A block without an anchor tile, such as one being dragged, must have given up its claim, so
  // the tiles under it name no block. A failed ASSERT leaves just this function, which is why the
  // loops of the caller ask HasFailure.
  static void CheckCells() {
    std::set<const GridTile*> covered;
    for (const BlockObject* block : Board().Blocks()) {
      for (const Cell cell : block->CoveredCells()) {
        const GridTile* tile = Board().GetGridTile(cell);
        ASSERT_TRUE(tile) << block->GetNode().name << " is off the board";
        ASSERT_TRUE(covered.insert(tile).second) << block->GetNode().name << " shares a cell";
        ASSERT_EQ(tile->blockObject.Get(), block->AnchorTile() ? block : nullptr) << block->GetNode().name;
      }
    }
  }

  static void CheckCups() {
    std::multiset<const BlockItem*> places;
    for (const DoorObject* door : Board().Doors()) places.insert(door->Queue().begin(), door->Queue().end());
    // Inactive nodes count as well, because a filled tray is switched off after its flight and
    // still holds its cups.
    for (const auto* block : Board().GetNode().GetAllInChildren<BlockObject>(Search::IncludeInactive))
      for (const SlotInfo& slot : block->Slots())
        if (slot.item) places.insert(slot.item);
    const auto cups = Board().GetNode().GetAllInChildren<BlockItem>(Search::IncludeInactive);
    // The doors start with 14 + 10 + 10 + 10 cups. A count of 0 below would be a lost cup, 2 one
    // that is both in a queue and in a slot, or in two slots.
    ASSERT_EQ(cups.size(), 44);
    for (const BlockItem* cup : cups) ASSERT_EQ(places.count(cup), 1);
  }
};

TEST_P(RandomPlayTest, NoCellIsHeldTwiceNoBlockLeavesTheBoardAndNoCupIsInTwoPlaces) {
  Play();
  Random random(GetParam());
  // Reaches beyond the six by six board on all sides, so trays are also pulled over its edge.
  const auto anywhere = [&] { return Vec2(random.Range(-2.f, 7.f), random.Range(-2.f, 7.f)); };
  std::size_t fewestBlocks = Board().Blocks().size();
  for (int turn = 0; turn < 200 && !HasFailure(); ++turn) {
    // Taken before a restart can fill the board again.
    fewestBlocks = std::min(fewestBlocks, Board().Blocks().size());
    if (Board().Blocks().size() <= 2 || random.Range(0, 60) == 0) Restart();
    if (random.Range(0, 7) == 0 && CanTap("btnHammer")) {
      // Keeps the hammers from running out. The press that follows then picks the hammer's target
      // instead of a tray to drag.
      Wallet().AddResource(ResourceType::Hammer, 1);
      Tap("btnHammer");
    }
    Press(Board().Blocks()[random.Range(0, static_cast<int>(Board().Blocks().size()))]->CoveredCells()[0]);
    for (int frames = random.Range(0, 24); frames > 0 && !HasFailure(); --frames) {
      // A sudden long frame, in about one of ten, lets timed steps such as pours and flights jump
      // ahead in the middle of a drag.
      if (random.Range(0, 10) == 0) GetClock().Advance(0.2);
      random.Range(0, 3) == 0 ? Move(anywhere()) : Frames();
      CheckCells();
    }
    Release();
    CheckCells();
    CheckCups();
  }
  // Without this, a run in which no tray was ever filled would pass all the checks above.
  EXPECT_LE(fewestBlocks, 6) << "the play should get somewhere";
}

// The end is exclusive, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 7));

}  // namespace
}  // namespace Vorn
