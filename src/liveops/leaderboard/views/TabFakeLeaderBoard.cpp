/*
 * Hosts the leaderboard popup on its page and chooses between the lock screen and the weekly
 * board. The choice is made anew when the tab is picked and shortly after the page is enabled, so
 * an unlock shows up on the next visit.
 */
#include "liveops/leaderboard/views/TabFakeLeaderBoard.h"

#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "engine/tween/Tweens.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"

namespace Vorn::FakeLeaderboard {

void TabFakeLeaderBoard::Build(float bottomMargin) {
  GetNode().Place(Stretch());
  popupFakeLeaderboard = &GetNode().Instantiate<PopupFakeLeaderboard>(bottomMargin);
}

void TabFakeLeaderBoard::Awake() {
  OnEvent(*this, EventList::GamePlay::ON_CHOOSE_TAB, [this] {
    if (Game().hybrid.currentTab == TabType::Leaderboard) ShowLeadBoard();
  });
}

void TabFakeLeaderBoard::OnEnable() {
  // Unless the page has gone out of sight meanwhile, as it does at the start of the home screen.
  Tweens::DelayedCall(*this, 0.1f, [this] {
    if (GetNode().IsActiveInHierarchy()) ShowLeadBoard();
  }).SetUnscaled();
}

void TabFakeLeaderBoard::ShowLeadBoard() {
  // Covers a page whose reference is empty: the popup is looked up among the children, even if
  // hidden.
  if (!popupFakeLeaderboard)
    popupFakeLeaderboard = GetNode().GetInChildren<PopupFakeLeaderboard>(Search::IncludeInactive);
  if (!Controllers::Require<FakeLeaderboardController>().IsUnlock()) return popupFakeLeaderboard->ShowLockScreen();
  popupFakeLeaderboard->ShowScreenActive();
  popupFakeLeaderboard->ShowTabWeekly();
}

}  // namespace Vorn::FakeLeaderboard
