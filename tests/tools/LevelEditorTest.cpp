/*
 * Works the level editor by hand: trays are dragged from the palette, cells and doors are clicked
 * with a key held, and buttons are tapped. The results are read back as grid text, colour balances
 * and saved files. In the grid text 0 is a hole, 1 a free cell and 2 a cell under a tray. A
 * balance is the number of slots in the trays minus the cups queued at the doors, so a finished
 * level has zero for each colour.
 */
#include "app/scenes/EditorScene.h"
#include "board/blocks/BlockObject.h"
#include "board/level/LevelFiles.h"
#include "core/player/PlayerSecret.h"
#include "engine/base/Files.h"
#include "engine/json/Content.h"
#include "support/fixtures/LevelPlay.h"
#include "support/fixtures/ServicesTest.h"
#include "tools/editor/BlockEditorManager.h"
#include "tools/editor/GridElement.h"
#include "tools/editor/LevelEditorController.h"

namespace Vorn {
namespace {
using testing::FieldsAre;
using testing::Pair;

class LevelEditorTest : public ServicesTest {
 protected:
  // The first two of each row of colour buttons.
  static constexpr Colors First = Colors::Green, Second = Colors::Cyan;

  LevelEditorTest() {
    // Options are read at the launch, so they are set before it. The frames after it let the scene
    // start.
    options.isEditor = true;
    options.start = StartEditor;
    Launch();
    Frames(3);
  }
  static LevelEditorController& Editor() { return *LevelEditorController::Instance(); }
  // A colour without a balance counts as zero.
  static std::pair<int, int> Balances() {
    return {Editor().Balance(First).value_or(0), Editor().Balance(Second).value_or(0)};
  }
  static std::vector<std::string> Rows() { return Editor().CollectLevel().grid.strGrid; }

  void Fill(const std::string& field, const std::string& text) {
    Tap(field);
    // One more than the longest text these tests type, the eleven digits of "99999999999", so the
    // field ends up empty.
    for (int i = 0; i < 12; ++i) Key("Backspace", true);
    Type(text);
    Key("Return", true);
  }
  void NewBoard(const std::string& width, const std::string& height) {
    Fill("m_mapWidth", width);
    Fill("m_mapHeight", height);
    Tap("m_initMap");
  }
  void Place(ShapeTypes shape, Vec2 cell) {
    // Grabs the tray a little above its own origin, at the pixel where the editor's camera shows
    // that point.
    PointerDown(Editor().mainCamera->ToPixel(Editor().palette->Blueprint(shape).GetNode().ToWorld({0, 0.3f, 0})));
    Move(cell);
    Release();
  }
  // The default key is an ordinary letter, which makes the click a plain one without a modifier.
  void Click(Vec2 cell, const std::string& key = "A", int times = 1) {
    Key(key, true);
    for (int i = 0; i < times; ++i) {
      Press(cell);
      Release();
    }
    Key(key, false);
  }
  /// The door above that cell.
  static Vec2 DoorOver(Vec2 cell) { return cell - Vec2(0.8f, 0); }
};

TEST_F(LevelEditorTest, ALevelBuiltByHandIsSavedGivenATimeAndWon) {
  NewBoard("4", "3");
  // Shift turns the cell into a hole, the 0 at the end of the last row saved below.
  Click({2, 3}, "Left Shift");
  Place(ShapeTypes::One, {2, 0});
  Tap("btnChangeColors1");
  // Turned before it is placed, so the tray of two stands upright and covers (1,2) and (2,2).
  Tap("btnNextDirection");
  Place(ShapeTypes::Two, {1, 2});
  Click({1, 2});
  // Two turns bring the selected tray back to upright.
  Tap("btnDirection");
  Tap("btnDirection");
  Tap("m_setBorder");
  Tap("btnDoorColors0");
  // Each click queues two cups, and a tray has four slots a cell. Two clicks fill the single tray,
  // and four would fill the tray of two, so the fifth click below must add nothing.
  Click(DoorOver({0, 0}), "Left Alt", 2);
  Tap("btnDoorColors1");
  Click(DoorOver({0, 2}), "Right Alt", 5);  // once more than there are slots for
  EXPECT_THAT(Balances(), Pair(0, 0));

  // Without a level number nothing may be written, not even the folder.
  Tap("m_saveMap");
  EXPECT_TRUE(HasLogged("Not saved"));
  EXPECT_FALSE(exists(options.data / "Assets"));
  Fill("inputLevel", "7");
  Tap("m_saveMap");
  const std::string text = ReadFile(options.data / "Assets/_Vorn/LevelEditor/GeneratedLevels/Level_7.asset").value();
  EXPECT_THAT(text, HasSubstr("\n    \"2,1,2,0\"]"));
  EXPECT_THAT(text, HasSubstr(R"("shapeType": "Two", "colors": ["Cyan"], "special": {"blockAxis": "Vertical"}}])"));

  const TempFolder levels;
  // The editor saves a time of 0, so the level gets 60 here before it is played. The folder's
  // files take the place of the first levels, which makes this one level 1.
  ASSERT_TRUE(WriteFile(levels.path / "001.json", ReplaceAll(text, R"("time": 0)", R"("time": 60)")));
  options.levels = levels.path;
  options.isEditor = false;
  options.start = StartGame;
  Relaunch();
  if (CanTap("m_BtnPlay")) Tap("m_BtnPlay");
  LevelPlay::WaitForBoard(*this);
  // Each tray goes to the cell under the door that holds its colour. Emptying both queues wins,
  // and the level rises to 2.
  LevelPlay::Drag(*this, {{2, 0}, {0, 0}});
  LevelPlay::Drag(*this, {{1, 2}, {0, 2}});
  WaitUntil([] { return PlayerData().level == 2; });
}

TEST_F(LevelEditorTest, ABadSizeLeavesTheBoardAsItWas) {
  NewBoard("2", "1");
  for (const char* size : {"", "x", "0", "-3", "21", "99999999999"}) {
    // Each bad size is tried as width and as height beside a good number, so accepting either half
    // would change the single row of two cells.
    NewBoard(size, "2");
    NewBoard("3", size);
    EXPECT_THAT(Rows(), ElementsAre("1,1")) << size;
  }
  EXPECT_THAT(Texts(), Contains("Invalid width or height input"));
}

TEST_F(LevelEditorTest, ModifiersEditCellsUnlessAFieldHasTheKeyboard) {
  NewBoard("3", "1");
  // With both modifiers held, shift wins and the cell becomes a hole.
  Key("Left Alt", true);
  Click({0, 0}, "Right Shift");
  Key("Left Alt", false);
  // A hole made with shift is filled again with alt, so the middle cell ends as 1.
  Click({0, 1}, "Left Shift");
  Click({0, 1}, "Left Alt");
  // The field now has the keyboard, so the shift click on the last cell changes nothing.
  Tap("inputLevel");
  Click({0, 2}, "Left Shift");
  EXPECT_THAT(Rows(), ElementsAre("0,1,1"));
}

TEST_F(LevelEditorTest, ABlockThatDoesNotFitIsDropped) {
  NewBoard("3", "3");
  Click({1, 1}, "Left Shift");
  // The square would cover the hole at (1,1), and the tray after it would reach past the last
  // column. Both are dropped.
  Place(ShapeTypes::Square, {0, 0});
  Place(ShapeTypes::Two, {0, 2});
  EXPECT_EQ(Editor().parentBlocksInBoard->ChildCount(), 0);
  Place(ShapeTypes::Two, {0, 1});
  // Overlaps the tray just placed at (0,1), so only that one counts: two cells, eight slots.
  Place(ShapeTypes::Two, {0, 0});
  EXPECT_THAT(Rows(), ElementsAre("1,2,2", "1,0,1", "1,1,1"));
  EXPECT_THAT(Balances(), Pair(8, 0));
}

TEST_F(LevelEditorTest, ATrayReachesDownTenUnitsForItsCell) {
  for (const auto& [depth, isPlaced] : {std::pair(9.f, true), {11.f, false}}) {
    NewBoard("1", "1");
    // Lowers the cell beneath the tray, once within the reach of ten units and once beyond it.
    Editor().Grids[0][0]->GetNode().position = Editor().PositionOf({0, 0}) - Vec3(0, depth, 0);
    Place(ShapeTypes::One, {0, 0});
    EXPECT_EQ(Editor().parentBlocksInBoard->ChildCount(), isPlaced ? 1 : 0) << depth;
  }
}

TEST_F(LevelEditorTest, TheBalanceFollowsEveryEditOfABlock) {
  NewBoard("4", "4");
  Place(ShapeTypes::TShape, {0, 0});
  Click({0, 1});
  EXPECT_FALSE(CanTap("btnLayer"));
  Fill("inputFieldIceCount", "3");
  // Each step gives a button, both balances and the info text. The shape has four cells, so 16
  // slots. A second colour takes four of them, a layer gives each colour the full 16, and a stone
  // takes all of them out of the balance. In the text 3 is the ice count, L a layer, S a stone and
  // > a direction.
  const std::tuple<const char*, int, int, const char*> steps[] = {
      {"btnColor", 16, 0, "3"}, {"btnChangeColors1", 12, 4, "3"}, {"btnLayer", 16, 16, "3L"}, {"btnStone", 0, 0, "3SL"},
      {"btnLayer", 0, 0, "3S"}, {"btnStone", 12, 4, "3"},         {"btnLayer", 16, 16, "3L"}, {"btnColor", 16, 0, "3"},
      {"btnStone", 0, 0, "3S"}, {"btnDirection", 0, 0, "3S>"}};
  for (const auto& [button, first, second, info] : steps) {
    Tap(button);
    EXPECT_THAT(Balances(), Pair(first, second)) << button;
    EXPECT_THAT(Texts(), Contains(info)) << button;
  }
  Tap("btnDestroy");
  // Subtracting the 16 slots again would have left the balance at -16.
  EXPECT_THAT(Balances(), Pair(0, 0)) << "a stone's slots had left already";
  EXPECT_THAT(Rows(), testing::Each("1,1,1,1"));
  EXPECT_FALSE(CanTap("btnDestroy"));
  EXPECT_FALSE(HasLogged("wrong data"));
}

TEST_F(LevelEditorTest, QueuesGrowAndShrinkAndANewBorderGivesTheirCupsBack) {
  NewBoard("3", "3");
  Place(ShapeTypes::Two, {2, 0});
  Tap("btnChangeColors1");
  Place(ShapeTypes::One, {2, 2});
  Tap("m_setBorder");
  EXPECT_EQ(Editor().Borders.size(), 12u);
  // Two cups a click, and neighbours of one colour join, so the queue becomes 4 of the first, 4 of
  // the second and 2 of the first.
  for (const char* color : {"btnDoorColors0", "btnDoorColors0", "btnDoorColors1", "btnDoorColors1", "btnDoorColors0"}) {
    Tap(color);
    Click(DoorOver({0, 1}), "Left Alt");
  }
  // Each shift click takes the last two cups, which leaves 4 and 2. With 8 and 4 slots on the
  // board, the balances are 4 and 2.
  Click(DoorOver({0, 1}), "Left Shift", 2);
  EXPECT_THAT(Editor().CollectLevel().doors.at(0).queueColors, ElementsAre(FieldsAre(First, 4), FieldsAre(Second, 2)));
  EXPECT_THAT(Balances(), Pair(4, 2));
  EXPECT_EQ(Editor().parentBlockItems->ChildCount(), 6);

  Click({1, 1}, "Left Shift");
  Tap("m_setBorder");
  // The twelve around the outside plus four around the new hole.
  EXPECT_EQ(Editor().Borders.size(), 16u);
  // The new border has empty queues, so all the slots are open again.
  EXPECT_THAT(Balances(), Pair(8, 4));
  EXPECT_EQ(Editor().parentBlockItems->ChildCount(), 0);

  Click({1, 1}, "Left Alt");
  EXPECT_EQ(Rows().at(1), "1,1,1") << "the hole is in reach between its four doors";
  // Selects a tray, so that the new board also has a panel to close.
  Click({2, 2});
  Tap("m_initMap");
  EXPECT_THAT(Balances(), Pair(0, 0));
  EXPECT_FALSE(CanTap("btnStone"));
}

TEST_F(LevelEditorTest, ASaveThatTheGameWouldRefuseIsRefusedWithItsCause) {
  Fill("inputLevel", "7");
  Tap("m_saveMap");
  EXPECT_TRUE(HasLogged("Not saved: grid must have 1 to"));
  NewBoard("3", "2");
  Place(ShapeTypes::One, {1, 0});
  Tap("m_setBorder");
  Tap("btnDoorColors0");
  // Four cups for four slots: the balance is right, so it cannot be the cause of the refusal.
  Click(DoorOver({0, 0}), "Left Alt", 2);
  // Takes away the cell under the door after the border was set, which leaves the door without
  // one.
  Click({0, 0}, "Left Shift");
  Tap("m_saveMap");
  EXPECT_THAT(Texts(), Contains("Not saved:\ndoors[0] is not on a cell of the board"));
  EXPECT_FALSE(exists(options.data / "Assets"));
}

TEST_F(LevelEditorTest, ModifiersLeaveACellUnderATrayAsItIs) {
  NewBoard("2", "1");
  Place(ShapeTypes::One, {0, 0});
  // Beside the tray, on its cell.
  for (const char* key : {"Left Shift", "Left Alt"}) Click({0.47f, 0}, key);
  EXPECT_THAT(Rows(), ElementsAre("2,1"));
  // The cell is still taken, so the second tray is dropped.
  Place(ShapeTypes::One, {0, 0});
  EXPECT_EQ(Editor().Blocks.size(), 1u);
}

TEST_F(LevelEditorTest, TheSecondColourModeEndsWithItsPanelItsTrayAndTheBoard) {
  const auto choose = [&](Vec2 cell) {
    Click(cell);
    Tap("btnColor");
    EXPECT_TRUE(Editor().IsChoosingLayerColor());
  };
  NewBoard("3", "1");
  Place(ShapeTypes::One, {0, 0});
  choose({0, 0});
  // A second click on the selected tray closes its panel.
  Click({0, 0});
  EXPECT_FALSE(Editor().IsChoosingLayerColor()) << "its panel has closed";
  // With the mode ended, this button picks a colour for the palette and the tray keeps its single
  // one.
  Tap("btnChangeColors1");
  EXPECT_THAT(Editor().Blocks.at(0)->ListColor, ElementsAre(First));
  choose({0, 0});
  Tap("btnDestroy");
  EXPECT_FALSE(Editor().IsChoosingLayerColor()) << "its tray is gone";
  Place(ShapeTypes::One, {0, 1});
  choose({0, 1});
  Tap("m_initMap");
  EXPECT_FALSE(Editor().IsChoosingLayerColor()) << "the board is new";
  EXPECT_THAT(Texts(), Not(Contains("Pick the second colour from the Trays row")));
}

TEST_F(LevelEditorTest, TheMiddleButtonMovesTheViewUntilItIsReset) {
  // Follows the pixel at which the world's origin appears, so moving the view shows as a shift of
  // that point.
  const auto origin = [] { return glm::round(Editor().mainCamera->ToPixel({})); };
  const Vec2 before = origin();
  PointerDown({270, 400}, PointerButton::Middle);
  PointerMove({300, 440});
  PointerUp({300, 440}, PointerButton::Middle);
  // The pointer went 30 pixels right and 40 down, and the view must follow it. The margin allows
  // for rounding.
  EXPECT_LT(glm::distance(origin(), before + Vec2(30, 40)), 1.5f);
  Tap("btnResetCamera");
  EXPECT_EQ(origin(), before);
}

TEST_F(LevelEditorTest, FetchSheetsWritesTheEventTableOnlyWhenItArrives) {
  const auto file = options.data / "Assets/_Vorn/adjustEventConfig.json";
  // The first row of the good answer holds the headings, so its second row becomes entry 0 of the
  // table.
  const LoopbackServer broken("", 500), working(R"([["Event", "Adjust"], ["play_level_9", "abc123"]])");
  SendRequestsTo(broken);
  Tap("btnFetchSheets");
  // The failure has to be logged before the missing file proves anything.
  WaitForNetwork([&] { return HasLogged("Cannot fetch"); });
  EXPECT_FALSE(exists(file));

  SendRequestsTo(working);
  Tap("btnFetchSheets");
  WaitForNetwork([&] { return exists(file); });
  EXPECT_EQ(Json::parse(ReadFile(file).value())["listData"][0]["param"]["adjustEventId"], "abc123");
}
}  // namespace
}  // namespace Vorn
