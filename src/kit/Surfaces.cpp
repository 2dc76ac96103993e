/*
 * Makes backgrounds as closures that keep their colours and sizes and work out the geometry from
 * the rectangle at each paint. Raised surfaces share PaintSlab, which returns the area left for
 * the top, and the callers draw on from there. Layers and Scaled build new sprites out of others,
 * and the turning rays read the clock whenever they are painted.
 */
#include "kit/Surfaces.h"

#include "engine/Time.h"

namespace Vorn::kit {
namespace {
constexpr float Edge = 5;

/// Paints the edge, the lip and the top; returns the top.
Rect PaintSlab(Painter& painter, const Rect& rect, const Tone& tone, float radius, float lip) {
  // Inset takes left, bottom, right, top. With a lip of 10, a slab 100 high has its top from 15 to
  // 95.
  const Rect top = rect.Inset(Edge, Edge + lip, Edge, Edge);
  painter.Box(rect, tone.edge, radius);
  // Only the bottom of the lip shows.
  painter.Box({rect.min + Edge, {top.max.x, std::min(top.max.y, top.min.y + 2 * radius)}}, tone.lip, radius - Edge);
  painter.Box(top, {tone.top, tone.bottom}, radius - Edge);
  return top;
}

// The remainder is taken in double before narrowing, or the turning would grow jerky as the time
// gets large.
float RayTurn(double degreesPerSecond) { return static_cast<float>(std::fmod(Time::Now() * degreesPerSecond, 360.0)); }
}  // namespace

void PaintShadow(Painter& painter, const Rect& rect, float radius) {
  painter.Blur(rect.Moved({0, -8}), Night.Alpha(0.35f), radius, 20);
}

Sprite Face(const Tone& tone, float radius) {
  return [=](Painter& painter, const Rect& rect) {
    // Settled as a real length here, because the slab and the highlight calculate with it. At
    // height 100 a radius of 0 becomes 30, and one of 80 becomes 50.
    const float corner = std::min(radius > 0 ? radius : 0.3f * rect.Height(), rect.Height() / 2);
    PaintShadow(painter, rect, corner);
    const Rect top = PaintSlab(painter, rect, tone, corner, 0.1f * rect.Height());
    // A fully round face curves away faster, so its highlight is drawn in further: 17 for a corner
    // of 50, where a wide button has 12.
    const float margin = (corner >= rect.Width() / 2 ? 0.34f : 0.24f) * corner;
    painter.Box(top.Inset(margin, 0.6f * top.Height(), margin, 5), {White.Alpha(0.45f), White.Alpha(0.05f)},
                0.7f * corner);
  };
}

Sprite Card(const Tone& tone, float radius) {
  return [=](Painter& painter, const Rect& rect) { PaintSlab(painter, rect, tone, radius, 8); };
}

Sprite Panel(const Tone& tone, float radius, float frame, Paint sheet) {
  return [=](Painter& painter, const Rect& rect) {
    // The slab has already taken Edge off, so the rest makes up the frame: 5 + 23 = 28 at the
    // sides. The lip adds about 16 at the bottom.
    const Rect inner = PaintSlab(painter, rect, tone, radius, 0.57f * frame).Inset(frame - Edge);
    // A darker line of 4 round the sheet. The radius should not be below the frame's width, as the
    // corners get what is left: 72 - 28 = 44.
    painter.Box(inner.Inset(-4), tone.lip, radius - frame + 4);
    painter.Box(inner, sheet, radius - frame);
  };
}

Sprite Well(float radius) {
  return [=](Painter& painter, const Rect& rect) {
    painter.Box(rect, Cream.lip, radius);
    // Leaves a darker strip of 6 at the top, like the shadow of the rim.
    painter.Box(rect.Inset(0, 0, 0, 6), {Sand, Sand.Lighter(0.25f)}, radius);
  };
}

Sprite Ribbon(const Tone& tone) {
  return [tone, face = Face(tone)](Painter& painter, const Rect& rect) {
    for (const float side : {-1.f, 1.f}) {
      // Places a tail at the left and then the right side, with x mirrored for the left one. The
      // shape is drawn for a height of 148, so at 74 it is halved. The face painted afterwards
      // hides the inner ends.
      const auto scope = painter.Place(rect.At({0.5f + side / 2, 0.42f}), Vec2(side, 1) * rect.Height() / 148.f);
      painter.Polygon({{-30, -46}, {58, -46}, {32, 0}, {58, 46}, {-30, 46}}, {tone.bottom, tone.lip}, tone.edge, Edge);
    }
    face(painter, rect);
  };
}

Sprite Pill(Paint fill, Color edge, float edgeWidth) {
  return [=](Painter& painter, const Rect& rect) {
    painter.Box(rect, edge, Painter::Round);
    painter.Box(rect.Inset(edgeWidth), fill, Painter::Round);
  };
}

Sprite BarFill(const Tone& tone) {
  return [=](Painter& painter, const Rect& rect) {
    const float height = rect.Height();
    painter.Box(rect, {tone.top, tone.bottom}, Painter::Round);
    // The highlight loses 0.6 of the height in width, so a fill that is hardly begun goes without.
    if (rect.Width() > height)
      painter.Box(rect.Inset(0.3f * height, 0.6f * height, 0.3f * height, 0.14f * height), White.Alpha(0.45f),
                  Painter::Round);
  };
}

Sprite Sunburst(Color color, int rays) {
  return [=](Painter& painter, const Rect& rect) {
    painter.Rays(rect.Centre(), std::min(rect.Width(), rect.Height()) / 2, rays, color, RayTurn(8));
  };
}

Sprite Tiled(Sprite tile, Vec2 size) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Save();
    painter.Clip(rect);
    // Both parts of `size` must be above zero, or the loops would never end. Tiles of 40 over a
    // width of 100 take three columns, and the clip cuts the last.
    for (float y = rect.min.y; y < rect.max.y; y += size.y)
      for (float x = rect.min.x; x < rect.max.x; x += size.x)
        if (const Rect cell{{x, y}, Vec2(x, y) + size}; painter.IsVisible(cell)) tile(painter, cell);
  };
}

Sprite Backdrop(Paint paint, Vec2 raysFrom) {
  return [=](Painter& painter, const Rect& rect) {
    const auto scope = painter.Save();
    painter.Clip(rect);
    // Slightly larger than the clip, so that the box's own border falls outside it.
    painter.Box(rect.Inset(-2), paint);
    painter.Rays(rect.At(raysFrom), rect.Width(), 14, White.Alpha(0.3f), RayTurn(3));
  };
}

Sprite Layers(std::vector<Sprite> sprites) {
  return [sprites = std::move(sprites)](Painter& painter, const Rect& rect) {
    for (const Sprite& sprite : sprites) sprite(painter, rect);
  };
}

Sprite Scaled(Sprite sprite, float share, Vec2 offsetShare) {
  return [=](Painter& painter, const Rect& rect) {
    // The offset is a share of the whole rectangle, not of the scaled sprite: 0.045 at height 100
    // moves it up by 4.5.
    sprite(painter, Rect::Around(rect.At(0.5f + offsetShare), rect.Size() * share));
  };
}

}  // namespace Vorn::kit
