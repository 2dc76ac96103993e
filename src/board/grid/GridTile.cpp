/*
 * Gives a board cell its tile face, its chequer shade and, where asked, a border.
 */
#include "board/grid/GridTile.h"

#include "board/grid/MapBorderObject.h"
#include "core/config/GameConfig.h"
#include "engine/render/Meshes.h"

namespace Vorn {
namespace {
constexpr Color Shades[] = {Hex(0x3B4270), Hex(0x434B7E)}, Grout = Hex(0x272B55);

Mesh TileMesh() {
  constexpr float Depth = 0.05f;
  return Mesh()
      .Add(Meshes::Slab(Meshes::RoundedRectangle(Vec2(0.956f), 0.11f, 2), Depth, 0.025f), {0, -Depth, 0})
      .Add(Meshes::Flat(Meshes::RoundedRectangle(Vec2(1), 0), -Depth).Painted(Grout));
}
}  // namespace

void GridTile::Build() {
  static const SharedMesh mesh = Share(TileMesh());
  m_Face = &AddMesh(*this, "Face", mesh, {Shades[0], 0.05f});
}

void GridTile::SetGridPos(Cell cell) {
  gridPos = cell;
  // Side neighbours differ by 1 in row + column, so they never share a shade: cell (2, 3) sums to
  // 5, which is odd, and takes Shades[1]. Before Build there is no face to colour.
  if (m_Face) m_Face->material.Edit()->color = Shades[(cell.x + cell.y) & 1];
}

Node& GridTile::CreateBorder(const std::vector<Direction>& sides) {
  Node& border = Config().gamePrefabs.borderPrefab.Instantiate(*this);
  border.Get<MapBorderObject>()->SetupBorder(sides);
  return border;
}

}  // namespace Vorn
