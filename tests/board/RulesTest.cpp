/*
 * Checks the board's rules as plain functions of their inputs, with no running game: shapes and
 * their colours, matching cups to slots, the hammer's choice of doors, drag movement, camera size,
 * level time and the refusal of bad levels. The expected values are worked examples, so a change
 * to a rule shows up here before it is played.
 */
#include <gmock/gmock.h>

#include "board/InGamePlayGroup.h"
#include "board/level/LevelFiles.h"
#include "board/level/Shapes.h"
#include "board/rules/DragPath.h"
#include "board/rules/Matching.h"
#include "board/ui/LevelClock.h"
#include "support/fixtures/LevelPlay.h"

namespace Vorn {
namespace {
using testing::ElementsAre;
constexpr Colors R = Colors::Red, B = Colors::Blue, G = Colors::Green;

// Offsets are row and column from the anchor, which comes first. A cell has four slots: one cell
// splits two colours in half, two cells take one colour each, and the five cells of a cross share
// 20 slots as ten and ten. With the flag set, the second colour is left out.
TEST(BoardRules, ShapesTurnAboutTheirAnchorAndShareOutTwoColours) {
  EXPECT_THAT(ShapeOffsets(ShapeTypes::Cross, Direction::Up),
              ElementsAre(Cell(0, 0), Cell(-1, 1), Cell(-1, 0), Cell(-1, -1), Cell(-2, 0)));
  EXPECT_THAT(ShapeOffsets(ShapeTypes::Two, Direction::Left), ElementsAre(Cell(0, 0), Cell(1, 0)));
  EXPECT_THAT(SlotColors(ShapeTypes::One, {R, B}, false), ElementsAre(R, R, B, B));
  EXPECT_THAT(SlotColors(ShapeTypes::One, {R, B}, true), ElementsAre(R, R, R, R));
  EXPECT_THAT(SlotColors(ShapeTypes::Two, {R, B}, false), ElementsAre(B, B, B, B, R, R, R, R));
  EXPECT_EQ(SlotColors(ShapeTypes::Cross, {R, B}, false),
            (std::vector{R, R, R, R, B, R, R, B, B, R, R, B, B, R, R, B, B, B, B, B}));
}

// A match is a slot and then a cup. The two red cups take slots 2 and 3 and the blue one slot 0.
// Green has no slot, which ends a pour, while a hammer passes over it and puts the last red cup
// into slot 4.
TEST(BoardRules, APourStopsAtTheFirstMissAndAHammerDoesNot) {
  const std::vector slots{B, B, R, R, R}, queue{R, R, B, G, R};
  EXPECT_THAT(MatchCups(slots, queue, true), ElementsAre(Match{2, 0}, Match{3, 1}, Match{0, 2}));
  EXPECT_THAT(MatchCups(slots, queue, false), ElementsAre(Match{2, 0}, Match{3, 1}, Match{0, 2}, Match{4, 4}));
}

TEST(BoardRules, AHammerPrefersItsOwnPartThenNearCupsThenShortQueues) {
  EXPECT_EQ(PartOfRow({0, 4}, 2), 1);
  EXPECT_EQ(PartOfRow({0, 4}, 6), 2);
  // For part 0 and the colours red and blue, door 1 has a fitting cup in front and door 0 has one
  // fourth in line. Doors 4 and 3 have none, so the shorter queue goes first. Door 2 comes last
  // for its other part, though its first cup fits.
  EXPECT_THAT(HammerDoorOrder({{0, {G, G, G, R}}, {0, {B}}, {1, {R}}, {0, {G, G}}, {0, {G}}}, 0, {R, B}),
              ElementsAre(1, 0, 4, 3, 2));
}

TEST(BoardRules, ABlockFollowsAtACappedSpeedOutsideADeadZone) {
  // The cap is 30 units a second, or 0.5 in a sixtieth. An offset of 0.01 is too small to follow,
  // and in the last case a long frame stops at the target instead of passing it.
  EXPECT_FLOAT_EQ(FollowStep({3, 0, 0}, 1 / 60.f).x, 0.5f);
  EXPECT_EQ(FollowStep({0.01f, 0, 0}, 1 / 60.f), Vec3(0));
  EXPECT_FLOAT_EQ(FollowStep({0.2f, 0, 0}, 0.3f).x, 0.2f);
}

// Both axes together would reach (0.55, 0.55), which rounds to the blocked cell (1, 1), although
// each axis alone is free.
TEST(BoardRules, ADiagonalStepCannotCutIntoACorner) {
  const DragPath path{{{0, 0}}, [](Cell cell) { return cell != Cell(1, 1); }};
  EXPECT_NE(NearestCell(path.ProcessMovement({0.2f, 0.2f}, {0.35f, 0.35f})), Cell(1, 1));
  // Straddling two rows, it stops at a blocker in either.
  EXPECT_EQ(path.ProcessMovement({0.3f, 0}, {0, 0.5f}), Vec2(0.3f, 0));
  // A lean of 0.2 into the next row is still forgiven, where 0.3 was not.
  EXPECT_EQ(path.ProcessMovement({0.2f, 0}, {0, 0.5f}), Vec2(0.2f, 0.5f));
}

TEST(BoardRules, TheCameraGrowsWithTheBoardAndLaterLapsGetLessTime) {
  for (const auto& [columns, size] : {std::pair{3, 8.5f}, {7, 10.5f}, {8, 12.f}, {12, 12.5f}})
    EXPECT_EQ(InGamePlayGroup::CameraSizeFor(7, columns), size);
  // The first step down comes after level 120, the next one 70 levels later.
  for (const auto& [number, seconds] : {std::pair{120, 100}, {121, 90}, {190, 90}, {191, 80}})
    EXPECT_EQ(LevelSeconds(100, number, 120), seconds);
}

TEST(BoardRules, ALevelThatCannotBePlayedIsRefusedWithItsCause) {
  const std::pair<const char*, void (*)(LevelSO&)> faults[] = {
      {"strGrid[1]", [](LevelSO& level) { level.grid.strGrid[1] = "1,x,1"; }},
      {"overlaps", [](LevelSO& level) { level.blocks.push_back(level.blocks[0]); }},
      {"leaves the board", [](LevelSO& level) { level.blocks[0].shapeType = ShapeTypes::Three; }},
      {"2 colours", [](LevelSO& level) { level.blocks[0].colors = {B}; }},
      {"blocks[1] is a barrier, and needs a colour",
       [](LevelSO& level) {
         level.blocks.push_back({.position = {1, 0}, .special = {.isStone = true, .isBarrier = true}});
       }},
      {"time", [](LevelSO& level) { level.time = 0; }},
      {"blocks[0].special.keyLockInfo: no door has a lock of id 4",
       [](LevelSO& level) { level.blocks[0].special.keyLockInfo.id = 4; }},
      {"blocks[1].special.keyLockInfo: blocks[0] has a key of id 3 already",
       [](LevelSO& level) {
         level.blocks.push_back({.position = {1, 0}, .colors = {R}, .special = level.blocks[0].special});
       }},
      {"doors[1].keyLockInfo: doors[0] has a lock of id 3 already",
       [](LevelSO& level) { level.doors.push_back(level.doors[0]); }}};
  for (const auto& [cause, spoil] : faults) {
    LevelSO level = LevelPlay::SimpleLevel();
    // Gives the good level a matching key and lock of id 3, which the faults about keys and locks
    // then break.
    level.blocks[0].special.keyLockInfo = level.doors[0].keyLockInfo = {true, 3, R};
    // Must pass, so that the error expected below can come from nothing but the one fault.
    ValidateLevel(level, 1);
    spoil(level);
    EXPECT_THAT([&] { ValidateLevel(level, 1); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(cause)));
  }
}

}  // namespace
}  // namespace Vorn
