#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"

/// What a player could see and touch right now.
namespace Vorn::Sight {

struct Target {
  std::string name, text;
  Vec2 pixel;
};

/// The controls that a tap would operate, the top-most last.
std::vector<Target> Targets();
std::vector<std::string> Texts();

}  // namespace Vorn::Sight
