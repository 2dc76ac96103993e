/*
 * Builds the scene of services: modules, the shared interface, the consent controller and then the
 * controllers under one hub. The order matters throughout, since it decides what is drawn on top
 * and which controller hears an event first. The game configuration is loaded once here and shared
 * with DataController, and the store's products are checked before the later live events are
 * created.
 */
#include <set>

#include "app/scenes/GameScenes.h"
#include "board/TutorialController.h"
#include "board/look/BoardTemplates.h"
#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "core/events/EventController.h"
#include "core/events/ModuleController.h"
#include "core/events/SceneController.h"
#include "core/player/DataController.h"
#include "core/player/GameController.h"
#include "core/player/ProfileController.h"
#include "core/time/PeriodController.h"
#include "core/ui/Toast.h"
#include "core/ui/UIGroup.h"
#include "engine/json/Content.h"
#include "home/effects/ConfettiGroup.h"
#include "home/effects/EffectCoinGroup.h"
#include "home/effects/GroupFxCoin.h"
#include "home/loading/ScreenLoading.h"
#include "home/panels/MoneyPanel.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/magic_streak/MagicStreakController.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "liveops/season_pass/MasterPassController.h"
#include "monetization/MonetizationContent.h"
#include "monetization/ads/AdsController.h"
#include "monetization/consent/ConsentController.h"
#include "monetization/segments/UserSegmentController.h"
#include "monetization/shop/ShopConfig.h"
#include "monetization/store/InAppPurchaseController.h"
#include "monetization/store/StoreSettings.h"
#include "services/ab_test/ABTestController.h"
#include "services/hub/ServicesController.h"
#include "services/notifications/NotificationController.h"
#include "services/sheets/GoogleSheetToCSV.h"
#include "tools/cheats/CheatCodeController.h"
#include "tools/cheats/TestController.h"
#include "tools/console/CheatCode.h"

namespace Vorn {
namespace {
// Adds a child node named after the type and puts the component on it. The arguments go to the
// component's constructor, and the returned reference lets a caller use it as the parent of
// further nodes.
template <class T, class... Args>
T& Place(Node& parent, Args&&... args) {
  return parent.AddChild(std::string(TypeName<T>())).Add<T>(std::forward<Args>(args)...);
}

void AddModules(Node& scene) {
  Node& root = Place<ModuleController>(scene);
  Place<GoogleSheetToCSV>(root);
  root.Instantiate<CheatCode>();
  Place<NotificationBehaviour>(root);
}

/// Later ones are drawn on top.
void AddInterface(Node& scene) {
  Node& root = scene.Instantiate<UIGroup>();
  root.Instantiate<BannerAdsUI>();
  root.Instantiate<ConfettiGroup>();
  root.Instantiate<MoneyPanel>();
  root.Instantiate<GroupFxCoin>();
  root.Instantiate<ScreenLoadingIAP>();
  root.Instantiate<ScreenLoading>();
  root.Instantiate<ToastGroup>();
}

/// A product that nothing grants could be paid for and never delivered.
void CheckEveryProductHasAGrant(const MasterPassController& pass, const PiggyBankController& piggyBank) {
  const MasterPassConstants& passes = pass.Constants();
  // A set, so an id that appears in more than one source does no harm. The check goes one way: a
  // pack without a store product passes.
  std::set<std::string> granted{passes.normalBundleId, passes.ultimateBundleId, piggyBank.Config().bundleId};
  for (const PackConfig& pack : Pool::Get<ShopConfig>().packs) granted.insert(pack.bundleId);
  for (const IapProduct& product : Pool::Get<StoreSettings>().IapConfig.products)
    if (!granted.contains(product.Id))
      throw JsonError("store.json: " + product.Id + " is no pack of shop.json, nor the season pass or the piggy bank");
}

/// They wake, start and hear events in this order. Whatever loads a record sits here, where the consent gate holds it.
void AddControllers(Node& scene) {
  const auto config = std::make_shared<GameConfig>(LoadContent<GameConfig>("game.json"));
  config->LevelConfig();  // read now, so that a package without a good level list ends the start
  // Installed before the hub exists, so the board's templates are ready when the controllers are
  // created.
  InstallBoardTemplates(*config);

  // The hub is created first and the other controllers are its children, so their order under it
  // is the order of the lines below.
  Node& hub = Place<EventController>(scene);
  Place<ServicesController>(hub);
  // Receives the configuration loaded above as a shared pointer, so no second copy is read.
  Place<DataController>(hub, config);
  Place<ABTestController>(hub);
  Place<SceneController>(hub);
  Place<GameController>(hub);
  Place<NotificationController>(hub);
  Place<TutorialController>(hub);
  Place<UIController>(hub);
  Place<ProfileController>(hub);
  Place<AdsController>(hub);
  Place<InAppPurchaseController>(hub);
  Place<RestorePurchaseController>(hub);
  Place<UserSegmentController>(hub);
  Place<PeriodController>(hub);  // before the live events, which count wins into their periods
  // The reference is kept because the product check needs the pass's bundle ids. The piggy bank is
  // created inside the call below, so both controllers exist before the check reads them.
  const auto& pass = hub.Instantiate<MasterPassController>();
  CheckEveryProductHasAGrant(pass, hub.Instantiate<PiggyBankController>());
  hub.Instantiate<FakeLeaderboard::FakeLeaderboardController>();
  hub.Instantiate<BalloonStreakController>();
  hub.Instantiate<MagicStreakController>();
  Place<CheatCodeController>(hub);
  // Added last, and only on a device marked as the editor's.
  if (ThisDevice().isEditor) Place<TestController>(hub);
}
}  // namespace

// The content is loaded before any node is made. The product check in AddControllers later reads
// the shop and store settings from the Pool, and the consent controller is created ahead of the
// controllers it holds back.
void BuildServiceScene(Node& scene) {
  LoadMonetizationContent();
  AddModules(scene);
  AddInterface(scene);
  scene.Instantiate<EffectCoinGroup>();
  scene.Instantiate<ConsentController>();
  AddControllers(scene);
}

}  // namespace Vorn
