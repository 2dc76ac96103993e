#include "kit/PopupFrame.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserInfor.h"

namespace Vorn::FakeLeaderboard {

void PopupFakeLeaderboardUserInfor::Build(PopupFakeLeaderboard& panelMain) {
  m_panelMain = &panelMain;
  GetNode().Place(Stretch());
  const kit::PopupFrame frame = kit::AddPopupFrame(GetNode(), {"My Rank", kit::Blue, 720});
  frame.close->GetNode().name = "m_btnUserInforHide";
  panelMain.m_btnUserInforHide = frame.close;
  Node& panel = *frame.panel;
  img_myRank = &AddImage(panel, "img_myRank", At({0, 130}, {170, 170}), {});
  txt_myRank = &AddLabel(panel, "txt_myRank", At({0, 10}, {600, 70}), "", kit::Ink(60));
  m_userCell = panel.Instantiate("m_userCell", [](Node& node) { node.Add<FakeLeaderboardCellView>().Build(); })
                   .Get<FakeLeaderboardCellView>();
  m_userCell->GetNode().Place(At({0, -150}, {kit::PopupFrame::ContentWidth + 80, FakeLeaderboardCellView::RowHeight}));
  GetNode().SetActive(false);
}

}  // namespace Vorn::FakeLeaderboard
