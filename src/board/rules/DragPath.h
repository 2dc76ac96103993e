#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "board/level/BoardEnums.h"

namespace Vorn {

/// The cell nearest to a point given as (row, column) with fractions.
inline Cell NearestCell(Vec2 point) { return {-std::floor(0.5f - point.x), std::floor(point.y + 0.5f)}; }

/// How far a dragged group may slide. Points are (row, column) with fractions; axis 0 is the row.
struct DragPath {
  std::vector<Cell> offsets;  ///< every cell of the group, from the point that is moved
  std::function<bool(Cell)> isFree;

  /// Sideways first, and then up or down from where that ended, so that no step cuts a corner.
  Vec2 ProcessMovement(Vec2 from, Vec2 step) const;
  /// The move along one axis, stopped with the leading cell centred before a blocker.
  Vec2 AdjustPosition(Vec2 from, int axis, float distance) const;

 private:
  /// The neighbour across the axis that a point this far off the cell's centre also touches.
  static std::optional<Cell> GetExtraGridTile(Cell cell, Vec2 point, int axis);
  /// `to`, stopped where the lane through the cell meets a blocker.
  Vec2 AdjustPositionIfBlocked(Cell cell, int axis, float distance, Vec2 to) const;
  /// The last anchor cell before a blocker, if one lies within `reach` steps.
  std::optional<Cell> IsCrossABlocker(Cell start, Cell step, int reach) const;
};

/// The part of the way to the pointer that a block covers in one frame; zero inside the dead zone.
Vec3 FollowStep(Vec3 toPointer, float frameSeconds);

}  // namespace Vorn
