#pragma once
#include "core/util/Direction.h"

namespace Vorn {

/// (row, column), with row 0 at the top.
using Cell = Vec2Int;

/// Only an identity: each level decides afresh which material draws it.
enum class Colors {
  Green,
  Cyan,
  Blue,
  Purple,
  HotPink,
  Red,
  Brown,
  Orange,
  Yellow,
  Black,
  White,
  DarkGreen,
  Pink,
  LightOrange,
  Unk
};
enum class ShapeTypes { One, Two, Three, Square, LShapeShort, TShape, LShape, LShapeLeft, Cross };
enum class GridState { None, Empty, Block };
enum class BlockAxis { None, Horizontal, Vertical };
enum class DoorState { Open, Close };
enum class CapState { CloseCap, OpenCap };
enum class LineObjectType { StraightLine, CurveLine };
enum class GameState { Playing, UsingHelper };

}  // namespace Vorn
