/*
 * Builds the rank panel inside the shared popup frame and hands its close button to the board.
 */
#include "kit/PopupFrame.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserInfor.h"

namespace Vorn::FakeLeaderboard {

void PopupFakeLeaderboardUserInfor::Build(PopupFakeLeaderboard& panelMain) {
  m_panelMain = &panelMain;
  // Leaves this panel's root inactive, so the contents below are added while it is hidden.
  Node& panel = PopupFakeLeaderboard::AddSubPanel(*this, {"My Rank", kit::Blue, 720}, panelMain.m_btnUserInforHide,
                                                  "m_btnUserInforHide");
  img_myRank = &AddImage(panel, "img_myRank", At({0, 130}, {170, 170}), {});
  txt_myRank = &kit::AddText(panel, "txt_myRank", At({0, 10}, {600, 70}), "", kit::Ink(60));
  // Wider than the frame's content by 80, which is 40 on either side.
  m_userCell = &FakeLeaderboardCellView::AddRow(
      panel, "m_userCell", At({0, -150}, {kit::PopupFrame::ContentWidth + 80, FakeLeaderboardCellView::RowHeight}));
}

}  // namespace Vorn::FakeLeaderboard
