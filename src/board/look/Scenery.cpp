/*
 * Builds the floor and scatters props round a board. Build must run first, since Decorate uses the
 * ground and the props node that it creates. Decorate can run again for another board: it moves
 * the floor, clears the old props and places new ones by trial, keeping a list of occupied
 * circles. The meshes are static and shared, so repeated calls add nodes but no geometry.
 */
#include "board/look/Scenery.h"

#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "engine/Screen.h"

namespace Vorn {
namespace {
using namespace BoardLook;

/// Diamonds in two shades, darker towards the viewer.
Mesh FloorMesh() {
  // Half a diamond's diagonal, and also the distance between rows. Odd rows shift sideways by the
  // same amount, which makes the diamonds interlock without gaps. `row & 1` is 1 for negative odd
  // rows too, where `row % 2` would give -1.
  constexpr float Half = 1.1f;
  const Mesh diamond = Meshes::Flat({{Half, 0}, {0, Half}, {-Half, 0}, {0, -Half}});
  Mesh mesh;
  for (int row = -22; row <= 22; ++row)
    for (int column = -5; column <= 5; ++column)
      mesh.Add(diamond.Shaded(row & 1 ? 0.965f : 1), Vec3(2 * column + (row & 1), 0, row) * Half);
  // The tint depends on depth alone: none from z = 9.9 away, 45 percent at z = 0 and full from z =
  // -12.1 towards the viewer.
  for (Mesh::Vertex& vertex : mesh.vertices)
    vertex.color = vertex.color * White.Mix(Hex(0xCFCAF0), Clamp01(0.45f - vertex.position.z / 22));
  return mesh;
}

// Twelve panels of 30 degrees in alternating colours; the number must stay even, or two striped or
// two ivory panels would meet. Panels don't share vertices, which keeps the colour change sharp.
Mesh ParasolMesh(Color stripe) {
  constexpr int Panels = 12;
  Mesh mesh;
  for (int panel = 0; panel < Panels; ++panel) {
    Mesh cloth;
    for (const Vec2 ring : {Vec2(0, 0.5f), Vec2(0.4f, 0.44f), Vec2(0.75f, 0.27f), Vec2(1, 0)}) {
      for (const float share : {0.f, 0.5f, 1.f}) {
        const Vec2 at = Polar(360.f * (panel + share) / Panels, ring.x);
        cloth.vertices.push_back({{at.x, ring.y, at.y}, glm::normalize(Vec3(at.x * 0.7f, 1, at.y * 0.7f))});
      }
    }
    // Vertices lie in four rings of three, so these are the lower corners of the six quads. 2 and
    // 5 are left out because they end a ring, and a quad from there would join the wrong points.
    // At the tip the first ring is a single point, so one triangle of each quad there has no area.
    for (const std::uint32_t i : {0, 1, 3, 4, 6, 7}) {
      cloth.AddTriangle(i, i + 1, i + 4);
      cloth.AddTriangle(i, i + 4, i + 3);
    }
    mesh.Add(cloth.Painted(panel % 2 ? stripe : Ivory), {0, 0.4f, 0});
  }
  return mesh.Add(Meshes::Sphere(0.08f, 8).Painted(Brass), {0, 0.94f, 0});
}

Mesh SliceMesh(Color peel, bool hasLeaf) {
  constexpr int Segments = 9;
  // Pith and flesh lie 0.01 and 0.02 above this, so that the flat layers don't fight over depth.
  constexpr float Top = 0.24f;
  Mesh mesh = Meshes::Slab(Meshes::Circle(1, 24), Top, 0.06f).Painted(peel);
  mesh.Add(Meshes::Flat(Meshes::Circle(0.87f, 24), Top + 0.01f).Painted(Ivory));
  const Mesh flesh =
      Meshes::Flat({{0.13f, 0}, Polar(-16, 0.76f), Polar(-7, 0.8f), Polar(7, 0.8f), Polar(16, 0.76f)}, Top + 0.02f)
          .Painted(peel.Lighter(0.2f));
  // The wedges come every 40 degrees but are 32 wide, and the pith shows in the gaps of 8.
  for (int i = 0; i < Segments; ++i) mesh.Add(flesh, {}, Euler(0, 360.f * i / Segments, 0));
  if (hasLeaf)
    mesh.Add(Meshes::Flat({{0.8f, 0}, {1.1f, -0.3f}, {1.5f, -0.28f}, {1.95f, 0}, {1.5f, 0.28f}, {1.1f, 0.3f}}, 0.1f)
                 .Painted(Hex(0x4FC23A)));
  return mesh;
}

struct Prop {
  SharedMesh mesh;
  float size, room;  ///< its radius, and that of the floor it needs
  float shadowOffset;
};

/// The largest first, while there is room for them.
const std::vector<Prop>& Props() {
  static const std::vector<Prop> props{{Share(ParasolMesh(Hex(0xFF6B7D))), 1.45f, 1.9f, 0.25f},
                                       {Share(ParasolMesh(Hex(0x35B1FF))), 1.55f, 2, 0.25f},
                                       {Share(SliceMesh(Hex(0xFF9A1F), true)), 0.7f, 1.3f, 0.08f},
                                       {Share(SliceMesh(Hex(0xFFDA2E), true)), 0.6f, 1.15f, 0.08f},
                                       {Share(SliceMesh(Hex(0xFF6F6B), false)), 0.52f, 0.8f, 0.08f},
                                       {Share(SliceMesh(Hex(0x6FD63A), false)), 0.48f, 0.75f, 0.08f}};
  return props;
}
}  // namespace

void Scenery::Build() {
  // One mesh serves all instances, built when the first of them is.
  static const SharedMesh floor = Share(FloorMesh());
  ground = &AddMesh(*this, "Ground", floor);
  m_Props = &GetNode().AddChild("Props");
}

void Scenery::Decorate(const GridManager& board, const Camera& camera) {
  static const SharedMesh shadow = Share(Meshes::SoftShadow(Meshes::Circle(0.9f, 20), 0.3f));
  constexpr int Tries = 80;
  ground->GetNode().position = board.GetCenterPosition() + Vec3(0, FloorHeight, 0);
  m_Props->DestroyChildren();

  // Centres and radii of the floor that is already in use: door pieces, board cells and, as they
  // are placed, the props.
  std::vector<std::pair<Vec3, float>> taken;
  for (const DoorObject* door : board.Doors())
    for (const LineObject* piece : door->LineObjects()) taken.emplace_back(piece->GetNode().WorldPosition(), 0.6f);
  for (int row = 0; row < board.rows; ++row)
    for (int column = 0; column < board.columns; ++column)
      taken.emplace_back(board.CalculatePosition({row, column}), 1.2f);

  // Seeding from the level's data repeats the same draws for the same level. Inserting, removing
  // or reordering a draw changes the layout of all levels.
  Random random(board.RealLevelData);
  for (const Prop& prop : Props()) {
    for (int attempt = 0; attempt < Tries; ++attempt) {
      // Parasols keep to the sides; nothing goes behind the bar at the top or the helpers at the bottom.
      const float side = prop.size > 1 ? random.Range(0.38f, 0.48f) : random.Range(0.f, 0.42f);
      // Fractions of the screen. Parasols land between 0.02 and 0.12 of the width or between 0.88
      // and 0.98. Braces evaluate from left to right, which fixes the order of the two draws; a
      // call with parentheses would not.
      const Vec2 share{0.5f + (random.Range(0, 2) ? side : -side), random.Range(0.17f, 0.78f)};
      // value() needs a hit, so the camera must look down enough for rays through this band of the
      // screen to reach the floor.
      const Vec3 at = camera.RayThrough(share * Vec2(Screen::Size())).AtHeight(FloorHeight).value();
      // The first parasol, which needs 1.9, must stay 3.1 from a cell's centre, as cells count for
      // 1.2. A prop for which all tries fail is left out, and the next one still gets its turn.
      if (std::ranges::any_of(
              taken, [&](const auto& other) { return glm::distance(other.first, at) < other.second + prop.room; }))
        continue;
      // The extra 0.6 spreads the props: after the first parasol, one that needs 2 must be 4.5
      // away.
      taken.emplace_back(at, prop.room + 0.6f);
      Node& model = AddMesh(*m_Props, "Prop", prop.mesh, {White, 0.15f}, at);
      model.rotation = Euler(0, random.Range(0.f, 360.f), 0);
      Node& shade = AddMesh(*m_Props, "Shadow", shadow, Material::Shadow(0.25f),
                            at + Vec3(prop.shadowOffset, 0.02f, -prop.shadowOffset));
      // The shadow mesh is made for a prop of radius 1, so both take the same scale.
      model.scale = shade.scale = Vec3(prop.size);
      break;
    }
  }
}

}  // namespace Vorn
