/*
 * Turns shapes in the painter's current space into coloured triangles in pixels. Boxes, discs,
 * ellipses and lines all come down to RoundedBox, which works out the numbers that describe the
 * edge to the shader. Quad then applies the space and the tint, and BeginTriangles opens a new
 * batch when the clip has changed. Space, tint and clip form one State, which a Scope puts back
 * when it ends.
 */
#include "engine/draw/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Screen.h"

namespace Vorn {

Painter::Painter(DrawList& list, Fonts& fonts, Atlas& atlas)
    : m_List(list),
      m_Fonts(fonts),
      m_Atlas(atlas),
      m_State{{Screen::PixelsPerUnit(), 0},
              {0, -Screen::PixelsPerUnit()},
              Screen::ToPixel({}),
              White,
              {{}, Screen::Size()}} {}

Painter::Scope Painter::Save() { return {*this, m_State}; }

Painter::Scope Painter::Place(Vec2 origin, Vec2 scale, float degrees) {
  const State saved = m_State;
  // A point is scaled first, then turned, then moved.
  const Mat4 turned = glm::rotate(glm::translate(Mat4(1), {origin, 0}), glm::radians(degrees), {0, 0, 1});
  Transform(glm::scale(turned, {scale, 1}));
  return {*this, saved};
}

Painter::Scope Painter::Fit(const Rect& rect, Vec2 size) {
  // The smaller ratio keeps the proportions: a 100 by 100 space in a 200 by 100 rectangle gets
  // scale 1 and leaves 50 free on either side.
  return Place(rect.Centre(), Vec2(std::min(rect.Width() / size.x, rect.Height() / size.y)));
}

void Painter::Transform(const Mat4& local) {
  // Both new axes are built from both old ones, so the old ones are copied first. The origin also
  // needs them, and is set before they change.
  const Vec2 x = m_State.xAxis, y = m_State.yAxis;
  m_State.origin = ToPixel(local[3]);
  m_State.xAxis = x * local[0].x + y * local[0].y;
  m_State.yAxis = x * local[1].x + y * local[1].y;
}

Rect Painter::ToPixels(const Rect& rect) const {
  // The upright box around a rectangle that may be turned. A square turned by 45 degrees gives a
  // box about 1.41 times as wide, and Clip lets through all of that.
  return Rect::Around(ToPixel(rect.Centre()),
                      glm::abs(m_State.xAxis * rect.Width()) + glm::abs(m_State.yAxis * rect.Height()));
}

// The root of the area that one square unit covers; scales of 1 and 4 give 2.
float Painter::PixelsPerUnit() const { return std::sqrt(std::abs(Cross(m_State.xAxis, m_State.yAxis))); }

void Painter::Clip(const Rect& rect) { m_State.clip = m_State.clip.Intersect(ToPixels(rect)); }

bool Painter::IsVisible(const Rect& rect) const {
  return m_State.tint.a > 0 && PixelsPerUnit() > 1e-4f && !m_State.clip.Intersect(ToPixels(rect)).IsEmpty();
}

std::uint32_t Painter::BeginTriangles() {
  // Must run before anything is appended, since the batch's start and the returned vertex number
  // are both the current sizes.
  if (m_List.batches.empty() || m_List.batches.back().clip != m_State.clip)
    m_List.batches.push_back({m_State.clip, m_List.indices.size()});
  return static_cast<std::uint32_t>(m_List.vertices.size());
}

void Painter::Triangles(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices) {
  const std::uint32_t first = BeginTriangles();
  m_List.vertices.insert(m_List.vertices.end(), vertices.begin(), vertices.end());
  for (const std::uint32_t index : indices) m_List.indices.push_back(first + index);
}

void Painter::Quad(const Rect& rect, const Rect& uv, Paint paint, DrawList::Vertex pattern) {
  if ((paint.top.a <= 0 && paint.bottom.a <= 0) || !IsVisible(rect)) return;
  const std::uint32_t first = BeginTriangles();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    pattern.position = ToPixel(rect.At(corner));
    pattern.uv = uv.At(corner);
    // The gradient comes from the corners alone; the colours between them are interpolated.
    pattern.color = ((corner.y > 0 ? paint.top : paint.bottom) * m_State.tint).Packed();
    m_List.vertices.push_back(pattern);
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) m_List.indices.push_back(first + corner);
}

void Painter::RoundedBox(const Rect& rect, Paint paint, float radius, float blur, float hollow) {
  if (rect.IsEmpty()) return;
  const Vec2 half = rect.Size() / 2.f;
  // The edge fades over at least one pixel: at 2 pixels per unit that is 0.5 units.
  const float softness = std::max(blur, 1 / PixelsPerUnit());
  // This limit is what makes Round work: a 100 by 40 box gets a radius of 20 at most.
  radius = std::min({radius, half.x, half.y});
  // Half of the fade lies outside the box, so the quad has to be larger by that much.
  const Rect covered = rect.Inset(-softness / 2);
  Quad(covered, covered.Moved(-rect.Centre()), paint,
       {.core = half - radius, .edge = radius, .sharpness = 1 / softness, .hollow = hollow});
}

void Painter::Box(const Rect& rect, Paint paint, float radius) { RoundedBox(rect, paint, radius, 0, Round); }
void Painter::Frame(const Rect& rect, Paint paint, float radius, float width) {
  RoundedBox(rect, paint, radius, 0, width);
}
void Painter::Blur(const Rect& rect, Paint paint, float radius, float blur) {
  RoundedBox(rect, paint, radius, blur, Round);
}
void Painter::Disc(Vec2 centre, float radius, Paint paint) {
  Box(Rect::Around(centre, Vec2(2 * radius)), paint, Round);
}

void Painter::Ellipse(const Rect& rect, Paint paint) {
  const auto scope = Place(rect.Centre(), rect.Size() / 2.f);
  Disc({}, 1, paint);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = to - from;
  const auto scope = Place((from + to) / 2.f, Vec2(1), glm::degrees(std::atan2(along.y, along.x)));
  // Longer by half a width at each end, for the round caps. When both points are the same, this
  // leaves a disc.
  Box(Rect::Around({}, {glm::length(along) + width, width}), color, Round);
}

void Painter::Stroke(const Points& points, float width, Color color, bool isClosed) {
  // An open line stops one segment earlier: 3 points give 2 segments, or 3 when closed. Adding on
  // the left avoids an unsigned underflow when there are no points.
  for (std::size_t i = 0; i + !isClosed < points.size(); ++i)
    Line(points[i], points[(i + 1) % points.size()], width, color);
}

}  // namespace Vorn
