/*
 * Turns each accessor into a fresh lookup, and the kind of lookup decides what happens when the
 * object is absent. Controllers come from Require, and records from Pool::Get, which makes a
 * default one. InGame uses Find and may give null, while the UI group and the configuration throw.
 * Wallet and HybridConfig are parts of what PlayerData and Config return, so they follow those.
 */
#include "core/base/GameAccess.h"

#include "board/GamePlayGroup.h"
#include "core/base/Controllers.h"
#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"

namespace Vorn {
namespace {
template <class T>
T& Required() {
  // Find, not Get: Get would store a default object and hide that nothing was loaded.
  T* object = Pool::Find<T>();
  if (!object) throw std::logic_error(std::string(TypeName<T>()) + " is not loaded");
  return *object;
}
}  // namespace

ServicesController& GameAccess::Services() { return Controllers::Require<ServicesController>(); }
DataController& GameAccess::Data() { return Controllers::Require<DataController>(); }
SceneController& GameAccess::Scene() { return Controllers::Require<SceneController>(); }
AdsController& GameAccess::AdsController() { return Controllers::Require<Vorn::AdsController>(); }
Game& GameAccess::Game() { return Pool::Get<Vorn::Game>(); }
GamePlayGroup& GameAccess::GamePlay() { return Pool::Get<GamePlayGroup>(); }
InGamePlayGroup* GameAccess::InGame() { return Pool::Find<InGamePlayGroup>(); }
PlayerSecret& GameAccess::PlayerData() { return Pool::Get<PlayerSecret>(); }
HybridData& GameAccess::Wallet() { return PlayerData().hybridData; }
UIGroup& GameAccess::UI() { return Required<UIGroup>(); }
GameConfig& GameAccess::Config() { return Required<GameConfig>(); }
const HybridConfig& GameAccess::HybridConfig() { return Config().hybridConfig; }

}  // namespace Vorn
