/*
 * Holds the level list to its design rules and proves by play that each level can be won. The
 * first test reads the level data: cups against slots, time against the moves of the recorded
 * solution, how full the board is, and which mechanics may appear yet. The second plays those same
 * recorded solutions from home, ten levels to a test, so a changed level needs a solution that
 * still fits it.
 */
#include "board/level/Shapes.h"
#include "core/config/GameConfig.h"
#include "core/player/PlayerSecret.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LevelPlay.h"
#include "support/play/Solutions.h"

namespace Vorn {
namespace {
constexpr int LevelCount = 120, LevelsInATest = 10;

bool IsTray(const Block& block) { return !block.special.isStone && !block.special.isBarrier; }

// The names must match specialName in the config, since the test compares the two.
std::set<std::string> MechanicsOf(const LevelSO& level) {
  std::set<std::string> names;
  const auto note = [&](bool isThere, const char* name) {
    if (isThere) names.insert(name);
  };
  for (const Block& block : level.blocks) {
    const BlockSpecial& special = block.special;
    note(block.colors.size() == 2, special.isLayerBox ? "Layer" : "TwoColors");
    note(special.blockAxis != BlockAxis::None, "Axis");
    note(special.isStone, "Stone");
    note(special.iceCount > 0, "BlockIce");
    note(special.groupConnectId != -1, "Join");
    note(special.keyLockInfo.isActive, "KeyLock");
    note(special.isBarrier, "Barrier");
    note(special.isCapActive, "Cap");
    // Zero already counts as a bomb; a block without one has a negative time.
    note(special.timeExplode >= 0, "Bomb");
  }
  for (const Door& door : level.doors) note(door.iceCount > 0, "DoorIce");
  for (const std::string& row : level.grid.strGrid) note(row.find('1') == std::string::npos, "Split");
  return names;
}

// Trays add their slots and doors take away their cups, color by color. Zero means that the cups
// of a color fill its trays exactly; a color found only in doors ends below zero.
std::map<Colors, int> SlotsLessCups(const LevelSO& level) {
  std::map<Colors, int> balance;
  for (const Block& block : level.blocks) {
    if (!IsTray(block)) continue;
    for (const Colors color : SlotColors(block.shapeType, block.colors, block.special.isLayerBox)) ++balance[color];
    // The second layer of a box is all of one color, so its slots are added on top of those of the
    // first.
    if (block.special.isLayerBox) balance[block.colors[1]] += SlotsPerCell * block.tileCount;
  }
  for (const Door& door : level.doors)
    for (const Colors color : door.GetQueueBlockItemColors()) --balance[color];
  return balance;
}

double ShareFilled(const LevelSO& level) {
  double filled = 0, cells = 0;
  for (const Block& block : level.blocks) filled += block.tileCount;
  for (const std::string& row : level.grid.strGrid) cells += std::ranges::count(row, '1');
  return filled / cells;
}

using LevelList = GameTest;

TEST_F(LevelList, KeepsTheDesignRules) {
  Boot();
  ASSERT_EQ(std::ssize(Config().LevelConfig().listLevelData), LevelCount);
  std::set<std::string> introduced;
  for (int number = 1; number <= LevelCount; ++number) {
    SCOPED_TRACE(number);
    const LevelSO& level = Config().GetLevelData(number);
    const double moves = Solutions::Of(number).size();
    EXPECT_THAT(SlotsLessCups(level),
                testing::AllOf(testing::Each(testing::Pair(testing::_, 0)), testing::SizeIs(testing::Le(8u))));
    EXPECT_LE(level.grid.col, 8);
    EXPECT_EQ(level.isHardLevel, number % 10 == 0);
    // The worst case: a looped list keeps 80% of the time, and a paying player loses a quarter of that, at most 30 s.
    const double looped = 0.8 * level.time;
    // With a time of 100, 80 remain in a loop and 4 * 5 = 20 are lost, so 60 allow 15 moves. With
    // 200, 160 remain and the loss of 40 is capped at 30, so 130 allow 32.
    EXPECT_GE(looped - std::min(std::ceil(looped / 20) * 5, 30.0), 4 * moves);
    if (number >= 20) {
      EXPECT_THAT(ShareFilled(level), testing::AllOf(testing::Ge(0.6), testing::Le(0.85)));
      EXPECT_GE(moves / std::ranges::count_if(level.blocks, IsTray), 1.7);
    }

    for (const SpecialData& row : Config().gameplayConfig.SpecialDatas()) {
      // A mechanic has to be noted before the subset check below, or the level that introduces it
      // would fail. That level may show nothing else.
      if (row.levelUnlock != number || number == 1) continue;
      introduced.insert(row.specialName);
      EXPECT_THAT(MechanicsOf(level), ElementsAre(row.specialName));
    }
    EXPECT_THAT(MechanicsOf(level), testing::IsSubsetOf(introduced));
    if (number == 60) EXPECT_EQ(introduced.size(), 12u);
  }
}

class EveryLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonByItsRecordedSolutionInTime) {
  for (int level = GetParam(); level < GetParam() + LevelsInATest; ++level) {
    options.player = fmt::format(R"({{"level": {}, "hybridData": {{"DictResource": {{"Live": 5}}}}}})", level);
    // Odd and even levels run at different heights, so both layouts get played.
    options.size.y = level % 2 ? 960 : 1260;
    Boot();
    Solutions::StartFromHome(*this);
    EXPECT_NO_THROW(Solutions::Play(*this)) << "level " << level;
    Kill();
  }
}

// The end of the range is left out: twelve tests start at 1, 11 and so on up to 111, which plays
// levels 111 to 120.
INSTANTIATE_TEST_SUITE_P(From, EveryLevel, testing::Range(1, LevelCount, LevelsInATest),
                         testing::PrintToStringParamName());
}  // namespace
}  // namespace Vorn
