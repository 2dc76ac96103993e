/*
 * Registers a single scene for the level editor and opens it. Its builder installs the board
 * templates and pools the configuration before it makes the editor, which is added last, after the
 * modules.
 */
#include "app/scenes/EditorScene.h"

#include "board/look/BoardTemplates.h"
#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "core/events/ModuleController.h"
#include "core/player/Game.h"
#include "engine/json/Content.h"
#include "services/sheets/GoogleSheetToCSV.h"
#include "tools/editor/LevelEditorController.h"

namespace Vorn {
namespace {
constexpr const char* EditorSceneName = "LevelEditor";

void BuildEditorScene(Node& scene) {
  const auto config = std::make_shared<GameConfig>(LoadContent<GameConfig>("game.json"));
  InstallBoardTemplates(*config);
  Pool::Set(config);
  GameAccess::Game().isVisualV2 = true;
  Node& modules = scene.AddChild("ModuleController").Add<ModuleController>();
  modules.AddChild("GoogleSheetToCSV").Add<GoogleSheetToCSV>();
  scene.Instantiate<LevelEditorController>();
}
}  // namespace

void StartEditor() {
  // The scene is loaded by name, so its builder has to be registered first.
  Templates::Register({EditorSceneName, BuildEditorScene});
  Scenes::Load(EditorSceneName, LoadMode::Single);
}

}  // namespace Vorn
