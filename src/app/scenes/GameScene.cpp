#include "app/scenes/GameScenes.h"
#include "board/GamePlayGroup.h"
#include "core/ui/UIGroup.h"

namespace Vorn {

void BuildGameScene(Node& scene) {
  scene.AddChild("GamePlayGroup").Add<GamePlayGroup>();
  scene.Instantiate<AdditiveUIGroup>();
}

}  // namespace Vorn
