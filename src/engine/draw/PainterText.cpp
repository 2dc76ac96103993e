/*
 * Draws text as one quad for each glyph that has a picture in the atlas. TextLayout settles the
 * size and the place of each line; that size in pixels then selects the pictures and the sharpness
 * of their edges. An outline is made of the same glyphs, grown and drawn beneath the letters.
 */
#include "engine/draw/Painter.h"
#include "engine/text/TextLayout.h"

namespace Vorn {
namespace {
// In ems.
constexpr float OutlineWidth = 0.1f, OutlineDrop = 0.06f;

Rect Scaled(const Rect& rect, float scale) { return {rect.min * scale, rect.max * scale}; }
/// The atlas has its top row first.
Rect Upright(const Rect& uv) { return {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}}; }
}  // namespace

float Painter::TextWidth(const std::string& line, float size) const { return m_Fonts.Shape(line).width * size; }

void Painter::Text(const std::string& text, const Rect& rect, const TextStyle& style) {
  // The margin keeps glyphs that reach past the rectangle from vanishing while the rectangle
  // itself is just outside the clip.
  if (text.empty() || rect.IsEmpty() || !IsVisible(rect.Inset(-style.size / 2))) return;
  const TextLayout layout(m_Fonts, text, rect, style);
  const float pixelsPerEm = layout.size * PixelsPerUnit();
  // A letter's picture runs from 0 to 1 over twice the spread, with the outline at one half.
  const float sharpness = 2 * Fonts::Spread * pixelsPerEm;

  // `growth` and `drop` are in ems. Growth lowers the threshold below one half, so that more of
  // the distance picture counts as inside.
  const auto drawLayer = [&](Color color, float growth, float drop) {
    for (const auto& [run, pen] : layout.lines) {
      for (const auto& glyph : run->glyphs) {
        // An emoji holds colours, not distances, and cannot be grown.
        if (glyph.isEmoji && growth > 0) continue;
        const GlyphImage& image = m_Fonts.ImageOf(glyph, pixelsPerEm);
        if (image.uv.IsEmpty()) continue;
        const Rect bounds = Scaled(image.bounds.Moved({glyph.x, -drop}), layout.size).Moved(pen);
        if (glyph.isEmoji)
          Quad(bounds, Upright(image.uv), White.Alpha(color.a), {.kind = DrawList::Kind::Picture});
        else
          Quad(bounds, Upright(image.uv), color,
               {.edge = 0.5f - growth / (2 * Fonts::Spread), .sharpness = sharpness, .kind = DrawList::Kind::Letter});
      }
    }
  };
  // The dropped copy makes the outline thicker below. Both outline layers are finished before the
  // letters, so that no outline covers a neighbouring letter.
  if (style.outline.a > 0) {
    drawLayer(style.outline, OutlineWidth, OutlineDrop);
    drawLayer(style.outline, OutlineWidth, 0);
  }
  drawLayer(style.color, 0, 0);
}

void Painter::Emoji(const std::string& emoji, Vec2 centre, float size) {
  Text(emoji, Rect::Around(centre, Vec2(size)), {.size = size / Fonts::EmojiSize});
}

}  // namespace Vorn
