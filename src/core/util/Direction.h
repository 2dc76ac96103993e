#pragma once
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace Vorn {

enum class Direction { Right, Left, Up, Down };

inline bool IsHorizontal(Direction direction) { return direction == Direction::Right || direction == Direction::Left; }

namespace Linq::LinqHelper {

/// One step on the grid, as (row, column).
inline Vec2Int ToVector2Int(Direction direction) {
  return {(direction == Direction::Down) - (direction == Direction::Up),
          (direction == Direction::Right) - (direction == Direction::Left)};
}

/// One step on the board plane.
inline Vec3 ToVector3(Direction direction) {
  const Vec2Int step = ToVector2Int(direction);
  return {step.y, 0, -step.x};
}

/// A right-angle turn: a fair coin for `side` 0 or -1, always down or right for 1; Left for a value of no direction.
inline Direction RandomTurnDirection(Direction direction, int side) {
  const bool isFirst = Random::Global().Range(0, 2) == -side;
  switch (direction) {
    case Direction::Right:
    case Direction::Left:
      return isFirst ? Direction::Up : Direction::Down;
    case Direction::Up:
    case Direction::Down:
      return isFirst ? Direction::Left : Direction::Right;
  }
  return Direction::Left;
}

}  // namespace Linq::LinqHelper
using Linq::LinqHelper::ToVector2Int;
using Linq::LinqHelper::ToVector3;

}  // namespace Vorn
