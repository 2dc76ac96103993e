#pragma once
#include "core/base/GameBehaviour.h"
#include "core/ui/lists/ExtendListScrollerDelegate.h"
#include "liveops/leaderboard/Ranking.h"
#include "liveops/leaderboard/views/FakeLeaderboardCellView.h"

namespace Vorn::FakeLeaderboard {

class PopupFakeLeaderboard;

/// One board: its podium, the entries round the player, and the player's own row with the rank badge.
class PopupFakeLeaderboardAllUser : public GameBehaviour {
 public:
  float cellSize = FakeLeaderboardCellView::RowHeight;
  ListScroller* m_enhanScroller = nullptr;
  Template m_cellPrefab;
  std::vector<FakeLeaderboardCellView*> m_cellTop3;  ///< from the third place up
  FakeLeaderboardCellView* m_cellMy = nullptr;
  /// Holds the badge and the rank's name.
  Node* myRank = nullptr;
  Image* img_myRank = nullptr;
  Label* txt_myRank = nullptr;
  Entries m_datas;  ///< lowest first
  ExtendListScrollerDelegate<FakeLeaderboardCellView> m_enhanScrollerDelegate;
  PopupFakeLeaderboard* m_panelMain = nullptr;          ///< its parent
  std::optional<FakeLeaderboardUserData> m_MyUserData;  ///< as it was shown; the record may be read again since
  TypeRank loadRankData = TypeRank::Weekly;

  /// Fills the rectangle that it is placed in.
  void Build(const Placement& placement);
  void Init(PopupFakeLeaderboard& panelMain, TypeRank typeDataRank);
  /// Two rows above the player's.
  void ScrollToPlayerPosition();
  void OnSetDataEvent(FakeLeaderboardCellView& cell, int dataIndex);
};

/// The badge and name of the player's rank.
void ShowMyRank(Image& image, Label& label);

}  // namespace Vorn::FakeLeaderboard
