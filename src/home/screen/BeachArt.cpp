/*
 * Paints the animated beach behind the home page and gives other code a stage node to place things
 * on. The drawing runs from back to front: sky, sand and sea, shore, then the juice bar. Positions
 * are worked out afresh from the clock at each paint, mostly through Sway, so no animation state
 * is kept between frames.
 */
#include "home/screen/BeachArt.h"

#include "engine/Time.h"
#include "kit/Icons.h"

namespace Vorn {
namespace {
constexpr float Horizon = -100, Shore = -300;
/// On a taller screen the sky gets most of the extra room.
constexpr Vec2 StageAnchor{0.5f, 0.2f}, StageOffset{0, 576};
constexpr Color Foam = Hex(0xF4FDFF), Shallows = Hex(0x5FE3EE);

/// Crosses the page from left to right in that many seconds, again and again.
float Drift(double period, double phase) {
  // Runs from -750 up to 750, then jumps back. The widest cloud is 420, so on a page 1080 wide it
  // is just out of sight at both ends (750 - 210 = 540).
  return static_cast<float>(std::fmod(Time::Now() / period + phase, 1.0)) * 1500 - 750;
}

// The origin is moved to `foot` and the emoji drawn half its size above it, so it tilts about its
// base like a rooted tree. A `facing` of -1 mirrors it.
void PaintTilted(Painter& painter, const std::string& emoji, Vec2 foot, float size, float degrees, float facing = 1) {
  const auto scope = painter.Place(foot, {facing, 1}, degrees);
  painter.Emoji(emoji, {0, size / 2}, size);
}

void PaintSky(Painter& painter, const Rect& page) {
  painter.Box({{page.min.x, Horizon - 2}, page.max}, {kit::Blue.bottom, Hex(0xA5E6FF)});
  // Three degrees a second, a full turn in two minutes. The wrap is done in double, before the
  // cast, so the angle stays smooth however long the clock has run.
  painter.Rays({0, 380}, 900, 14, White.Alpha(0.3f), static_cast<float>(std::fmod(Time::Now() * 3, 360.0)));
  struct Puff {
    float y, width;
    double period, phase;
  };
  // Static, so the sprites are made at the first paint and reused. The two low clouds, at -50 and
  // -40, hang below the horizon, and the sea painted later hides that part.
  static const Sprite cloud = kit::Cloud(), sparkles = kit::Sparkles();
  for (const auto& [y, width, period, phase] :
       {Puff{470, 260, 95, 0.26}, Puff{560, 220, 120, 0.74}, Puff{1080, 300, 80, 0.4}, Puff{-50, 380, 170, 0.18},
        Puff{-40, 420, 190, 0.8}})
    cloud(painter, Rect::Around({Drift(period, phase), y}, {width, 0.6f * width}));
  sparkles(painter, Rect::Around({0, 420}, {760, 380}));
}

/// The water, down to a wavy edge.
void PaintWave(Painter& painter, const Rect& page, float edge, double phase, Color color) {
  constexpr int Steps = 24;
  Painter::Points outline{{page.max.x, Shore + 60}, {page.min.x, Shore + 60}};
  // The outline starts with the two upper corners, right then left, so the edge must run from left
  // to right to close without crossing itself. Dividing by 7.0 puts a crest every seven steps,
  // about 3.4 waves across the page.
  for (int i = 0; i <= Steps; ++i)
    outline.push_back({page.min.x + page.Width() * i / Steps, edge + 9 * Sway(5, phase + i / 7.0)});
  painter.Polygon(outline, color);
}

void PaintSeaAndSand(Painter& painter, const Rect& page) {
  // The sand reaches up to Shore + 50, above the highest edge of the shallows (14 + 20 + 9 = 43),
  // so no gap opens at high tide.
  painter.Box({page.min, {page.max.x, Shore + 50}}, {Hex(0xFFEDB8), Hex(0xFBCB7A)});
  // The remainders scatter the flecks without a random generator, so they stay put from frame to
  // frame. For i = 3, x is 1191 % 1040 - 520 = -369.
  for (int i = 0; i < 26; ++i)
    painter.Box(Rect::Around({i * 397 % 1040 - 520, Shore - 70 - i * 151 % 620}, {22, 8}), Hex(0xE5AE5B, 0.45f), 4);

  const float tide = Shore + 14 * Sway(4.5);
  // Foam goes first and reaches about 26 lower than the shallows, so only a strip of it shows. The
  // sea box then covers the straight tops of both.
  PaintWave(painter, page, tide - 6, 0, Foam);
  PaintWave(painter, page, tide + 20, 0.1, Shallows);
  painter.Box({{page.min.x, Shore + 56}, {page.max.x, Horizon}}, {Hex(0x14A5E6), Shallows});
  for (int i = 0; i < 10; ++i) {
    const Vec2 glint{i * 263 % 1060 - 530 + 14 * Sway(4, i * 0.3), Horizon - 22 - i * 47 % 120};
    painter.Box(Rect::Around(glint, {64, 7}), White.Alpha(0.35f + 0.25f * Sway(2.5, i * 0.37)), 4);
  }
  PaintTilted(painter, "⛵", {450 + 30 * Sway(23), Horizon - 56 + 4 * Sway(2.6)}, 120, 5 * Sway(3.1));
}

void PaintShore(Painter& painter) {
  PaintTilted(painter, "🌴", {-425, -385}, 260, 2.5f * Sway(4.2));
  PaintTilted(painter, "🌴", {435, -395}, 260, 2.5f * Sway(3.7, 0.3), -1);
  PaintTilted(painter, "🥥", {-400, -495}, 84, 0);
  PaintTilted(painter, "🍍", {425, -520}, 110, -6);
  PaintTilted(painter, "🐚", {440, -685}, 88, 0);
  // The second factor runs a quarter lap ahead of the sideways walk, so it follows the crab's
  // speed: the legs shake most in mid-walk and rest at each turn.
  PaintTilted(painter, "🦀", {-435 + 34 * Sway(6), -660}, 116, 5 * Sway(0.45) * Sway(6, 0.25));
}
}  // namespace

// Depends on the clock alone, so calls with the same period and phase stay in step. A phase of
// 0.25 starts at the peak, 1.
float Sway(double period, double phase) {
  return static_cast<float>(std::sin((Time::Now() / period + phase) * 2 * Pi));
}

Node& AddBeach(Node& page) {
  AddImage(page, "Beach", Stretch(), [](Painter& painter, const Rect& rect) {
    // On a page of 1080 by 1920 the origin is 384 + 576 = 960 up, the middle. At a height of 2400
    // it is 1056, so 384 of the extra 480 goes above it. The Stage node below uses the same anchor
    // and offset, which keeps its children aligned with the painting.
    const Vec2 origin = rect.At(StageAnchor) + StageOffset;
    const auto scope = painter.Place(origin);
    const Rect visible = rect.Moved(-origin);
    painter.Clip(visible);
    PaintSky(painter, visible.Inset(-2));
    PaintSeaAndSand(painter, visible.Inset(-2));
    PaintShore(painter);
    PaintJuiceBar(painter);
  });
  return page.AddChild("Stage", At(StageOffset, {}, StageAnchor));
}

}  // namespace Vorn
