/*
 * Draws pictures as closures that capture their colours and paint on demand. Most of them call Fit
 * first, then draw in small units of their own, with the origin in the middle and y pointing up.
 * The scope that Fit returns has to stay alive until the last stroke. Shapes go from back to
 * front, so the order of the calls decides what covers what.
 */
#include "kit/Icons.h"

#include "engine/Time.h"
#include "kit/Surfaces.h"
#include "kit/Symbols.h"

namespace Vorn::kit {
namespace {
// The edge lies outside `rect`, so callers must leave 2.5 of room on each side. Its radius grows
// by the same 2.5, which keeps the outline even round the corners.
void EdgedBox(Painter& painter, const Rect& rect, Paint paint, Color edge, float radius) {
  painter.Box(rect.Inset(-2.5f), edge, radius + 2.5f);
  painter.Box(rect, paint, radius);
}
}  // namespace

Sprite CoinPile(int rows) {
  return [=](Painter& painter, const Rect& rect) {
    const Vec2 step(62, 46);
    // Room for the spread of coin centres plus one whole coin: 3 rows need 224 by 192.
    const auto scope = painter.Fit(rect, step * (rows - 1.f) + 100.f);
    // Row 0 is the single coin at the top. Each further row has one more and starts half a step
    // further left: with 3 rows the last one has its coins at x -62, 0 and 62, and y -46. Lower
    // rows come later and overlap the ones above.
    for (int row = 0; row < rows; ++row)
      for (int coin = 0; coin <= row; ++coin)
        painter.Emoji("🪙", step * Vec2(coin - row / 2.f, (rows - 1) / 2.f - row), 100);
  };
}

Sprite EndlessHeart() {
  return [](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect);
    painter.Emoji("❤️", {}, 100);
    // Both dark rings are painted before either white one, so the two loops run into each other
    // with no dark line where they cross.
    for (const float grown : {3.f, 0.f})
      for (const float x : {-11.5f, 11.5f})
        painter.Frame(Rect::Around({x, 6}, Vec2(30)).Inset(-grown), grown > 0 ? Red.edge : White, Painter::Round,
                      7 + 2 * grown);
  };
}

Sprite NoAds() {
  return [](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect);
    painter.Disc({}, 48, Red.edge);
    painter.Disc({}, 45.5f, {Red.top, Red.bottom});
    painter.Disc({}, 37, White);
    painter.Line({-27, 27}, {27, -27}, 9, Red.bottom);
    painter.Text("ADS", Rect::Around({}, {66, 36}), {31, Navy, White});
  };
}

Sprite JuiceCup(const Tone& juice, std::string fruit) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect, {62, 100});
    // The straw comes before the cup and the lid, which then hide its foot. Its two strokes leave
    // an outline of 2 on each side.
    const Painter::Points straw{{3, 18}, {8, 42}, {14, 45}};
    painter.Stroke(straw, 8.5f, juice.edge);
    painter.Stroke(straw, 4.5f, White);
    painter.Polygon({{-18, -47}, {18, -47}, {24, 12}, {-24, 12}}, {juice.top, juice.bottom}, juice.edge, 2.5f);
    painter.Line({-17, 4}, {-13.5f, -38}, 4, White.Alpha(0.45f));
    EdgedBox(painter, {{-27, 11}, {27, 20}}, {White, Hex(0xECE6F5)}, juice.edge, 5);
    painter.Disc({1, -17}, 13, White.Alpha(0.92f));
    painter.Emoji(fruit, {1, -17}, 19);
  };
}

namespace {
constexpr Vec2 ChestFrame{100, 90};

void DrawChestBody(Painter& painter, const Tone& tone) {
  painter.Box({{-40, -6}, {40, 9}}, tone.edge, 7);  // the inside, seen when the lid lifts
  EdgedBox(painter, {{-43, -40}, {43, 0}}, {tone.bottom, tone.lip}, tone.edge, 7);
  // The same x and width as the bands of the lid, so that they meet when it is shut.
  for (const float x : {-26.f, 26.f})
    EdgedBox(painter, {{x - 4.5f, -40}, {x + 4.5f, 0}}, Paint(Gold.top, Gold.bottom), Gold.edge, 3);
}

// Uses the body's coordinates, with the seam at y 0. It has to be painted after the body, because
// its rim and lock hang down over the seam.
void DrawChestLid(Painter& painter, const Tone& tone, bool isOpen) {
  const Paint brass(Gold.top, Gold.bottom);
  const float lidTop = isOpen ? 42 : 34;
  EdgedBox(painter, {{-43, -4}, {43, lidTop}}, {tone.top, tone.bottom}, tone.edge, 18);
  for (const float x : {-26.f, 26.f}) EdgedBox(painter, {{x - 4.5f, -4}, {x + 4.5f, lidTop}}, brass, Gold.edge, 3);
  // An open lid shows its dark inside with a golden glow, a shut one just a highlight.
  if (isOpen) {
    painter.Box({{-37, 0}, {37, 35}}, tone.edge, 12);
    painter.Blur({{-18, 2}, {18, 18}}, Gold.top.Alpha(0.7f), 8, 22);
  } else {
    painter.Box({{-16, 22}, {16, 28}}, White.Alpha(0.4f), 3);
  }
  EdgedBox(painter, {{-46, -6}, {46, 2}}, brass, Gold.edge, 4);
  EdgedBox(painter, {{-9, -17}, {9, 7}}, brass, Gold.edge, 6);
  painter.Disc({0, -2}, 3.6f, Gold.edge);
  painter.Line({0, -3}, {0, -10}, 3, Gold.edge);
}
}  // namespace

Sprite Chest(const Tone& tone, bool isOpen) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect, ChestFrame);
    DrawChestBody(painter, tone);
    DrawChestLid(painter, tone, isOpen);
  };
}

Sprite ChestBody(const Tone& tone) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect, ChestFrame);
    DrawChestBody(painter, tone);
  };
}

Sprite ChestLid(const Tone& tone) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect, ChestFrame);
    // Always the shut lid, so that laid over ChestBody in the same rectangle it gives the same
    // picture as a closed Chest.
    DrawChestLid(painter, tone, false);
  };
}

Sprite Avatar(std::string emoji, const Tone& tone) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect);
    // Each radius shrinks by as much as its tile is inset, 27 to 24.5 to 19, so the edge of 2.5
    // and the white band of 5.5 keep their width round the corners.
    painter.Box(Rect::Around({}, Vec2(100)), tone.edge, 27);
    painter.Box(Rect::Around({}, Vec2(95)), White, 24.5f);
    painter.Box(Rect::Around({}, Vec2(84)), {tone.top, tone.bottom}, 19);
    painter.Emoji(emoji, {}, 72);
  };
}

Sprite Ticked() {
  // The two backgrounds stretch with the rectangle and only the tick keeps its shape, so a round
  // disc needs a square.
  return Layers({Pill(White, Green.edge, 3), Scaled(Solid({Green.top, Green.bottom}, Painter::Round), 0.8f),
                 Scaled(TickSign(Green), 0.56f)});
}

Sprite Cloud() {
  return [](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect, {100, 54});
    painter.Box({{-50, -27}, {50, 3}}, White, Painter::Round);
    painter.Disc({-18, 2}, 18, White);
    painter.Disc({10, 4}, 23, White);
  };
}

Sprite Sparkle(Color color) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect);
    Painter::Points star;
    // Points 45 degrees apart take turns at radius 50 and 13, which makes a star with four long
    // tips.
    for (int point = 0; point < 8; ++point) star.push_back(Polar(45.f * point, point % 2 ? 13 : 50));
    painter.Polygon(star, color);
  };
}

Sprite Sparkles(Color color) {
  return [sparkle = Sparkle(color)](Painter& painter, const Rect& rect) {
    // In each spot x and y are fractions of the rectangle, while z is the full size in units,
    // which does not grow with the rectangle.
    constexpr Vec3 Spots[] = {{0.1f, 0.72f, 62}, {0.9f, 0.8f, 54}, {0.06f, 0.3f, 36}, {0.94f, 0.38f, 40}};
    for (const Vec3 spot : Spots) {
      // Swings between 0.5 and 1, so the first sparkle goes from 31 to 62. Adding z shifts the
      // phase, or all of them would pulse in step.
      const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(Time::Now() * 3 + spot.z));
      sparkle(painter, Rect::Around(rect.At(spot), Vec2(spot.z * pulse)));
    }
  };
}

}  // namespace Vorn::kit
