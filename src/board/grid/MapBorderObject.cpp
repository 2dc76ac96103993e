/*
 * Builds the rim round one cell from three shared meshes, for runs of one, two or three open
 * sides. SetupBorder finds where each run starts, picks the mesh for its length and turns it into
 * place.
 */
#include "board/grid/MapBorderObject.h"

#include "board/look/BoardLook.h"
#include "core/config/GameConfig.h"

namespace Vorn {
namespace {
constexpr Direction Anticlockwise[] = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

struct RimPiece {
  SharedMesh rim, shadow;
};

/// Along that many sides of a cell, anticlockwise from its right side: a straight, a corner or a dead end.
RimPiece MakePiece(int sideCount) {
  constexpr float CornerRadius = 0.06f;
  Meshes::Outline path{{0.5f, -0.5f}};
  for (int side = 1; side < sideCount; ++side) {
    // For side 1 the centre is at 45 degrees, (0.44, 0.44), and the arc runs from 0 to 90 degrees
    // in steps of 18.
    const Vec2 centre = Polar(90.f * side - 45, (0.5f - CornerRadius) * std::sqrt(2.f));
    for (int step = 0; step <= 5; ++step) path.push_back(centre + Polar(90.f * (side - 1) + 18.f * step, CornerRadius));
  }
  path.push_back(Polar(90.f * sideCount - 45, std::sqrt(0.5f)));
  const Meshes::Outline profile{{0.38f, BoardLook::FloorHeight},
                                {0.38f, 0.1f},
                                {0.35f, 0.2f},
                                {0.27f, 0.25f},
                                {0.11f, 0.25f},
                                {0.03f, 0.2f},
                                {0, 0.1f},
                                {0, -0.05f}};
  return {Share(Meshes::Sweep(path, profile, false)), Share(BoardLook::FloorShadow(path, 0.3f, 0.8f))};
}
}  // namespace

void MapBorderObject::SetupBorder(const std::vector<Direction>& sides) {
  static const RimPiece pieces[] = {MakePiece(1), MakePiece(2), MakePiece(3)};
  const auto isOpen = [&](int side) { return std::ranges::count(sides, Anticlockwise[side % 4]) > 0; };
  for (int first = 0; first < 4; ++first) {
    // A run starts at an open side whose previous side is closed; first + 3 is that side, modulo
    // 4. The closed side also ends the count at 3 or less, within pieces. Up and Left alone give
    // first 1, count 2 and a turn of -90 degrees.
    if (!isOpen(first) || isOpen(first + 3)) continue;
    int count = 1;
    while (isOpen(first + count)) ++count;
    Node& piece = AddMesh(*this, "Rim", pieces[count - 1].rim, Config().gameplayConfig.GetTxtMaterial());
    piece.rotation = Euler(0, -90.f * first, 0);
    AddMesh(piece, "Shadow", pieces[count - 1].shadow, Material::Shadow(0.4f));
  }
}

}  // namespace Vorn
