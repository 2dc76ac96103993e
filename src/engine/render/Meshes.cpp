/*
 * Builds meshes from 2D outlines and profiles. Most shapes come down to Loft, which sets a copy of
 * the profile at each station of a path and joins neighbouring rings with triangles: Sweep gives
 * it a path with mitred directions, Lathe a single point with directions all round. Flat fills an
 * outline and serves as the lid of a Slab and the middle of a SoftShadow. Winding is left to
 * Mesh::AddTriangle, which goes by the normals.
 */
#include "engine/render/Meshes.h"

#include "engine/draw/Triangulate.h"

namespace Vorn::Meshes {
namespace {
Vec3 OnGround(Vec2 point, float height) { return {point.x, height, point.y}; }

/// The miter at a point of a path; an open path's ends use their only edge.
Vec2 MiterAt(const Outline& path, std::size_t i, bool isClosed) {
  const std::size_t last = path.size() - 1;
  // Mirrors the neighbour through the end point, so both edges run the same way: for a path from
  // (0, 0) to (2, 0), the point before the start is (-2, 0). An open path therefore needs two
  // points.
  const Vec2 previous = i > 0 ? path[i - 1] : isClosed ? path[last] : 2.f * path[0] - path[1];
  const Vec2 next = i < last ? path[i + 1] : isClosed ? path[0] : 2.f * path[last] - path[last - 1];
  return Miter(previous, path[i], next);
}

/// Places the profile at each station, and joins the rings.
Mesh Loft(const Outline& stations, const Outline& outwards, const Outline& profile, bool isClosed) {
  Mesh mesh;
  const std::uint32_t ring = profile.size(), count = stations.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    for (std::uint32_t j = 0; j < ring; ++j) {
      const Vec2 normal = MiterAt(profile, j, false);
      mesh.vertices.push_back({OnGround(stations[i] + outwards[i] * profile[j].x, profile[j].y),
                               glm::normalize(OnGround(glm::normalize(outwards[i]) * normal.x, normal.y + 1e-6f))});
    }
  }
  // A closed path also joins its last ring to the first: 4 stations give 4 spans closed, but 3
  // open.
  for (std::uint32_t i = 0; i + !isClosed < count; ++i) {
    for (std::uint32_t j = 0; j + 1 < ring; ++j) {
      const std::uint32_t here = i * ring + j, there = (i + 1) % count * ring + j;
      // Where profile points coincide or meet on the axis, these triangles have no area and
      // AddTriangle drops them.
      mesh.AddTriangle(here, here + 1, there + 1);
      mesh.AddTriangle(here, there + 1, there);
    }
  }
  return mesh;
}
}  // namespace

Outline Circle(float radius, int segments) {
  Outline outline;
  for (int i = 0; i < segments; ++i) outline.push_back(Polar(360.f * i / segments, radius));
  return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments) {
  const Vec2 half = size / 2.f;
  return RoundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, radius, cornerSegments);
}

Outline RoundCorners(const Outline& outline, float radius, int cornerSegments) {
  Outline rounded;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const Vec2 back = outline[(i + outline.size() - 1) % outline.size()] - corner,
               on = outline[(i + 1) % outline.size()] - corner;
    // Each corner takes just under half of either edge, so the arcs of neighbours never cross: on
    // an edge 1 long, two corners use 0.499 each.
    const float reach = std::min({radius, glm::length(back) * 0.499f, glm::length(on) * 0.499f});
    if (reach <= 0 || std::abs(Cross(back, on)) < 1e-6f) {
      rounded.push_back(corner);
      continue;
    }
    for (int step = 0; step <= cornerSegments; ++step) {
      // Goes from `reach` along the edge behind to `reach` along the edge ahead. Halfway, at 45
      // degrees, the point lies 0.293 of the reach along both.
      const Vec2 arc = 1.f - Polar(90.f * step / cornerSegments);
      rounded.push_back(corner + (glm::normalize(back) * arc.y + glm::normalize(on) * arc.x) * reach);
    }
  }
  return rounded;
}

Outline Offset(const Outline& outline, float distance) {
  Outline moved;
  for (std::size_t i = 0; i < outline.size(); ++i) moved.push_back(outline[i] + MiterAt(outline, i, true) * distance);
  return moved;
}

Mesh Flat(const Outline& outline, float height) {
  Mesh mesh;
  for (const Vec2 point : outline) mesh.vertices.push_back({OnGround(point, height), {0, 1, 0}});
  const auto triangles = Triangulate(outline);
  for (std::size_t i = 0; i < triangles.size(); i += 3)
    mesh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
  return mesh;
}

Mesh Sweep(const Outline& path, const Outline& profile, bool isClosed) {
  Outline outwards;
  for (std::size_t i = 0; i < path.size(); ++i) outwards.push_back(MiterAt(path, i, isClosed));
  return Loft(path, outwards, profile, isClosed);
}

// The stations all lie at the origin and the directions have length 1, so a profile's x becomes
// the radius.
Mesh Lathe(const Outline& profile, int segments) { return Loft(Outline(segments), Circle(1, segments), profile, true); }

Mesh Slab(const Outline& outline, float height, float bevel) {
  // For height 1 and bevel 0.2 the wall rises to 0.8, then bends through (-0.06, 0.94) to (-0.2,
  // 1), where the lid, drawn in by the same 0.2, meets it.
  const Outline profile{{0, 0}, {0, height - bevel}, {-0.3f * bevel, height - 0.3f * bevel}, {-bevel, height}};
  return Sweep(outline, profile).Add(Flat(Offset(outline, -bevel), height));
}

Mesh Cylinder(float radius, float height, int segments) {
  return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {radius, height}, {radius, height}, {0, height}}, segments);
}

Mesh Sphere(float radius, int segments) {
  Outline profile;
  for (int i = 0, rings = segments / 2; i <= rings; ++i) profile.push_back(Polar(180.f * i / rings - 90, radius));
  return Lathe(profile, segments);
}

Mesh SoftShadow(const Outline& outline, float blur) {
  Mesh mesh = Sweep(outline, {{blur, 0}, {blur * 0.45f, 0}, {0, 0}});
  constexpr float Alphas[] = {0, 0.35f, 1};
  // Loft stores each station's three profile points together, so the remainder tells which one a
  // vertex is. Alphas must have as many entries as the profile has points.
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].color.a = Alphas[i % 3];
  return mesh.Add(Flat(outline));
}

}  // namespace Vorn::Meshes
