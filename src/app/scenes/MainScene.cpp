#include "app/scenes/GameScenes.h"
#include "core/ui/UIGroup.h"
#include "home/screen/ScreenMainSmoothSwitchTab.h"

namespace Vorn {

void BuildMainScene(Node& scene) {
  Node& canvas = scene.Instantiate<AdditiveUIGroup>();
  [[maybe_unused]] auto& home = canvas.Instantiate<ScreenMainSmoothSwitchTab>();
  // WIRE(monetization): the shop on home.Page(TabType::Shop), and the offers' buttons in home.rightColumn
  // WIRE(liveops): the leaderboard on home.Page(TabType::Leaderboard), event buttons in home.leftColumn, the pass in
  // home.passSlot
}

}  // namespace Vorn
