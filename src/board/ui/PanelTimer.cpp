#include "board/ui/PanelTimer.h"

#include <fmt/core.h>

#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
/// The digits turn red for the last seconds.
constexpr float HurrySeconds = 10;

void PaintClock(Painter& painter, const Rect& rect) {
  const auto scope = painter.Fit(rect);
  for (const float side : {-1.f, 1.f}) {
    painter.Line({side * 24, -34}, {side * 34, -50}, 10, kit::Red.edge);
    painter.Disc({side * 33, 38}, 21, kit::Red.edge);
    painter.Disc({side * 33, 38}, 17, {kit::Red.top, kit::Red.bottom});
  }
  painter.Disc({}, 50, kit::Red.edge);
  painter.Disc({}, 46, {kit::Red.top, kit::Red.lip});
  painter.Disc({}, 36, White);
}
}  // namespace

void PanelTimer::Build(const Placement& placement) {
  GetNode().Place(placement);
  GetNode().Add<Image>(kit::Panel(kit::Blue, 56, 5));
  panelFreeze =
      &AddImage(*this, "panelFreeze", Stretch(8, 22, 8, 8), Solid({Hex(0xE4F8FF), Hex(0x8FD8FF)}, 48)).GetNode();
  AddImage(*panelFreeze, "Flake", At({-6, 4}, Vec2(64), Anchor::BottomRight), kit::Snowflake());

  Node& clock = AddImage(*this, "Clock", At({72, 2}, Vec2(80), Anchor::Left), PaintClock);
  imgClockProgress = &AddImage(clock, "imgClockProgress", Stretch(12), {});
  imgClockProgress->fillMethod = FillMethod::Radial;
  imgClockProgress->color = kit::Orange.top;
  handClock = &AddImage(clock, "handClock", Stretch(), [](Painter& painter, const Rect&) {
                 painter.Line({}, {0, 22}, 6, kit::Navy);
                 painter.Disc({}, 6, kit::Navy);
               }).GetNode();
  textTime = &kit::AddText(*this, "textTime", Stretch(120, 14, 22, 8), "", kit::Ink(68));
}

void PanelTimer::SetProgress(float current, float total) {
  const int seconds = static_cast<int>(std::max(current, 0.f));
  textTime->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  textTime->style.Edit()->color = current < HurrySeconds ? kit::Red.bottom : kit::Brown;
  // The dial ticks with the digits, so that a running clock changes the picture once a second and no more.
  imgClockProgress->fillAmount = total == 0 ? 0 : 1 - seconds / total;
  handClock->rotation = Euler(0, 0, imgClockProgress->fillAmount * -360);
}

}  // namespace Vorn
