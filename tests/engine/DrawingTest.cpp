/*
 * Scenes are rendered and their pixels read back, text is laid out in a narrow row, and presented
 * frames are counted. The last two drawing tests belong together: Drawn values raise
 * Picture::Revision when they really change, and a frame is presented only if the picture differs
 * from the one on screen. The canvas is 1080 units wide on a screen of 540 pixels, so two units
 * make one pixel, and pixel rows count downwards from the top.
 */
#include "engine/Screen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/routine/Waits.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "host/DesktopPlatform.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Drawing = EngineTest;

MATCHER_P(Shows, color, "") {
  // Colours hold 0 to 1 and pixels 0 to 255. The limit is on the distance over all three channels,
  // so being 6 off in each still passes (about 10.4).
  const Vec3 expected = Vec3(color.r, color.g, color.b) * 255.f;
  *result_listener << int{arg.r} << ", " << int{arg.g} << ", " << int{arg.b};
  return glm::distance(Vec3(arg), expected) < 12;
}

TEST(TextLayout, ANameTooLongForItsRowIsCutShortRatherThanShrunkToAThread) {
  Atlas atlas;
  Fonts fonts(SystemFonts(), atlas);
  const Rect row{{0, 0}, {250, 60}};
  const std::string longName = "Player639080424040333330";
  // The floor is 42 * 0.6 = 25.2. Below that size the name is cut instead of shrunk further.
  const TextStyle name = TextStyle{42}.Shortened(0.6f);

  const TextLayout shrunk(fonts, longName, row, TextStyle{42});
  EXPECT_LT(shrunk.size, 42 * 0.6f) << "without a floor the whole name shrinks";
  // Equal addresses prove that the layout uses the very run shaped for the full name, with nothing
  // cut.
  EXPECT_EQ(shrunk.lines[0].run, &fonts.Shape(longName));

  const TextLayout cut(fonts, longName, row, name);
  EXPECT_FLOAT_EQ(cut.size, 42 * 0.6f);
  // A run's width is measured for size 1, so it is multiplied by the size before it is compared
  // with the row's 250 units.
  const GlyphRun& shown = *cut.lines[0].run;
  EXPECT_LE(shown.width * cut.size, row.Width());
  EXPECT_GT(shown.width * cut.size, row.Width() * 0.8f) << "as much of the name as fits";
  // The cut name ends in an ellipsis, and that glyph has to fit into the row too.
  EXPECT_EQ(shown.glyphs.back().index, fonts.Shape("\u2026").glyphs[0].index);

  const TextLayout whole(fonts, "Noor", row, name);
  EXPECT_EQ(whole.lines[0].run, &fonts.Shape("Noor"));
  EXPECT_FLOAT_EQ(whole.size, 42);
}

TEST_F(Drawing, MeshesShapesClipsAndTextReachTheirPixels) {
  constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
  auto& camera = NewNode().Add<Camera>();
  camera.background = Black;
  camera.GetNode().position = {0, 10, 0};
  camera.GetNode().rotation = Euler(90, 0, 0);
  AddMesh(NewNode(), "slab", Share(Meshes::Slab(Meshes::RoundedRectangle({2, 2}, 0.3f), 1, 0.1f)), {Red, 0}, {0, 0, 3})
      .outlineWidth = 0.2f;

  Node& canvas = NewCanvas();
  // The window covers pixels 220 to 320 across, while the bar alone would reach from 70 to 470.
  // The probe at 330 therefore sees the background only if the clip works.
  Node& window = canvas.AddChild("window", At({}, {200, 400}));
  window.Add<Clip>();
  AddImage(window, "bar", At({}, {800, 200}), Solid(Green));
  AddImage(canvas, "pie", At({-300, 0}, {200, 200}), {}).color = Blue;
  canvas.Find("pie")->Get<Image>()->fillMethod = FillMethod::Radial;
  // A quarter of the radial fill covers the upper right of the pie, whose centre is at pixel (120,
  // 480). That is why (140, 460) is blue and (100, 460) is not.
  canvas.Find("pie")->Get<Image>()->fillAmount = 0.25f;
  AddLabel(canvas, "letter", At({0, -600}, {400, 400}), "I", {400, Blue});
  Frames();

  // The capture goes through PNG and back, so encoding and decoding are covered as well.
  const Bitmap picture = *Bitmap::FromPng(GetRenderer().Capture().ToPng());
  EXPECT_THAT(picture.At(270, 192), Shows(Red));
  EXPECT_THAT(picture.At(270 + 105, 192), Shows(White)) << "the outline";
  EXPECT_THAT(picture.At(270, 480), Shows(Green));
  EXPECT_THAT(picture.At(330, 480), Shows(Black)) << "clipped";
  EXPECT_THAT(picture.At(140, 460), Shows(Blue));
  EXPECT_THAT(picture.At(100, 460), Shows(Black)) << "beyond the pie";
  EXPECT_THAT(picture.At(270, 780), Shows(Blue));
}

// Changes the label in ten successive frames and then ends, so that the picture can come to rest.
Routine CountUp(Label& label) {
  for (int i = 0; i < 10; ++i) {
    label.text = std::to_string(i);
    co_await NextFrame();
  }
}

TEST(Drawn, CountsEachNewValueOnceAndTheSameValueNever) {
  Drawn<Vec3> position = Vec3(1);
  Drawn<float> alpha = 1;
  Drawn<std::string> text = std::string("7");
  const std::uint64_t before = Picture::Revision();
  position = Vec3(1), alpha = 1, text = "7";
  EXPECT_EQ(Picture::Revision(), before) << "what a view sets every frame costs no frame";
  // The edit is counted by the end of the statement, once, and only if the value came out
  // different.
  position.Edit()->y = 2;
  EXPECT_EQ(Picture::Revision(), before + 1);
  EXPECT_EQ(position.Get(), Vec3(1, 2, 1));
  alpha *= 0.5f, text += "5";
  EXPECT_EQ(Picture::Revision(), before + 3);
  EXPECT_EQ(alpha, 0.5f);
  EXPECT_EQ(text, "75");
}

TEST_F(Drawing, AFrameIsPresentedOnlyWhenItsPictureChanges) {
  auto& camera = NewNode().Add<Camera>();
  camera.GetNode().position = {0, 10, 0};
  camera.GetNode().rotation = Euler(90, 0, 0);
  Node& slab =
      AddMesh(NewNode(), "slab", Share(Meshes::Slab(Meshes::RoundedRectangle({2, 2}, 0.3f), 1, 0.1f))).GetNode();
  Node& canvas = NewCanvas();
  Label& label = AddLabel(canvas, "label", At({0, 700}, {400, 100}), "-", {60, White});
  auto& sparks = canvas.AddChild("sparks", At({}, {200, 200}))
                     .Add<ParticleSystem>(ParticleSettings{.sprites = {Solid(White)}, .burst = 5, .speed = {50, 50}});
  const auto bones = [](Node& root) { AddImage(root, "arm", At({}, {50, 50}), Solid(White)); };
  Rig& rig = AddRig(canvas, "rig", At({300, 0}, {100, 100}),
                    {bones, {{"wave", {1, {{"arm", Channel::X, {{0, 0}, {1, 100, Ease::Linear}}}}}}}, {}, ""});
  auto& scroller = canvas.AddChild("scroller", At({0, -500}, {800, 400})).Add<ScrollView>();
  scroller.Content().sizeDelta.Edit()->y = 2000;
  for (int row = 0; row < 10; ++row)
    AddImage(scroller.Content(), "row", At({0, 900 - 200.f * row}, {600, 100}), Solid(Hex(0x2040C0)));
  Frames();
  // The first call switches the counting on and returns 0 although a frame has run; each later
  // call returns the count and resets it.
  EXPECT_EQ(TakePresentedFrames(), 0) << "counting starts now";
  Frames();
  EXPECT_EQ(TakePresentedFrames(), 1) << "the first frame";

  Swipe({270, 730}, {270, 530}, 4);
  TakePresentedFrames();
  int coasting = 0;
  // The condition runs a frame before it compares, so the loop ends with the first frame that
  // moved nothing. That frame isn't counted in coasting and must not be presented either.
  for (float before = scroller.Position(); Frames(), scroller.Position() != before; before = scroller.Position())
    ++coasting;
  EXPECT_GT(coasting, 10);
  EXPECT_EQ(TakePresentedFrames(), coasting) << "every frame of a list's coasting, and none after";

  struct Case {
    const char* change;
    std::function<void()> makeInOneFrame;
  };
  // Each change includes exactly one frame of its own, so that a single presented frame can be
  // expected right after it.
  const Case cases[] = {
      {"a tween", [&] { Tweens::Move(slab, {1, 0, 0}, 0.5f), Frames(); }},
      {"a routine", [&] { label.StartRoutine(CountUp(label)), Frames(); }},
      {"a rig", [&] { rig.Play("wave"), Frames(); }},
      {"particles", [&] { sparks.Play(), Frames(); }},
      {"a text", [&] { label.text = "2", Frames(); }},
      {"a material",
       [&] {
         slab.Get<MeshRenderer>()->material.Edit()->color = Hex(0x30C040);
         Frames();
       }},
      {"a resize", [&] { Screen::SetSize({540, 1200}), Frames(); }},
      {"the return from the background", [&] { Away(10); }},
  };
  for (const auto& [change, makeInOneFrame] : cases) {
    makeInOneFrame();
    EXPECT_EQ(TakePresentedFrames(), 1) << change << " shows at once";
    // Three seconds outlast every animation above, the longest keyed one being the 1 s clip. The
    // count is then cleared, and one more second must present nothing.
    Wait(3);
    TakePresentedFrames();
    Wait(1);
    EXPECT_EQ(TakePresentedFrames(), 0) << "at rest after " << change;
  }

  const TempFolder folder;
  // Nothing in the scene has changed, yet the next frame must be presented, because the shot was
  // drawn without reaching the screen.
  Shot(folder.path / "still.png");
  Frames();
  EXPECT_EQ(TakePresentedFrames(), 1) << "a picture taken in between is not on screen";
}
}  // namespace
}  // namespace Vorn
