/*
 * Pins how cups pass from door queues into trays: their order, which door goes first, what a fill
 * sets off next, and where a dragged tray comes to rest. Tests place trays and doors, call Play,
 * then drop trays over doors and compare the queues that remain. Winning serves as the final proof
 * in many of them, because it needs each colour to have reached its tray.
 */
#include "board/BoardTest.h"
#include "engine/Screen.h"

namespace Vorn {
namespace {
using PourTest = BoardTest;

// The tray has four red and four blue slots and covers the door with its second cell. It takes
// red, red and blue, then meets green and stops, so the red cup behind it stays too and 8 - 3 = 5
// slots are free. The green cup must have moved up to where the first red one stood.
TEST_F(PourTest, ATrayTakesCupsInOrderUntilOneHasNoSlot) {
  AddBlock({2, 0}, {Red, Blue}, {}, ShapeTypes::Two);
  AddDoor({0, 1}, {{Red, 2}, {Blue, 1}, {Green, 1}, {Red, 1}});
  Play();
  const Vec3 front = Board().Doors()[0]->Queue()[0]->position;
  Deliver({{2, 0}, {0, 0}});
  EXPECT_THAT(QueueOf(0), ElementsAre(Green, Red));
  EXPECT_EQ(BlockAt({0, 0}).GetEmptySlots().size(), 5);
  EXPECT_LT(glm::distance(Board().Doors()[0]->Queue()[0]->GetNode().WorldPosition(), front), 1e-3);
}

// The door under the anchor was added second, so QueueOf(1) emptying first shows that the order
// follows the tray's cells and not the list of doors.
TEST_F(PourTest, ATrayOverTwoDoorsCannotBeGrabbedUntilBothHavePoured) {
  AddBlock({1, 0}, {Red}, {}, ShapeTypes::Two);
  AddDoor({0, 1}, {{Red, 4}});
  AddDoor({0, 0}, {{Red, 4}});
  Play();
  BlockObject& tray = BlockAt({1, 0});
  Drag({{1, 0}, {0, 0}});
  EXPECT_EQ(QueueOf(0).size(), 4) << "the anchor's door pours first";
  EXPECT_THAT(QueueOf(1), IsEmpty());
  // Checks CanMove at each poll, so the tray must stay locked through the second pour and the
  // flight, until its node is switched off.
  WaitUntil([&] {
    EXPECT_FALSE(tray.CanMove());
    return !tray.GetNode().IsActiveSelf();
  });
  EXPECT_LT(tray.GetNode().position.x, -9) << "from the left half it flies left";
  ExpectWonOnce();
}

// Filling red melts the blue tray's ice and takes the green door's ice from 2 to 1. Blue already
// stands over its door, fills, and takes that ice to 0, so green fills as well: one drop clears
// three trays. With one second on the clock, the time left shows that it stopped by then, and
// neither button may open anything.
TEST_F(PourTest, ACascadeGivesEachCupOnceAndWinsOnce) {
  AddBlock({1, 0}, {Red});
  AddBlock({0, 2}, {Blue}, {.iceCount = 1});
  AddBlock({0, 4}, {Green});
  AddDoor({0, 0}, {{Red, 4}, {Blue, 1}});
  AddDoor({0, 2}, {{Blue, 4}});
  AddDoor({0, 4}, {{Green, 4}}).iceCount = 2;
  level.time = 1;
  Play();
  Drag({{1, 0}, {0, 0}});
  EXPECT_THAT(QueueOf(0), ElementsAre(Blue));
  // The board is cleared, though the cups are still in the air.
  Tap("btnBack");
  Tap("btnReplay");
  EXPECT_THAT(Screens(), ElementsAre("ScreenInGame"));
  ExpectWonOnce();
  EXPECT_GT(Hud().TimeRemain(), 0.9f);
}

// The box's second colour belongs to the inner tray, so the red cup of the first door has no slot
// yet and stays. At the second door, four blue cups free the box and the four red ones follow.
TEST_F(PourTest, AnInnerTrayFillsFirstAndTheBoxFollowsWithoutANewDrop) {
  AddBlock({2, 0}, {Red, Blue}, {.isLayerBox = true});
  AddDoor({0, 0}, {{Red, 1}});
  AddDoor({0, 1}, {{Blue, 4}, {Red, 4}});
  Play();
  Deliver({{2, 0}, {0, 0}});
  EXPECT_THAT(QueueOf(0), ElementsAre(Red));
  Drag({{0, 0}, {0, 1}});
  ExpectWonOnce();
}

TEST_F(PourTest, AConveyorBendsWithoutGapsAndGrowsToHoldItsQueue) {
  using enum Direction;
  AddBlock({2, 0}, {Red});
  AddDoor({0, 0}, {{Red, 40}}).listDirections = {{2, Up},    {2, Left}, {2, Up},   {2, Right}, {2, Down},
                                                 {2, Right}, {2, Up},   {2, Left}, {2, Down},  {2, Left}};
  AddDoor({0, 4}, {{Red, 6}}).listDirections = {{1, Up}};
  Play();
  const auto& cups = Board().Doors()[0]->Queue();
  // Cups 0.48 apart along the belt could come within 0.34 of each other across a square corner,
  // outside the tolerance, so the bends must be rounded.
  for (std::size_t i = 1; i < cups.size(); ++i)
    EXPECT_NEAR(glm::distance(cups[i]->position, cups[i - 1]->position), 0.48, 0.06) << i;
  // The path given is one step long, too short for six cups, and has been lengthened.
  EXPECT_EQ(Board().Doors()[1]->LineObjects().size(), 4);
}

// Each door sits where its tray is forced to stop: red before the stone at column 3, blue before
// the hole at column 3, and green at the end of its own row although it is pulled towards row 1. A
// tray that went further would miss its cups and the win.
TEST_F(PourTest, ADragStopsAtStonesHolesAndAxisLocks) {
  level.grid.strGrid[1] = "1,1,1,0,1";
  AddBlock({0, 3}, {}, {.isStone = true});
  AddBlock({0, 0}, {Red});
  AddBlock({1, 0}, {Blue});
  AddBlock({2, 0}, {Green}, {.blockAxis = BlockAxis::Horizontal});
  AddDoor({0, 2}, {{Red, 4}});
  AddDoor({1, 2}, {{Blue, 4}});
  AddDoor({2, 4}, {{Green, 4}});
  Play();
  Drag({{0, 3}, {0, 4}});
  EXPECT_TRUE(BlockAt({0, 3}).IsStone());
  Drag({{2, 0}, {1, 4}});
  Drag({{0, 0}, {0, 4}});
  Drag({{1, 0}, {1, 4}});
  ExpectWonOnce();
}

// Three trays share an id, but green is two columns from blue and is not joined to it. Moving red
// up one row takes blue from (2, 1) to (1, 1), and that single drop counts as two moves. Once red
// is filled, blue moves alone.
TEST_F(PourTest, JoinedTraysMoveAsOneUntilOneIsFilled) {
  AddBlock({1, 0}, {Red}, {.groupConnectId = 1});
  AddBlock({2, 1}, {Blue}, {.groupConnectId = 1});
  AddBlock({2, 3}, {Green}, {.groupConnectId = 1});
  AddDoor({0, 0}, {{Red, 4}});
  AddDoor({0, 1}, {{Blue, 4}, {Green, 4}});
  Play();
  EXPECT_FALSE(BlockAt({2, 3}).IsConnected());
  Deliver({{1, 0}, {0, 0}});
  EXPECT_EQ(InGame()->moveCount, 2);
  EXPECT_FALSE(BlockAt({1, 1}).IsConnected());
  Deliver({{1, 1}, {0, 1}});
  Drag({{2, 3}, {0, 1}});
  ExpectWonOnce();
}

TEST_F(PourTest, TheBoardAndItsQueuesAreInReachOnShortAndTallScreens) {
  for (const int columns : {4, 6, 8}) {
    level = LevelPlay::SimpleLevel();
    level.grid.SetGridStates(std::vector(10, std::vector(columns, GridState::Empty)));
    Play();
    for (const int height : {960, 1260}) {
      Screen::SetSize({540, height});
      Frames(2);
      // The first cups beyond each side.
      for (const Vec2 cell : {Vec2(-1.7f, 0), Vec2(10.7f, 0), Vec2(0, -1.5f), Vec2(0, columns + 0.5f)}) {
        // Cells may be fractions here. Rows run from 0 to 9, so -1.7 and 10.7 lie 1.7 rows beyond
        // either end, and columns + 0.5 lies 1.5 columns beyond the last one.
        const Vec2 pixel = InGame()->mainCamera->ToPixel(Board().CalculatePosition(cell));
        EXPECT_TRUE((Rect{{0, 115}, {540, height - 160}}.Contains(pixel)))
            << columns << " columns at " << height << ": " << pixel.x << ", " << pixel.y;
      }
    }
  }
}

}  // namespace
}  // namespace Vorn
