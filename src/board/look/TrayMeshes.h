#pragma once
#include <array>

#include "board/level/BoardEnums.h"
#include "engine/render/Meshes.h"

/// The models of a block, unturned, with the anchor cell at the origin.
namespace Vorn::TrayMeshes {

inline constexpr float Height = 0.36f;

/// A mesh that takes one colour whole, or two by halves.
struct TwoTone {
  SharedMesh whole;
  std::array<SharedMesh, 2> halves;
};

struct Set {
  TwoTone tray, lid;
  SharedMesh innerTray, lidFrame, shadow, stone, ice;
  SharedMesh horizontalArrow, verticalArrow;
  Vec3 centre;  ///< where numbers, keys and bombs go
};
const Set& For(ShapeTypes shape);

inline Vec3 CellCentre(Cell offset) { return {offset.y, 0, -offset.x}; }
Vec3 SlotCentre(ShapeTypes shape, int slotId, bool isInner);

}  // namespace Vorn::TrayMeshes
