/*
 * Refreshes the player's row and rank whenever the panel is enabled, provided Build has set
 * `m_panelMain`; until then OnEnable does nothing.
 */
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserInfor.h"

#include "core/base/Controllers.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardAllUser.h"

namespace Vorn::FakeLeaderboard {

void PopupFakeLeaderboardUserInfor::Init(PopupFakeLeaderboard& panelMain) {
  m_panelMain = &panelMain;
  Controllers::Require<FakeLeaderboardController>().UpdateMyUserCellView(*m_userCell);
  ShowMyRank(*img_myRank, *txt_myRank);
}

}  // namespace Vorn::FakeLeaderboard
