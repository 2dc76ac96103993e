/*
 * Paints the shared pictures of the pass's views and builds their tooltip, which starts hidden and
 * hides itself on a press.
 */
#include "liveops/season_pass/views/MasterPassArt.h"

#include "engine/input/Input.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"

namespace Vorn::MasterPassArt {
using namespace kit;
namespace {
struct ClosesOnPress : Component {
  void Update() override {
    if (Input::WasPressed()) GetNode().SetActive(false);
  }
};

void PaintBubble(Painter& painter, const Rect& rect) {
  const Vec2 foot = rect.At({0.5f, 0});
  PaintShadow(painter, rect, 30);
  painter.Polygon({foot + Vec2(-26, 4), foot + Vec2(0, -26), foot + Vec2(26, 4)}, Brown);
  // The cream box is inset by 5 and its corner drops from 30 to 25, which leaves an even brown
  // rim.
  painter.Box(rect, Brown, 30);
  painter.Box(rect.Inset(5), {Cream.top, Cream.bottom}, 25);
}
}  // namespace

Sprite Key() { return Emoji("🔑"); }

Sprite Lock() { return Layers({Pill(White, Purple.edge), Scaled(Emoji("🔒"), 0.62f)}); }

Sprite Drinks() {
  return [](Painter& painter, const Rect& rect) {
    // The coordinates below belong to a 760 by 280 picture. Side cups reach down to -34 - 106 =
    // -140, and the middle one to -280 / 2 = -140, so all three share a base.
    const auto scope = painter.Fit(rect, {760, 280});
    painter.Emoji("🍉", {-300, -90}, 110);
    painter.Emoji("🍍", {300, -65}, 150);
    JuiceCup(Red, "🍓")(painter, Rect::Around({-150, -34}, {132, 212}));
    JuiceCup(Green, "🥝")(painter, Rect::Around({150, -34}, {132, 212}));
    JuiceCup(Orange, "🍊")(painter, Rect::Around({}, {175, 280}));
  };
}

Node& AddTooltip(Node& parent, const Placement& placement) {
  Node& tooltip = AddImage(parent, "panelTooltip", placement, PaintBubble);
  // The node is only switched off, so its opener can activate it again.
  tooltip.Add<ClosesOnPress>();
  tooltip.SetActive(false);
  return tooltip;
}

}  // namespace Vorn::MasterPassArt
