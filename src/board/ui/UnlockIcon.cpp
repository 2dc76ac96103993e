/*
 * Draws small pictures of board features from a few shared shapes. UnlockIcon looks a name up in a
 * table and returns a sprite that, when drawn, fits the picture's square into the target and calls
 * its function. The pictures paint from back to front, so the order of calls decides what covers
 * what.
 */
#include "board/ui/UnlockIcon.h"

#include <map>

#include "engine/Time.h"
#include "kit/Icons.h"

namespace Vorn {
namespace {
using kit::Tone;

// Every picture is drawn in a square from -50 to 50.

void Slab(Painter& p, Vec2 at, Vec2 size, const Tone& tone, float radius = 8) {
  const Rect rect = Rect::Around(at, size);
  // Size is that of the face alone. The lip hangs 5 below it and the outline 1.5 beyond that, so a
  // face 20 high reaches 16.5 below its centre; leave room for this when placing slabs.
  p.Box(rect.Inset(-1.5f, -6.5f, -1.5f, -1.5f), tone.edge, radius + 1.5f);
  p.Box(rect.Inset(0, -5, 0, 0), tone.lip, radius);
  p.Box(rect, {tone.top, tone.bottom}, radius);
}

void Tray(Painter& p, Vec2 at, const Tone& tone, int cells = 1, float cell = 44) {
  Slab(p, at, {cell * cells, cell}, tone);
  // Two rows of two studs per cell, centred on the tray. With 2 cells of 44 the columns fall at
  // about -30.4, -10.1, 10.1 and 30.4, and the rows at 10.1 either side of the middle.
  for (int column = 0; column < 2 * cells; ++column)
    for (const float row : {-1.f, 1.f})
      p.Disc(at + Vec2(column + 0.5f - cells, row / 2) * cell * 0.46f, cell * 0.16f, {tone.edge, tone.lip});
}

void Gate(Painter& p, Vec2 at, const Tone& tone) {
  Slab(p, at, {40, 20}, tone, 3);
  for (const float side : {-23.f, 23.f}) Slab(p, at + Vec2(side, 1), {9, 25}, kit::Cream, 4);
  p.Polygon({at + Vec2(-8, 5), at + Vec2(0, -6), at + Vec2(8, 5)}, White);
}

void Ice(Painter& p, Vec2 at, Vec2 size) {
  const Rect rect = Rect::Around(at, size);
  // Slightly see-through, so Ice has to be drawn after the thing it covers.
  p.Box(rect, {Hex(0xE0F6FF, 0.88f), Hex(0x8FD4FF, 0.88f)}, 10);
  p.Frame(rect, White, 10, 2);
  p.Line(rect.At({0.12f, 0.55f}), rect.At({0.3f, 0.85f}), 3, White);
  p.Line(rect.At({0.72f, 0.15f}), rect.At({0.88f, 0.42f}), 2, White);
  p.Text("3", rect, kit::Outlined(36));
}

void Drag(Painter& p) {
  Gate(p, {0, 36}, kit::Red);
  // A 1.6 s cycle: the tray glides for 1 s, rests for 0.6 s while the value is held at 1, then
  // jumps back. Halfway through the glide it is at -15.5.
  const float reach = std::min(static_cast<float>(std::fmod(Time::Now(), 1.6)), 1.f);
  const Vec2 at(0, glm::mix(-26.f, -5.f, glm::smoothstep(0.f, 1.f, reach)));
  Tray(p, at, kit::Red);
  p.Emoji("👆", at + Vec2(16, -14), 36);
}

void TwoColors(Painter& p) {
  // With cells 44 wide, centres at -22 and 22 make the two faces meet exactly at 0.
  Tray(p, {-22, 2}, kit::Red);
  Tray(p, {22, 2}, kit::Blue);
}

void AxisArrow(Painter& p) {
  Tray(p, {0, 2}, kit::Gold, 2);
  p.Polygon({{-40, 2}, {-25, -10}, {-25, -1}, {25, -1}, {25, -10}, {40, 2}, {25, 14}, {25, 5}, {-25, 5}, {-25, 14}},
            White, kit::Gold.edge, 2.5f);
}

void Stone(Painter& p) {
  constexpr Tone Rock{Hex(0xC9CDDE), Hex(0xA2A8C0), Hex(0x767C9C), Hex(0x454A6B)};
  // Both rows leave a gap of 3, the upper at 8 to 11 and the lower at -8 to -5, so the joints are
  // staggered as in a wall.
  Slab(p, {-15, 21}, {46, 34}, Rock, 10);
  Slab(p, {25, 20}, {28, 32}, Rock, 10);
  Slab(p, {-23, -17}, {30, 32}, Rock, 10);
  Slab(p, {17, -16}, {44, 34}, Rock, 10);
}

void BlockIce(Painter& p) {
  Tray(p, {0, 2}, kit::Purple, 2, 42);
  // Wider than the tray's 84 and deep enough for its lip, so the ice encloses all of it.
  Ice(p, {}, {96, 60});
}

void DoorIce(Painter& p) {
  kit::JuiceCup(kit::Orange, "🍊")(p, Rect::Around({0, 26}, Vec2(48)));
  Gate(p, {0, -18}, kit::Orange);
  Ice(p, {0, -20}, {76, 48});
}

void Join(Painter& p) {
  Tray(p, {-26, 2}, kit::Green);
  Tray(p, {26, 2}, kit::Pink);
  // The trays stand 8 apart, from -4 to 4, and this bar reaches 22 to each side to bridge them.
  Slab(p, {0, 4}, {44, 11}, kit::Silver, 5.5f);
  for (const float x : {-16.f, 16.f}) p.Disc({x, 4}, 2.5f, kit::Silver.edge);
}

void Layer(Painter& p) {
  Slab(p, {}, {80, 78}, kit::Blue, 14);
  Tray(p, {0, 4}, kit::Gold, 1, 58);
}

void KeyLock(Painter& p) {
  Gate(p, {18, 20}, kit::Teal);
  p.Emoji("🔒", {18, 26}, 44);
  Tray(p, {-20, -22}, kit::Pink);
  p.Emoji("🔑", {-20, -20}, 42);
}

void Barrier(Painter& p) {
  Slab(p, {0, -8}, {84, 68}, kit::Red, 12);
  p.Box(Rect::Around({0, -8}, {74, 58}), kit::Navy, 8);
  for (const Vec2 at : {Vec2(-19, 20), Vec2(19, 20), Vec2(-19, -12), Vec2(19, -12)}) {
    Slab(p, at, {22, 30}, kit::Red, 10);
    p.Box(Rect::Around(at - Vec2(0, 5), {22, 7}), White);
  }
}

void Cap(Painter& p) {
  Slab(p, {}, {80, 78}, kit::Silver, 12);
  Tray(p, {0, 2}, kit::Teal, 1, 66);
  // Three slats 14 apart cover the tray's upper part and leave its lower studs in view.
  for (const float y : {0.f, 14.f, 28.f}) Slab(p, {0, y}, {66, 10}, kit::Teal, 3);
  Slab(p, {0, 40}, {56, 10}, kit::Silver, 4);
}

void Bomb(Painter& p) {
  Tray(p, {0, -18}, kit::Orange, 2);
  p.Emoji("💣", {4, 12}, 68);
}

void SplitBoard(Painter& p) {
  for (const float y : {-24.f, 26.f}) {
    Slab(p, {0, y}, {92, 36}, kit::Cream);
    p.Box(Rect::Around({0, y}, {82, 27}), Hex(0x3B4270), 4);
    // The sign of y puts the trays on opposite sides: green at 16.8 in the lower half, red at
    // -18.2 in the upper.
    Tray(p, {-y * 0.7f, y + 2}, y > 0 ? kit::Red : kit::Green, 2, 18);
  }
}
}  // namespace

Sprite UnlockIcon(const std::string& name) {
  static const std::map<std::string, void (*)(Painter&)> pictures{
      {"Drag", Drag},         {"TwoColors", TwoColors}, {"Axis", AxisArrow}, {"Stone", Stone},
      {"BlockIce", BlockIce}, {"DoorIce", DoorIce},     {"Join", Join},      {"Layer", Layer},
      {"KeyLock", KeyLock},   {"Barrier", Barrier},     {"Cap", Cap},        {"Bomb", Bomb},
      {"Split", SplitBoard}};
  const auto found = pictures.find(name);
  // Keys match exactly, so a misspelt feature name ends up here and is drawn as text.
  if (found == pictures.end()) return Emoji(name);
  // Captures the function pointer by value, so the sprite depends on neither the iterator nor the
  // name after this returns.
  return [draw = found->second](Painter& painter, const Rect& rect) {
    // Needs a name: an unnamed result would be destroyed before draw runs.
    const auto scope = painter.Fit(rect);
    draw(painter);
  };
}

}  // namespace Vorn
