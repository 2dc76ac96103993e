#include "app/scenes/GameScenes.h"
#include "core/ui/UIGroup.h"

namespace Vorn {

void BuildMainScene(Node& scene) { scene.Instantiate<AdditiveUIGroup>(); }

}  // namespace Vorn
