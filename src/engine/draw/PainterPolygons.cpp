/*
 * Draws outlines given as points. Polygon and Rays differ in the colour function they hand to
 * Fill, and Pie closes an arc through its centre to make a polygon. Fill covers the inside with
 * triangles and smooths the edge with a strip of its own, because its vertices all share one `uv`
 * and give the shader no edge to work out.
 */
#include "engine/draw/Painter.h"
#include "engine/draw/Triangulate.h"

namespace Vorn {
namespace {
Rect BoundsOf(const Painter::Points& points) {
  // Needs at least one point.
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}
}  // namespace

void Painter::Fill(const Points& points, const std::function<Color(Vec2)>& colorAt) {
  // Also turns away spaces scaled to almost nothing, before the division by PixelsPerUnit below.
  if (!IsVisible(BoundsOf(points))) return;
  const std::uint32_t first = BeginTriangles(), count = points.size();
  // Miter steps to the right, which is outwards for an anticlockwise outline; the sign turns it
  // round for a clockwise one.
  const float halfPixel = (SignedArea(points) < 0 ? -0.5f : 0.5f) / PixelsPerUnit();

  // Each corner has an inner vertex and a clear outer one; the strip between them smooths the edge.
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    const Vec2 outward = Miter(points[(i + count - 1) % count], points[i], points[next]) * halfPixel;
    const Color color = colorAt(points[i]) * m_State.tint;
    m_List.vertices.push_back({.position = ToPixel(points[i] - outward), .color = color.Packed()});
    m_List.vertices.push_back({.position = ToPixel(points[i] + outward), .color = color.Alpha(0).Packed()});
    // Corner i owns vertices 2i (inner) and 2i + 1 (outer). The indices may name the next corner's
    // vertices before they are added.
    for (const std::uint32_t index : {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next})
      m_List.indices.push_back(first + index);
  }
  for (const std::uint32_t corner : Triangulate(points)) m_List.indices.push_back(first + 2 * corner);
}

void Painter::Polygon(const Points& points, Paint paint) {
  if (points.size() < 3) return;
  const Rect bounds = BoundsOf(points);
  Fill(points, [&](Vec2 point) { return paint.bottom.Mix(paint.top, (point.y - bounds.min.y) / bounds.Height()); });
}

void Painter::Polygon(const Points& points, Paint paint, Color edge, float edgeWidth) {
  // The stroke is centred on the outline, so it is twice as wide as the visible edge; the polygon
  // drawn after it covers the inner half.
  Stroke(points, 2 * edgeWidth, edge, true);
  Polygon(points, paint);
}

Painter::Points Painter::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  // Keeps each step within 12 degrees: 90 degrees make 8 steps of 11.25, and so 9 points.
  const int steps = 1 + static_cast<int>(std::abs(toDegrees - fromDegrees) / 12);
  Points points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(centre + Polar(fromDegrees + (toDegrees - fromDegrees) * i / steps, radius));
  return points;
}

void Painter::Pie(Vec2 centre, float radius, float fromDegrees, float toDegrees, Paint paint) {
  // A full turn as a polygon would have a seam from the rim to the centre.
  if (std::abs(toDegrees - fromDegrees) >= 359.5f) return Disc(centre, radius, paint);
  Points points = Arc(centre, radius, fromDegrees, toDegrees);
  points.push_back(centre);
  Polygon(points, paint);
}

void Painter::Rays(Vec2 centre, float radius, int count, Color color, float turnDegrees) {
  for (int i = 0; i < count; ++i) {
    const float angle = turnDegrees + 360.f * i / count;
    // Each ray fills half of its share: with 12 rays, 15 degrees out of 30.
    Fill({centre, centre + Polar(angle, radius), centre + Polar(angle + 180.f / count, radius)},
         [&](Vec2 point) { return point == centre ? color : color.Alpha(0); });
  }
}

}  // namespace Vorn
