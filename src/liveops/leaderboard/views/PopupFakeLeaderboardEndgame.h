#pragma once
#include "engine/routine/Routine.h"
#include "engine/ui/ScrollView.h"
#include "liveops/leaderboard/views/FakeLeaderboardCellView.h"

namespace Vorn::FakeLeaderboard {

/// After a level: the trophies won, the player's rank, or the player's row climbing the weekly board.
class PopupFakeLeaderboardEndgame : public GameBehaviour {
 public:
  static constexpr int OtherRows = 10;

  Node *m_panelWinTrophy = nullptr, *m_panelRank = nullptr, *m_panelRankup = nullptr;
  Label *m_txtWintrophy = nullptr, *m_txtWintrophy2 = nullptr, *m_myRank = nullptr, *m_myRankPromote = nullptr,
        *m_myRankOnRankup = nullptr;
  Image *m_imgRank = nullptr, *m_imgRankOnRankup = nullptr;
  /// The weekly entries two above the player to eight below, the player left out.
  std::vector<FakeLeaderboardCellView*> m_otherUserRankCellViews;
  FakeLeaderboardCellView* m_myRankCellView = nullptr;
  Node *m_transMyRankParent = nullptr, *m_transNewRankParent = nullptr, *m_transMyRankAllView = nullptr;
  ScrollView* m_rankScroll = nullptr;  ///< holds m_transNewRankParent

  void Build(const Placement& placement);
  void ShowWinTrophy(int trophyEarn);
  void ShowRankup(bool isPromote, bool isRankUp);
  void ShowRank(bool isPromote);
  Routine DoPromote(bool isPromote);
  void HideAllPanel();
  /// The rows find the player by themselves (`Ranking`), so there is no index to look up.
  void GetUserIndex() const {}
};

}  // namespace Vorn::FakeLeaderboard
