#include "board/rules/DragPath.h"

#include "core/config/GameConst.h"

namespace Vorn {
namespace {
constexpr float LongestStep = 0.5f, DeadZone = 0.05f;
/// Further off centre than this, a block also touches the next row or column.
constexpr float OffCentre = 0.25f;
}  // namespace

Vec2 DragPath::ProcessMovement(Vec2 from, Vec2 step) const {
  return AdjustPosition(AdjustPosition(from, 1, step.y), 0, step.x);
}

Vec2 DragPath::AdjustPosition(Vec2 from, int axis, float distance) const {
  if (distance == 0) return from;
  Vec2 to = from;
  to[axis] += distance;
  const Cell cell = NearestCell(from);
  to = AdjustPositionIfBlocked(cell, axis, distance, to);
  if (const auto extra = GetExtraGridTile(cell, from, axis)) to = AdjustPositionIfBlocked(*extra, axis, distance, to);
  return to;
}

std::optional<Cell> DragPath::GetExtraGridTile(Cell cell, Vec2 point, int axis) {
  const int across = 1 - axis;
  const float off = point[across] - cell[across];
  if (std::abs(off) <= OffCentre) return std::nullopt;
  cell[across] += off > 0 ? 1 : -1;
  return cell;
}

Vec2 DragPath::AdjustPositionIfBlocked(Cell cell, int axis, float distance, Vec2 to) const {
  Cell step{};
  step[axis] = distance > 0 ? 1 : -1;
  const auto last = IsCrossABlocker(cell, step, static_cast<int>(std::abs(distance)) + 2);
  if (last && (to[axis] - (*last)[axis]) * step[axis] > 0) to[axis] = (*last)[axis];
  return to;
}

std::optional<Cell> DragPath::IsCrossABlocker(Cell start, Cell step, int reach) const {
  for (Cell cell = start; reach-- > 0; cell += step)
    if (!std::ranges::all_of(offsets, [&](Cell offset) { return isFree(cell + step + offset); })) return cell;
  return std::nullopt;
}

Vec3 FollowStep(Vec3 toPointer, float frameSeconds) {
  // A slow frame must not carry the block past the pointer.
  const Vec3 step = toPointer * std::min(GameConst::DragObjectSpeed * frameSeconds, 1.f);
  const float length = glm::length(step);
  return length < DeadZone ? Vec3(0) : step * std::min(LongestStep / length, 1.f);
}

}  // namespace Vorn
