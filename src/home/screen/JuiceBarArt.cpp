/*
 * Paints the juice stall and its keeper round the origin. PaintJuiceBar calls the parts from back
 * to front, and that order matters: the later parts hide the cut-off ends of the earlier ones.
 * Movement comes from Sway alone, with phases spread by position so that neighbours move one after
 * another.
 */
#include "home/screen/BeachArt.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"

namespace Vorn {
namespace {
using namespace kit;
constexpr Tone Wood{Hex(0xF3B869), Hex(0xD98F45), Hex(0xB06A2A), Hex(0x7A4315)};

// The inner box is 4 smaller on each side with a radius 4 smaller, so the border keeps its width
// round the corners. The radius must be above 4.
void PaintPlank(Painter& painter, const Rect& rect, float radius) {
  painter.Box(rect, Wood.edge, radius);
  painter.Box(rect.Inset(4), {Wood.top, Wood.bottom}, radius - 4);
}

void PaintBooth(Painter& painter) {
  painter.Box({{-270, -200}, {270, 170}}, {Teal.edge, Teal.bottom});
  for (const float side : {-1.f, 1.f}) {
    painter.Box(Rect::Around({side * 180, -12}, {140, 16}), {Wood.top, Wood.lip}, 6);
    PaintPlank(painter, Rect::Around({side * 283, -20}, {42, 380}), 8);
  }
  // The shelves' upper side is at -4, and each fruit is centred about half its size above that: 92
  // / 2 - 4 = 42.
  painter.Emoji("🍍", {-212, 42}, 92);
  painter.Emoji("🥥", {-144, 26}, 58);
  painter.Emoji("🍉", {152, 28}, 66);
  painter.Emoji("🍋", {220, 24}, 58);
}

void PaintKeeper(Painter& painter) {
  // The body runs down to -260, behind the counter that is painted later and starts at -230.
  painter.Box({{-90, -260}, {90, -90}}, Orange.edge, 64);
  painter.Box({{-86, -260}, {86, -94}}, {Orange.top, Orange.bottom}, 60);
  painter.Box({{-48, -220}, {48, -112}}, Cream.top, 22);
  // Bobs twice for each tilt. The scope lasts to the end of the function, so the flower moves with
  // the head.
  const auto head = painter.Place({0, -104 + 4 * Sway(1.7)}, Vec2(1), 5 * Sway(3.4));
  painter.Emoji("🐻", {0, 92}, 220);
  painter.Emoji("🌺", {70, 162}, 68);
}

void PaintAwning(Painter& painter) {
  constexpr int Stripes = 7;
  constexpr float Top = 310, Bottom = 160, TopWidth = 540.f / Stripes, BottomWidth = 664.f / Stripes;
  for (int i = 0; i < Stripes; ++i) {
    const Tone& tone = i % 2 == 0 ? Red : Cream;
    // Measured in stripes from the centre. The first goes from -3.5 to -2.5, which is -332 to
    // about -237 along the bottom and -270 to about -193 along the top, so the stripes fan out.
    const float left = i - Stripes / 2.f, right = left + 1;
    // The disc makes the rounded flap under the stripe, whose polygon then covers the upper half.
    // Each flap lags 0.14 of a lap behind the one before, so a ripple runs to the right.
    painter.Disc({(left + 0.5f) * BottomWidth, Bottom + 2 + 3 * Sway(2.2, -i * 0.14)}, BottomWidth / 2,
                 tone.bottom.Mix(tone.lip, 0.6f));
    painter.Polygon(
        {{left * BottomWidth, Bottom}, {right * BottomWidth, Bottom}, {right * TopWidth, Top}, {left * TopWidth, Top}},
        {tone.top, tone.bottom});
  }
  PaintPlank(painter, Rect::Around({0, 322}, {574, 36}), 16);
}

void PaintSign(Painter& painter) {
  float x = -110;
  for (const char* fruit : {"🍊", "🍉", "🍓"}) {
    // The lowest point of a fruit is 472, give or take 6, and the sign reaches up to 498. Painted
    // afterwards, the sign hides their lower ends even at the top of the bounce.
    painter.Emoji(fruit, {x, 520 + 6 * Sway(1.8, x / 400)}, 96);
    x += 110;
  }
  const Rect sign = Rect::Around({0, 410}, {470, 176});
  Face(Orange, 64)(painter, sign);
  painter.Text("Pelto", sign.Inset(30, 20, 30, 0), Outlined(130, Orange));
}

void PaintCounter(Painter& painter) {
  PaintPlank(painter, {{-306, -434}, {306, -230}}, 20);
  for (int i = -2; i <= 2; ++i) painter.Line({i * 102, -428}, {i * 102, -240}, 4, Wood.lip);
  float x = -258;
  for (const Tone& tone : {Red, Gold, Green, Blue, Purple, Pink, Orange}) {
    // A pennant whose tip swings by 6. Its straight side at -248 is tucked under the counter top,
    // which reaches down to -252. Seven of them, 86 apart, run evenly from -258 to 258.
    painter.Polygon({{x - 35, -248}, {x + 6 * Sway(1.5, x / 500), -318}, {x + 35, -248}}, {tone.top, tone.bottom},
                    tone.edge, 3);
    x += 86;
  }
  painter.Text("JUICE BAR", Rect::Around({0, -372}, {500, 80}), Outlined(58, Wood));
  Card(Teal, 28)(painter, Rect::Around({0, -218}, {680, 68}));

  // The cups start at -200, a little below the counter's upper side at -184, so they seem to stand
  // on it. The space between -76 and 76 is left to the keeper.
  JuiceCup(Red, "🍓")(painter, {{-268, -200}, {-168, -40}});
  JuiceCup(Gold, "🍋")(painter, {{-158, -200}, {-76, -68}});
  JuiceCup(Green, "🥝")(painter, {{76, -200}, {158, -68}});
  JuiceCup(Purple, "🍇")(painter, {{168, -200}, {268, -40}});
}
}  // namespace

void PaintJuiceBar(Painter& painter) {
  painter.Box(Rect::Around({0, -432}, {740, 70}), Wood.lip.Alpha(0.25f), Painter::Round);
  PaintBooth(painter);
  PaintKeeper(painter);
  PaintAwning(painter);
  PaintSign(painter);
  PaintCounter(painter);
}

}  // namespace Vorn
