/*
 * Ties each of the game's four scene names to its builder, then opens the loader. All are
 * registered before the load, so that later scenes can be opened by name.
 */
#include "app/scenes/GameScenes.h"

#include "core/events/SceneController.h"
#include "engine/scene/Template.h"
#include "home/loading/LoadingStartGame.h"

namespace Vorn {

void StartGame() {
  Templates::Register({SceneName::Loader, [](Node& scene) { scene.Instantiate<LoadingStartGame>(); }});
  Templates::Register({SceneName::Service, BuildServiceScene});
  Templates::Register({SceneName::Main, BuildMainScene});
  Templates::Register({SceneName::Game, BuildGameScene});
  Scenes::Load(SceneName::Loader, LoadMode::Single);
}

}  // namespace Vorn
