#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

void BuildLightEffect(Node& root);
/// A flash of rays and sparkles at a point of the board.
void PlayLightEffect(Vec3 position, float scale);

}  // namespace Vorn
