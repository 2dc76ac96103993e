#pragma once
#include "liveops/leaderboard/views/FakeLeaderboardCellView.h"

namespace Vorn::FakeLeaderboard {

class PopupFakeLeaderboard;

/// The player's row and rank, over the board.
class PopupFakeLeaderboardUserInfor : public GameBehaviour {
 public:
  PopupFakeLeaderboard* m_panelMain = nullptr;  ///< its parent
  FakeLeaderboardCellView* m_userCell = nullptr;
  Image* img_myRank = nullptr;
  Label* txt_myRank = nullptr;

  /// Names the buttons that open and close it on the panel.
  void Build(PopupFakeLeaderboard& panelMain);
  void Init(PopupFakeLeaderboard& panelMain);
  void OnEnable() override {
    if (m_panelMain) Init(*m_panelMain);
  }
};

}  // namespace Vorn::FakeLeaderboard
