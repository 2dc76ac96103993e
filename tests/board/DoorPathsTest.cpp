#include "board/level/DoorPaths.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using enum Direction;
using testing::UnorderedElementsAre;

class DoorPathsTest : public EngineTest {
 protected:
  /// Such as "Up2 Left1 Up20".
  static std::string PathOf(const Door& door) {
    std::string text;
    for (const auto& [length, direction] : door.listDirections)
      text += fmt::format(" {}{}", EnumName(direction), length);
    return text.substr(1);
  }
  /// Every path that the last door gets over many runs.
  static std::set<std::string> Outcomes(std::vector<Door> doors,
                                        const std::function<void(std::vector<Door>&)>& generate) {
    std::set<std::string> paths;
    for (int run = 0; run < 300; ++run) {
      generate(doors);
      paths.insert(PathOf(doors.back()));
    }
    return paths;
  }

  /// On a full board of five by five.
  static void Generate(void (LevelSO::*generator)(), std::vector<Door>& doors) {
    LevelSO level{{.grid = {5, 5, std::vector<std::string>(5, "1,1,1,1,1")}, .doors = doors}};
    (level.*generator)();
    doors = level.doors;
  }
};

TEST_F(DoorPathsTest, ASideDoorStepsAsideByOneOrRunsStraight) {
  EXPECT_THAT(Outcomes({{{2, 0}, Left}}, DoorPaths::Scatter),
              UnorderedElementsAre("Left25", "Left1 Up1 Left20", "Left1 Down1 Left20"));
}

TEST_F(DoorPathsTest, ADoorTurnsAwayFromAStraightNeighbour) {
  std::vector<Door> doors{{{0, 1}, Up}, {{0, 2}, Up}};
  std::set<std::string> paths;
  for (int run = 0; run < 300; ++run) {
    DoorPaths::Scatter(doors);
    if (PathOf(doors[0]) == "Up25") paths.insert(PathOf(doors[1]));
  }
  EXPECT_THAT(paths, UnorderedElementsAre("Up25", "Up2 Right2 Up20", "Up3 Right2 Up20", "Up4 Right2 Up20"));
}

TEST_F(DoorPathsTest, AroundABoardPathsTurnOutwardsAndKeepOffItsCells) {
  const auto around = [&](std::vector<Door>& doors) { Generate(&LevelSO::CreateDoors, doors); };
  EXPECT_THAT(Outcomes({{{0, 1}, Up}}, around),
              UnorderedElementsAre("Up25", "Up1 Left1 Up20", "Up1 Left2 Up20", "Up2 Left1 Up20", "Up2 Left2 Up20"));
  EXPECT_THAT(Outcomes({{{4, 1}, Up}}, around), ElementsAre("Up25"));
}

TEST_F(DoorPathsTest, StaggeredDoorsTurnOnlyWhereThereIsRoom) {
  const auto stagger = [&](std::vector<Door>& doors) { Generate(&LevelSO::CreateDoors2, doors); };
  EXPECT_THAT(Outcomes({{{0, 2}, Up}}, stagger), ElementsAre("Up2 Up20"));
  EXPECT_THAT(Outcomes({{{1, 0}, Left}, {{0, 0}, Left}}, stagger), UnorderedElementsAre("Left25", "Left1 Up1 Left20"));
  EXPECT_THAT(Outcomes({{{0, 0}, Left}, {{1, 0}, Left}}, stagger),
              UnorderedElementsAre("Left25", "Left1 Down1 Left20"));
}

TEST_F(DoorPathsTest, AnEmptyRangeForATurnStillTakesItsDraw) {
  // One free column between the two, so that a right turn of the first draws its length from [1, 1).
  // The first draws its lead, the chance of running straight, the side and the length; the last its lead and chance.
  constexpr int Draws = 6;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Random::Global() = Random(seed);
    std::vector<Door> doors{{{0, 0}, Up}, {{0, 3}, Up}};
    Generate(&LevelSO::CreateDoors2, doors);
    Random expected(seed);
    for (int draw = 0; draw < Draws; ++draw) expected.NextDouble();
    EXPECT_EQ(Random::Global().NextDouble(), expected.NextDouble()) << "seed " << seed << ": " << PathOf(doors[0]);
  }
}
}  // namespace
}  // namespace Vorn
