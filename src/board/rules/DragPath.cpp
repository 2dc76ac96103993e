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
  const int across = 1 - axis;
  Cell step{};
  step[axis] = distance > 0 ? 1 : -1;

  std::vector<Cell> lanes{NearestCell(from)};
  if (const float off = from[across] - lanes[0][across]; std::abs(off) > OffCentre) {
    lanes.push_back(lanes[0]);
    lanes[1][across] += off > 0 ? 1 : -1;
  }

  Vec2 to = from;
  to[axis] += distance;
  for (const Cell lane : lanes) {
    const auto last = IsCrossABlocker(lane, step, static_cast<int>(std::abs(distance)) + 2);
    if (last && (to[axis] - (*last)[axis]) * step[axis] > 0) to[axis] = (*last)[axis];
  }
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
