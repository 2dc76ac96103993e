/*
 * Builds the home scene: one canvas, the tabbed screen on it, and then the contents of its pages
 * and side columns. The tabbed screen comes first because the pages, columns and pass slot that
 * the rest are placed in belong to it.
 */
#include "app/scenes/GameScenes.h"
#include "core/ui/UIGroup.h"
#include "engine/Host.h"
#include "home/screen/ScreenMainSmoothSwitchTab.h"
#include "liveops/balloon_streak/StreakHomeIcon.h"
#include "liveops/leaderboard/views/TabFakeLeaderBoard.h"
#include "liveops/magic_streak/views/ButtonMagicStreak.h"
#include "liveops/piggy_bank/PiggyBankHomeButton.h"
#include "liveops/season_pass/views/MasterPassHomeButton.h"
#include "monetization/shop/HomeButtons.h"
#include "monetization/shop/TabShop.h"
#include "tools/cheats/ScreenShopTest.h"

namespace Vorn {

void BuildMainScene(Node& scene) {
  Node& canvas = scene.Instantiate<AdditiveUIGroup>();
  auto& home = canvas.Instantiate<ScreenMainSmoothSwitchTab>();
  // Both tabs are given the tab bar's height, the same constant for each.
  home.Page(TabType::Shop).Instantiate<TabShop>(TabBarFrame::Height);
  // The test shop joins the real one on the same page, but only on a device marked as the
  // editor's.
  if (ThisDevice().isEditor) home.Page(TabType::Shop).Instantiate<ScreenShopTest>();
  home.rightColumn->Instantiate<ButtonBaseUserSegment>();
  // Besides sitting in the column, this button is handed to the home screen through AddEventShow,
  // which the other buttons are not.
  home.AddEventShow(home.rightColumn->Instantiate<ButtonNoAds>());
  home.Page(TabType::Leaderboard).Instantiate<FakeLeaderboard::TabFakeLeaderBoard>(TabBarFrame::Height);
  home.leftColumn->Instantiate<ButtonMagicStreak>();
  home.leftColumn->Instantiate<StreakHomeIcon>();
  home.leftColumn->Instantiate<PiggyBankHomeButton>();
  home.passSlot->Instantiate<MasterPassHomeButton>();
}

}  // namespace Vorn
