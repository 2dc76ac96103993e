#pragma once
#include <functional>
#include <span>
#include <string>

#include "engine/draw/DrawList.h"
#include "engine/text/TextStyle.h"

namespace Vorn {

class Atlas;
class Fonts;

/// A colour, or a gradient from top to bottom.
struct Paint {
  constexpr Paint(Color color) : top(color), bottom(color) {}
  constexpr Paint(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}
  Color top, bottom;
};

/// Draws smooth-edged 2D shapes, in the units of its current space, y up.
class Painter {
 public:
  /// A radius that makes a box's ends fully round.
  static constexpr float Round = 1e5f;
  using Points = std::vector<Vec2>;

  /// Starts in canvas space.
  Painter(DrawList& list, Fonts& fonts, Atlas& atlas);

  void Box(const Rect& rect, Paint paint, float radius = 0);
  /// Only the outer `width` of the box.
  void Frame(const Rect& rect, Paint paint, float radius, float width);
  /// A box whose edge fades over `blur`: a shadow or a glow.
  void Blur(const Rect& rect, Paint paint, float radius, float blur);
  void Disc(Vec2 centre, float radius, Paint paint);
  void Ellipse(const Rect& rect, Paint paint);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  /// A line through the points, with round joins and ends.
  void Stroke(const Points& points, float width, Color color, bool isClosed = false);
  /// Any outline that does not cross itself.
  void Polygon(const Points& points, Paint paint);
  void Polygon(const Points& points, Paint paint, Color edge, float edgeWidth);
  /// Angles run anticlockwise from +x.
  void Pie(Vec2 centre, float radius, float fromDegrees, float toDegrees, Paint paint);
  /// A sunburst that fades away from its centre.
  void Rays(Vec2 centre, float radius, int count, Color color, float turnDegrees = 0);
  void Text(const std::string& text, const Rect& rect, const TextStyle& style);
  void Emoji(const std::string& emoji, Vec2 centre, float size);
  /// For a toolkit that makes its own triangles, with positions in pixels.
  void Triangles(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices);

  static Points Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
  float TextWidth(const std::string& line, float size) const;
  Atlas& GetAtlas() const { return m_Atlas; }

  /// Undoes, when it goes out of scope, the changes of space, tint and clip made since.
  class [[nodiscard]] Scope;
  Scope Save();
  /// Saves, then moves the origin to `origin`, scaled and turned anticlockwise.
  Scope Place(Vec2 origin, Vec2 scale = Vec2(1), float degrees = 0);
  /// Saves, then makes a space `size` large, centred on its origin, that fits inside the rectangle.
  Scope Fit(const Rect& rect, Vec2 size = {100, 100});
  void Transform(const Mat4& local);
  void Tint(Color color) { m_State.tint = m_State.tint * color; }
  /// Each change of clip costs a draw call.
  void Clip(const Rect& rect);
  bool IsVisible(const Rect& rect) const;

 private:
  struct State {
    Vec2 xAxis, yAxis, origin;
    Color tint;
    Rect clip;
  };
  Vec2 ToPixel(Vec2 point) const { return m_State.origin + m_State.xAxis * point.x + m_State.yAxis * point.y; }
  Rect ToPixels(const Rect& rect) const;
  float PixelsPerUnit() const;
  void RoundedBox(const Rect& rect, Paint paint, float radius, float blur, float hollow);
  void Quad(const Rect& rect, const Rect& uv, Paint paint, DrawList::Vertex pattern);
  void Fill(const Points& points, const std::function<Color(Vec2)>& colorAt);
  std::uint32_t BeginTriangles();

  DrawList& m_List;
  Fonts& m_Fonts;
  Atlas& m_Atlas;
  State m_State;
};

class Painter::Scope {
 public:
  Scope(Painter& painter, const State& saved) : m_Painter(painter), m_Saved(saved) {}
  Scope(const Scope&) = delete;
  ~Scope() { m_Painter.m_State = m_Saved; }

 private:
  Painter& m_Painter;
  State m_Saved;
};

/// A picture that paints itself into a rectangle.
using Sprite = std::function<void(Painter&, const Rect&)>;

}  // namespace Vorn
