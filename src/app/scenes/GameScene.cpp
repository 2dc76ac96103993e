/*
 * Builds the game scene from the board's two groups and the in-level screen. The camera is made by
 * InGamePlayGroup, and GamePlayGroup only keeps a reference to it.
 */
#include "app/scenes/GameScenes.h"
#include "board/GamePlayGroup.h"
#include "board/InGamePlayGroup.h"
#include "board/ui/ScreenInGame.h"
#include "core/ui/UIGroup.h"

namespace Vorn {

void BuildGameScene(Node& scene) {
  GamePlayGroup& group = scene.AddChild("GamePlayGroup").Add<GamePlayGroup>();
  group.mainCamera = scene.Instantiate<InGamePlayGroup>().mainCamera;
  scene.Instantiate<AdditiveUIGroup>().GetNode().Instantiate<ScreenInGame>();
}

}  // namespace Vorn
