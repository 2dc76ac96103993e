/*
 * Draws white signs with a dark outline. Those made of lines hand their points to Strokes, while
 * the gear and the letters paint themselves; the line signs and the gear use a space 100 across.
 */
#include "kit/Symbols.h"

namespace Vorn::kit {
namespace {
constexpr float OutlineWidth = 8;

/// Strokes in a space 100 across.
Sprite Strokes(std::vector<Painter::Points> strokes, float width, const Tone& surface, float degrees = 0) {
  return [=](Painter& painter, const Rect& rect) {
    const auto fitted = painter.Fit(rect);
    // Turns about the middle of the fitted space. Both scopes must last until the strokes are
    // done.
    const auto turned = painter.Place({}, Vec2(1), degrees);
    // All outlines go down before any white, so crossing strokes join without a line between them.
    // A width of 20 gets 36 of edge colour, 8 showing on each side.
    for (const auto& stroke : strokes) painter.Stroke(stroke, width + 2 * OutlineWidth, surface.edge);
    for (const auto& stroke : strokes) painter.Stroke(stroke, width, White);
  };
}
}  // namespace

Sprite PlusSign(const Tone& surface) { return Strokes({{{-32, 0}, {32, 0}}, {{0, -32}, {0, 32}}}, 20, surface); }
Sprite CrossSign(const Tone& surface) { return Strokes({{{-28, -28}, {28, 28}}, {{-28, 28}, {28, -28}}}, 22, surface); }
Sprite TickSign(const Tone& surface) { return Strokes({{{-30, 0}, {-10, -22}, {30, 24}}}, 20, surface); }
Sprite ArrowSign(const Tone& surface, float degrees) {
  return Strokes({{{-34, 0}, {30, 0}}, {{4, 28}, {32, 0}, {4, -28}}}, 19, surface, degrees);
}
Sprite ReplaySign(const Tone& surface) {
  return Strokes({Painter::Arc({0, -2}, 32, 42, 325), {{32, 40}, {32, 12}, {4, 12}}}, 17, surface);
}

Sprite GearSign(const Tone& surface) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Fit(rect);
    // The whole gear is painted twice, first grown by the outline, then at its own size. Four bars
    // through the centre, 45 degrees apart, give eight teeth.
    for (const float grown : {OutlineWidth, 0.f}) {
      const Color color = grown > 0 ? surface.edge : White;
      for (int pair = 0; pair < 4; ++pair) {
        const auto turned = painter.Place({}, Vec2(1), 45.f * pair);
        painter.Box(Rect::Around({}, {88, 20}).Inset(-grown), color, 6 + grown);
      }
      painter.Disc({}, 32 + grown, color);
    }
    // The hole is painted in the edge colour, not cut out.
    painter.Disc({}, 14, surface.edge);
  };
}

Sprite LetterSign(std::string letters, const Tone& surface) {
  return [=](Painter& painter, const Rect& rect) {
    // Letters are taller than the rectangle, so the box grows too: at height 100 it is 120 high
    // for text of 115.
    painter.Text(letters, rect.Inset(-0.1f * rect.Height()), Outlined(1.15f * rect.Height(), surface));
  };
}

}  // namespace Vorn::kit
