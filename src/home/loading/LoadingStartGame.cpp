/*
 * Shows the loading picture, makes sure the package is loaded, and only then loads the service
 * scene, moving the bar as it goes.
 */
#include "home/loading/LoadingStartGame.h"

#include "core/events/SceneController.h"
#include "core/package/EncryptedAsset.h"
#include "engine/Host.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Canvas.h"
#include "home/loading/LoadingArt.h"

namespace Vorn {

void LoadingStartGame::Build() {
  GetNode().Add<Canvas>();
  progressBar = &AddLoadingArt(*this);
}

void LoadingStartGame::Start() {
  // A package that is already loaded skips straight to the scene; otherwise the load's callback
  // starts the same routine.
  if (Encrypted::EncryptedAssetModule::IsLoaded())
    StartRoutine(LoadService());
  else
    Encrypted::EncryptedAssetModule::LoadPackage(*this, [this] { StartRoutine(LoadService()); });
  Log::Error("Graphics API in use: {}", ThisDevice().graphicsApi);
}

Routine LoadingStartGame::LoadService() {
  // The load ends this scene, and the routine with it.
  for (const auto loading = Scenes::Load(SceneName::Service, LoadMode::Single); !loading->isDone;) {
    // Fills about half the bar: progress 0 gives 0.05 and 0.9 gives 0.5, the amount at which
    // ScreenLoading's bar is built.
    progressBar->fillAmount = (loading->progress + 0.1f) * 0.5f;
    co_await NextFrame();
  }
}

}  // namespace Vorn
