#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

void BuildLightEffect(Node& root);
/// A flash of rays and sparkles at a point of the world, turned about x by `pitch` degrees.
void PlayLightEffect(Vec3 position, float scale, float pitch);

}  // namespace Vorn
