#pragma once
#include "board/level/BoardEnums.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Node.h"

namespace Vorn {
class Label;
}

/// What the board's models have in common.
namespace Vorn::BoardLook {

inline constexpr float FloorHeight = -0.35f;
inline constexpr Color Ivory = Hex(0xFFFDF6), Steel = Hex(0xC9D2EA), Ink = Hex(0x23264D), Brass = Hex(0xFFC531);
inline constexpr Material Ice{Hex(0xA9E0FF, 0.86f), 0.6f, true, true};

// The running level's material for a colour or, outside a level, the configured one.
Material BlockMaterial(Colors color);
Material BarrierMaterial(Colors color);
Material KeyLockMaterial(Colors color);

/// A rounded box standing on y = 0.
Mesh Brick(Vec3 size, float radius = 0.08f);
/// A ring lying flat round the origin.
Mesh Ring(float radius, float thickness);
/// White streaks that make a surface read as ice.
Mesh Glints(float height);
/// A strip on the floor to the right of the path, which fades out from `from` to `to`.
Mesh FloorShadow(const Meshes::Outline& path, float from, float to);

/// A number that floats over its node, such as the layers of ice.
Label& AddIceNumber(Node& parent, Vec3 position);
/// A burst of ice chips from the number's place.
void ChipIce(const Label& number);

}  // namespace Vorn::BoardLook
