#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/base/Math.h"

/// What the driver knows of the board.
namespace Vorn::BoardState {

/// Over that (row, column) of the board plane. Throws when there is no board.
Vec2 PixelOf(Vec2 cell);
/// Null outside a level.
nlohmann::json Describe();

}  // namespace Vorn::BoardState
