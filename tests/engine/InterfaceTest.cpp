/*
 * Touches, wheel turns and keys are fed to buttons, lists, sliders, text fields and colliders, and
 * the outcome is read from counters, positions and visible texts. Pointer positions are in pixels
 * from the top left, while layout is in canvas units, two to a pixel on the 540-pixel-wide screen.
 * Rows supplies the cells for the list tests and counts how many it had to build.
 */
#include "core/text/NameInputValidator.h"
#include "engine/Screen.h"
#include "engine/input/Raycast.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Slider.h"
#include "kit/Buttons.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Interface = EngineTest;

struct Rows : Component, IListScrollerDelegate {
  explicit Rows(float cellSize) : size(cellSize) {}
  int GetNumberOfCells(ListScroller&) override { return 100; }
  float GetCellViewSize(ListScroller&, int) override { return size; }
  CellView& GetCellView(ListScroller& scroller, int dataIndex, int) override {
    // The function runs only when no view can be reused, so the button is connected once per view.
    // The text is set below on every call, since a recycled view still shows its former row.
    CellView& view = scroller.GetCellView(
        {"row", [this](Node& node) {
           ++built;
           node.Add<CellView>();
           kit::AddButton(node, "button", At({}, {600, 100}), kit::Green, "").onClick.Connect(*this, [this] {
             ++clicks;
           });
         }});
    view.GetNode().GetInChildren<Label>()->text = std::to_string(dataIndex);
    return view;
  }
  float size;
  int built = 0, clicks = 0;
};

ListScroller& AddList(Node& parent, Axis axis, Vec2 size, float cellSize) {
  Node& node = parent.AddChild("list", At({}, size));
  auto& list = node.Add<ListScroller>(axis);
  // The delegate sits on the list's own node, so the two are destroyed together.
  list.SetDelegate(node.Add<Rows>(cellSize));
  return list;
}

TEST_F(Interface, AnchorsFollowTheScreenAndGroupsLineUpTheirActiveChildren) {
  Node& bar = NewCanvas().AddChild("bar", TopBand(200, 10, 40));
  bar.Add<LayoutGroup>(Axis::Horizontal, 100).sharesEvenly = true;
  for (int i = 0; i < 3; ++i) bar.AddChild("tab", At({}, {10, 50})).SetActive(i != 1);
  Screen::SetSize({540, 1260});
  Frames();
  EXPECT_EQ(bar.WorldRect(), (Rect{{-500, 1050}, {500, 1250}}));
  // The inactive tab takes no room: 1000 units less one gap of 100 leave 450 for each of two tabs,
  // and the second starts at -500 + 450 + 100 = 50.
  EXPECT_EQ(bar.Child(2).WorldRect(), (Rect{{50, 1125}, {500, 1175}}));
}

TEST_F(Interface, AButtonNeedsThePressAndTheReleaseAndNothingOverIt) {
  Node& canvas = NewCanvas();
  Node& events = canvas.AddChild("events").Add<EventSystem>();
  int clicks = 0;
  kit::AddButton(canvas, "button", At({}, {300, 100}), kit::Green, "Go").onClick.Connect(canvas, [&] { ++clicks; });
  // None of the three attempts counts: a release off the button, a press off it, and a press
  // interrupted by a stay in the background.
  Swipe({270, 480}, {270, 100});
  Swipe({270, 100}, {270, 480});
  PointerDown({270, 480});
  Away(1);
  PointerUp({270, 480});
  EXPECT_EQ(clicks, 0);
  Tap("Go");
  EXPECT_EQ(clicks, 1);

  events.SetActive(false);
  EXPECT_FALSE(CanTap("Go"));
  // With the event system off, the canvas answers to input again only through its own.
  canvas.Get<Canvas>()->hasOwnInput = true;
  EXPECT_TRUE(CanTap("Go"));
  canvas.AddChild("cover", Stretch()).Add<HitArea>();
  EXPECT_THROW(Tap("Go"), std::runtime_error);
}

TEST_F(Interface, AListRecyclesFlingsJumpsAndTakesADragFromItsButtons) {
  ListScroller& list = AddList(NewCanvas(), Axis::Vertical, {800, 600}, 200);
  const Rows& rows = *list.GetNode().Get<Rows>();
  Frames();
  EXPECT_THAT(Texts(), ElementsAre("0", "1", "2"));
  Swipe({270, 580}, {270, 380});
  const float released = list.Position();
  Wait(3);
  EXPECT_GT(list.Position(), released + 200);
  // The drag began on a row's button, but the list took it over, so no click follows.
  EXPECT_EQ(rows.clicks, 0);

  list.JumpToDataIndex(50, {.seconds = 0.2f});
  Wait(0.3);
  Input::Queue(Input::WheelTurned{-1.25f});
  Frames();
  // Reused cells needn't be in row order, hence the unordered match.
  EXPECT_THAT(Texts(), testing::UnorderedElementsAre("51", "52", "53"));
  Tap("52");
  EXPECT_EQ(rows.clicks, 1);
  // Three rows fill the 600 units, and a fourth is needed while two are partly visible.
  EXPECT_LE(rows.built, 4);

  list.JumpToDataIndex(0);
  Swipe({270, 380}, {270, 580});
  EXPECT_LT(list.Position(), 0);
  Wait(2);
  EXPECT_EQ(list.Position(), 0);
}

TEST_F(Interface, PagesSnapBackFromASlowDragAndTurnOnAFlick) {
  ListScroller& pages = AddList(NewCanvas(), Axis::Horizontal, {1080, 1920}, 1080);
  pages.snaps = true;
  std::vector<int> snapped;
  pages.onSnapped.Connect(pages, [&](int page) { snapped.push_back(page); });
  // Both swipes cover 200 of 1080 units, too little to turn a page by distance, so only the speed
  // of the 4-frame one does it.
  for (const int frames : {120, 4}) {
    Swipe({400, 200}, {300, 200}, frames);
    Wait(0.5);
  }
  EXPECT_THAT(snapped, ElementsAre(0, 1));
  EXPECT_EQ(pages.Position(), 1080);
}

TEST_F(Interface, ASliderFollowsTheFingerAndAFieldEditsByCharacters) {
  Node& canvas = NewCanvas();
  auto& slider = canvas.AddChild("slider", At({0, 500}, {400, 60})).Add<Slider>();
  Label& label = AddLabel(canvas, "field", At({}, {600, 100}), "", {});
  auto& field = label.GetNode().Add<TextInput>(label);
  field.validator = std::make_shared<NameInputValidator>();
  Type("unheard");
  Tap("field");
  Type("Zoë 🙂\xff-さくら123456789");
  // Space, emoji, broken byte and dash are refused, and the field is full at 13 characters, not
  // bytes.
  EXPECT_EQ(field.Text(), "Zoëさくら1234567");
  for (int i = 0; i < 8; ++i) Key("Backspace", true);
  EXPECT_EQ(field.Text(), "Zoëさく");

  Swipe({180, 230}, {320, 300});
  // The track spans pixels 170 to 370, so 320 gives 150 / 200. The finger may leave the slider's
  // height while it drags.
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_FALSE(Input::IsKeyboardTaken());
}

TEST_F(Interface, APointerRayFindsTheNearestColliderAndThePlane) {
  auto& camera = NewNode().Add<Camera>();
  camera.GetNode().position = {0, 20, -10};
  camera.GetNode().rotation = Euler(60, 0, 0);
  NewNode("floor").Add<BoxCollider>(Vec3(20, 0.1f, 20));
  NewNode("box").Add<BoxCollider>(Vec3(1), Vec3(2, 0.5f, 1));
  const Vec2 pixel = camera.ToPixel({2, 0, 1});
  EXPECT_LT(glm::distance(*camera.RayThrough(pixel).AtHeight(0), {2, 0, 1}), 1e-4);
  // This ray also meets the floor, but the box stands in front of it.
  EXPECT_EQ(Raycast(pixel)->name, "box");
  EXPECT_EQ(Raycast(camera.ToPixel({-2, 0, 1}))->name, "floor");
}
}  // namespace
}  // namespace Vorn
