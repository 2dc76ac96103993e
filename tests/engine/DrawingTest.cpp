#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Drawing = EngineTest;

MATCHER_P(Shows, color, "") {
  const Vec3 expected = Vec3(color.r, color.g, color.b) * 255.f;
  *result_listener << int{arg.r} << ", " << int{arg.g} << ", " << int{arg.b};
  return glm::distance(Vec3(arg), expected) < 12;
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
  Node& window = canvas.AddChild("window", At({}, {200, 400}));
  window.Add<Clip>();
  AddImage(window, "bar", At({}, {800, 200}), Solid(Green));
  AddImage(canvas, "pie", At({-300, 0}, {200, 200}), {}).color = Blue;
  canvas.Find("pie")->Get<Image>()->fillMethod = FillMethod::Radial;
  canvas.Find("pie")->Get<Image>()->fillAmount = 0.25f;
  AddLabel(canvas, "letter", At({0, -600}, {400, 400}), "I", {400, Blue});
  Frames();

  const Bitmap picture = *Bitmap::FromPng(GetRenderer().Capture().ToPng());
  EXPECT_THAT(picture.At(270, 192), Shows(Red));
  EXPECT_THAT(picture.At(270 + 105, 192), Shows(White)) << "the outline";
  EXPECT_THAT(picture.At(270, 480), Shows(Green));
  EXPECT_THAT(picture.At(330, 480), Shows(Black)) << "clipped";
  EXPECT_THAT(picture.At(140, 460), Shows(Blue));
  EXPECT_THAT(picture.At(100, 460), Shows(Black)) << "beyond the pie";
  EXPECT_THAT(picture.At(270, 780), Shows(Blue));
}
}  // namespace
}  // namespace Vorn
