#include "support/driver/BoardState.h"

#include <nlohmann/json.hpp>

namespace Vorn::BoardState {

Vec2 PixelOf(Vec2) { throw std::runtime_error("There is no board"); }

nlohmann::json Describe() { return nullptr; }

}  // namespace Vorn::BoardState
