/*
 * Builds the meshes of a block for one shape and keeps them for later requests. For makes a Set on
 * first use through Make: Trace gives the outline that walls, frame, ice and shadow follow,
 * DeckMesh covers the top, and Divide sorts finished triangles into two colour halves. SlotCentre
 * serves the mesh code and outside callers alike, so sockets and what is put in them line up. All
 * of it is in the unturned shape's space, with rows running towards -z.
 */
#include "board/look/TrayMeshes.h"

#include <map>

#include "board/level/Shapes.h"
#include "board/look/BoardLook.h"

namespace Vorn::TrayMeshes {
namespace {
using Meshes::Outline;

/// Clockwise from the near left, which puts each colour of a split cell next to the cells of that colour.
constexpr Vec2 SlotCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// Distances in cells: inset from the cell's edge, and slotOffset from its centre along both axes.
struct Style {
  float inset, slotOffset, socketRadius, socketDepth;
};
// The inner tray is smaller all round, with slots closer together and shallower. Both share one
// deck height, 0.34.
constexpr Style Outer{0.03f, 0.22f, 0.17f, 0.15f}, Inner{0.13f, 0.175f, 0.135f, 0.085f};
constexpr float Deck = Height - 0.02f;

// Ground and Lifted switch between the world and the flat plane of the outlines, where y stands
// for the world's z.
Vec2 Ground(Vec3 point) { return {point.x, point.z}; }
Vec3 Lifted(Vec2 point, float height) { return {point.x, height, point.y}; }
bool Has(const std::vector<Cell>& cells, Cell cell) { return std::ranges::count(cells, cell) > 0; }

/// Round the cells, with a point every half cell so that colours can change there.
Outline Trace(ShapeTypes shape, float inset) {
  const auto cells = ShapeOffsets(shape);
  std::vector<std::pair<Vec2, Vec2>> edges;
  for (const Cell cell : cells) {
    for (const Cell side : {Cell(0, 1), Cell(-1, 0), Cell(0, -1), Cell(1, 0)}) {
      if (Has(cells, cell + side)) continue;
      // `along` is `out` turned a quarter to the left, so the edges run counterclockwise seen from
      // above. Later steps rely on this: with that winding a negative offset points into the
      // shape.
      const Vec2 out = Ground(CellCentre(side)) / 2.f, along(-out.y, out.x), middle = Ground(CellCentre(cell)) + out;
      edges.emplace_back(middle - along, middle + along);
    }
  }
  Outline corners;
  // Follows the border by matching the end of one edge with the start of another. Exact comparison
  // works because the coordinates are multiples of a half. The search has no branch for failure
  // and the loop ends by count, so a shape must have one closed border: no hole, and no cells that
  // touch by a corner alone. A single cell gives 4 edges and 8 points.
  for (auto edge = edges.front(); corners.size() < 2 * edges.size();) {
    corners.insert(corners.end(), {edge.first, (edge.first + edge.second) / 2.f});
    edge = *std::ranges::find(edges, edge.second, &std::pair<Vec2, Vec2>::first);
  }
  corners = Meshes::Offset(corners, -inset);

  Outline rounded;
  for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
    const Vec2 back = glm::normalize(corners[(i + count - 1) % count] - corners[i]),
               on = glm::normalize(corners[(i + 1) % count] - corners[i]);
    // On a straight run `back` and `on` are opposite and this is 0, so the half-cell point is
    // kept. At a right angle it is 1 or -1, and the sign tells outer corners from inner ones.
    const float turn = Cross(on, back);
    if (std::abs(turn) < 0.5f) {
      rounded.push_back(corners[i]);
      continue;
    }
    // Replaces the corner by five points of an arc, which starts on the edge behind (step 0 gives
    // arc (0, 1)) and ends on the edge ahead (step 4 gives (1, 0)). The radius, 0.2 or 0.04, must
    // stay below the distance to the half-cell points, or the outline would fold back.
    for (int step = 0; step <= 4; ++step) {
      const Vec2 arc = 1.f - Polar(22.5f * step);
      rounded.push_back(corners[i] + (back * arc.y + on * arc.x) * (turn > 0 ? 0.2f : 0.04f));
    }
  }
  return rounded;
}

/// The point itself when it lies inside the outline, and otherwise the nearest one on it.
Vec2 KeepInside(const Outline& outline, Vec2 point) {
  Vec2 nearest = outline.front();
  bool isInside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()], edge = to - from;
    // The nearest point of this edge: the clamp keeps the projection between its ends.
    // Neighbouring outline points must differ, as the edge's squared length is the divisor.
    const Vec2 onEdge = from + edge * Clamp01(glm::dot(point - from, edge) / glm::dot(edge, edge));
    if (glm::distance(onEdge, point) < glm::distance(nearest, point)) nearest = onEdge;
    // Counts the edges that a ray to the right crosses; an odd number means inside, for concave
    // shapes too. Level edges fail the first test, so the division by edge.y never meets zero.
    if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
      isInside = !isInside;
  }
  return isInside ? point : nearest;
}

/// The top, a quarter of a cell at a time, each with a round hole for its slot.
Mesh DeckMesh(ShapeTypes shape, const Outline& edge, float slotOffset, float holeRadius, float height) {
  constexpr std::uint32_t Segments = 16;
  Mesh mesh;
  for (const Cell cell : ShapeOffsets(shape)) {
    for (const Vec2 corner : SlotCorners) {
      const Vec2 quarter = Ground(CellCentre(cell)) + corner * 0.25f,
                 hole = Ground(CellCentre(cell)) + corner * slotOffset;
      // Indices count from here because the mesh already holds earlier quarters. Each direction
      // adds two vertices, first on the hole and then on the rim.
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      for (const Vec2 way : Meshes::Circle(1, Segments)) {
        // Stretches the direction until it meets the border of a square 0.5 wide: (0.71, 0.71)
        // becomes (0.25, 0.25), its corner. KeepInside then pulls points beyond the outline back
        // onto it, which rounds the deck at the shape's corners.
        const Vec2 onSquare = quarter + way * (0.25f / std::max(std::abs(way.x), std::abs(way.y)));
        mesh.vertices.push_back({Lifted(hole + way * holeRadius, height), {0, 1, 0}});
        mesh.vertices.push_back({Lifted(KeepInside(edge, onSquare), height), {0, 1, 0}});
      }
      for (std::uint32_t i = 0; i < Segments; ++i) {
        // The remainder joins the last segment to the first.
        const std::uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % Segments);
        mesh.AddTriangle(here, here + 1, next + 1);
        mesh.AddTriangle(here, next + 1, next);
      }
    }
  }
  return mesh;
}

int SlotCount(ShapeTypes shape) { return static_cast<int>(ShapeOffsets(shape).size()) * SlotsPerCell; }

Mesh TrayMesh(ShapeTypes shape, bool isInner) {
  const Style& style = isInner ? Inner : Outer;
  const Outline outline = Trace(shape, style.inset);
  // The wall rises to the rim at 0.36 and comes down inside to 0.005 below the deck. The deck
  // reaches out to 0.03 from the outline, under the rim, so no gap shows between them.
  Mesh mesh =
      Meshes::Sweep(outline, {{0, 0}, {0, 0.29f}, {-0.015f, 0.345f}, {-0.04f, Height}, {-0.075f, Deck - 0.005f}});
  mesh.Add(DeckMesh(shape, Meshes::Offset(outline, -0.03f), style.slotOffset, style.socketRadius, Deck));
  const float floor = Deck - style.socketDepth, floorRadius = style.socketRadius * 0.8f;
  // Modelled at its final height round the origin, so that SlotCentre, whose y is 0, can place it.
  // For the outer tray it narrows from 0.17 at 0.34 to 0.136 at 0.19.
  const Mesh socket = Meshes::Lathe({{style.socketRadius, Deck}, {floorRadius, floor}})
                          .Shaded(0.72f)
                          .Add(Meshes::Flat(Meshes::Circle(floorRadius), floor).Shaded(0.6f));
  for (int slot = 0; slot < SlotCount(shape); ++slot) mesh.Add(socket, SlotCentre(shape, slot, isInner));
  return mesh;
}

/// Each triangle goes with the colour of the nearest slot.
TwoTone Divide(ShapeTypes shape, const Mesh& mesh) {
  // Red and blue just mark the first and second half; the real colours come from the materials.
  const auto colors = SlotColors(shape, {Colors::Red, Colors::Blue}, false);
  std::vector<Vec2> slots;
  for (int slot = 0; slot < SlotCount(shape); ++slot) slots.push_back(Ground(SlotCentre(shape, slot, false)));
  // Both halves keep the full vertex list and differ in their indices, so the triangles can be
  // copied without renumbering.
  Mesh halves[] = {{mesh.vertices}, {mesh.vertices}};
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    const Vec2 centre = Ground(mesh.vertices[corner[0]].position + mesh.vertices[corner[1]].position +
                               mesh.vertices[corner[2]].position) /
                        3.f;
    // The slots are stored by id, so the position found is also the index into `colors`. On a tie
    // the lower id wins.
    const auto nearest = std::ranges::min_element(slots, {}, [&](Vec2 slot) { return glm::distance(slot, centre); });
    auto& indices = halves[colors[nearest - slots.begin()] == Colors::Blue].indices;
    indices.insert(indices.end(), corner, corner + 3);
  }
  return {Share(mesh), {Share(halves[0]), Share(halves[1])}};
}

/// A roller shutter: a closed top with slats across it.
Mesh LidMesh(ShapeTypes shape) {
  constexpr float Top = 0.41f;
  // A hole of radius 0 closes the deck: the inner vertices of a quarter fall together in its
  // middle, at an offset of 0.25.
  Mesh mesh = DeckMesh(shape, Trace(shape, 0.07f), 0.25f, 0, Top).Shaded(0.7f);
  const auto cells = ShapeOffsets(shape);
  for (const Cell cell : cells) {
    // Each slat is made of two halves that meet at the cell's centre, which lets Divide colour
    // them apart. Towards a neighbour a half is 0.5 long and joins the next cell's slat; at the
    // border it stops at 0.41, inside the frame.
    for (const int side : {-1, 1}) {
      const float length = Has(cells, cell + Cell(0, side)) ? 0.5f : 0.41f;
      for (const float z : {-0.33f, -0.11f, 0.11f, 0.33f})
        mesh.Add(Meshes::Sweep({{0, 0}, {side * length, 0}},
                               {{0.095f, 0}, {0.05f, 0.04f}, {-0.05f, 0.04f}, {-0.095f, 0}}, false),
                 CellCentre(cell) + Vec3(0, Top, z));
    }
  }
  return mesh;
}

Mesh LidFrame(ShapeTypes shape) {
  const Outline outline = Trace(shape, 0.015f);
  Mesh mesh = Meshes::Sweep(outline, {{0, 0.26f}, {0, 0.42f}, {-0.02f, 0.45f}, {-0.07f, 0.45f}, {-0.085f, Deck}});
  const auto cells = ShapeOffsets(shape);
  for (const Cell cell : cells)
    if (!Has(cells, cell + Cell(-1, 0)))
      mesh.Add(BoardLook::Brick({0.62f, 0.14f, 0.17f}), CellCentre(cell) + Vec3(0, 0.38f, 0.42f));
  return mesh;
}

Mesh StoneMesh(ShapeTypes shape) {
  struct Rock {
    Vec2 at;
    Vec3 size;
    float shade;
  };
  // Two rows with joints at different places: the far row meets near x = 0.11, the near one near
  // -0.09. All four stay within 0.47 of the centre, so rocks of adjacent cells don't overlap.
  constexpr Rock Rocks[] = {{{-0.18f, 0.23f}, {0.56f, 0.4f, 0.45f}, 1.1f},
                            {{0.29f, 0.23f}, {0.35f, 0.33f, 0.45f}, 0.92f},
                            {{-0.28f, -0.23f}, {0.37f, 0.31f, 0.45f}, 0.88f},
                            {{0.19f, -0.23f}, {0.54f, 0.38f, 0.45f}, 1.04f}};
  Mesh mesh;
  for (const Cell cell : ShapeOffsets(shape))
    for (const Rock& rock : Rocks)
      mesh.Add(BoardLook::Brick(rock.size, 0.13f).Shaded(rock.shade), CellCentre(cell) + Lifted(rock.at, 0));
  return mesh;
}

Mesh IceMesh(ShapeTypes shape) {
  // Higher than the lid frame, which ends at 0.45, so the ice covers a closed block as well.
  constexpr float Top = 0.52f;
  Mesh mesh = Meshes::Slab(Trace(shape, 0.005f), Top, 0.08f);
  for (const Cell cell : ShapeOffsets(shape)) mesh.Add(BoardLook::Glints(Top + 0.01f), CellCentre(cell));
  return mesh;
}

/// The middle of a bar or square; otherwise the cell where the arms meet.
Vec3 CentreOf(const std::vector<Cell>& cells) {
  // Counts the axes, 0 to 2, on which a cell has a neighbour, not the neighbours themselves.
  const auto neighbours = [&](Cell cell) {
    const bool across = Has(cells, cell + Cell(0, 1)) || Has(cells, cell - Cell(0, 1)),
               along = Has(cells, cell + Cell(1, 0)) || Has(cells, cell - Cell(1, 0));
    return across + along;
  };
  // In a bar all cells score 1 and their mean is its middle; in a square all score 2. In an L, a T
  // or a cross a single cell scores 2 and becomes the centre. A lone cell scores 0 and is its own
  // centre. The count below is at least 1, as some cell has the maximum.
  const int most = neighbours(std::ranges::max(cells, {}, neighbours));
  Vec3 sum{};
  for (const Cell cell : cells)
    if (neighbours(cell) == most) sum += CellCentre(cell);
  return sum / static_cast<float>(std::ranges::count(cells, most, neighbours));
}

/// Two-headed, through the centre and as long as the shape is there.
Mesh ArrowMesh(const std::vector<Cell>& cells, Vec3 centre, bool isVertical) {
  // The arrow is drawn along its own x axis and turned at the end, so the cells are first brought
  // into that frame.
  const Quat turn = Euler(0, isVertical ? -90 : 0, 0);
  float from = 0, to = 0;
  for (const Cell cell : cells) {
    const Vec3 local = glm::inverse(turn) * (CellCentre(cell) - centre);
    // Skips cells off the arrow's line. The limit lies between 0.5, the distance of a square's
    // cells from its centre, and 1, that of the next row.
    if (std::abs(local.z) > 0.6f) continue;
    from = std::min(from, local.x);
    to = std::max(to, local.x);
  }
  // The tips go 0.38 beyond the outermost cell centres. A bar of three gets an arrow from -1.38 to
  // 1.38 along its length, but across it just -0.38 to 0.38, which still holds two heads of 0.27.
  from -= 0.38f;
  to += 0.38f;
  constexpr float Head = 0.27f, Barb = 0.21f, Shaft = 0.06f;
  const Outline outline{
      {from, 0}, {from + Head, -Barb}, {from + Head, -Shaft}, {to - Head, -Shaft},  {to - Head, -Barb},
      {to, 0},   {to - Head, Barb},    {to - Head, Shaft},    {from + Head, Shaft}, {from + Head, Barb}};
  // A dark copy, wider by 0.04 and 0.01 lower, forms the arrow's border.
  const Mesh flat =
      Meshes::Flat(Meshes::Offset(outline, 0.04f), 0.6f).Painted(Hex(0x4A2410)).Add(Meshes::Flat(outline, 0.61f));
  return Mesh().Add(flat, centre, turn);
}

// Just tray and lid are divided, as these are the parts that can show two colours.
Set Make(ShapeTypes shape) {
  const auto cells = ShapeOffsets(shape);
  const Vec3 centre = CentreOf(cells);
  return {.tray = Divide(shape, TrayMesh(shape, false)),
          .lid = Divide(shape, LidMesh(shape)),
          .innerTray = Share(TrayMesh(shape, true)),
          .lidFrame = Share(LidFrame(shape)),
          .shadow = Share(Meshes::SoftShadow(Trace(shape, 0.06f), 0.14f)),
          .stone = Share(StoneMesh(shape)),
          .ice = Share(IceMesh(shape)),
          .horizontalArrow = Share(ArrowMesh(cells, centre, false)),
          .verticalArrow = Share(ArrowMesh(cells, centre, true)),
          .centre = centre};
}
}  // namespace

const Set& For(ShapeTypes shape) {
  // A map doesn't move its elements when it grows, so a returned reference stays valid while other
  // shapes are added.
  static std::map<ShapeTypes, Set> made;
  if (!made.contains(shape)) made.emplace(shape, Make(shape));
  return made.at(shape);
}

Vec3 SlotCentre(ShapeTypes shape, int slotId, bool isInner) {
  // Slot 5 of a bar of two is corner 1 of cell 1: (1, 0, 0) plus (-0.22, 0, 0.22). The id must not
  // be negative, and one past the last slot makes at() throw.
  return CellCentre(ShapeOffsets(shape).at(slotId / SlotsPerCell)) +
         Lifted(SlotCorners[slotId % SlotsPerCell] * (isInner ? Inner : Outer).slotOffset, 0);
}

}  // namespace Vorn::TrayMeshes
