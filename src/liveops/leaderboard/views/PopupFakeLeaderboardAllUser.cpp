/*
 * Shows one board as a scrolling list, a podium and the player's own row with the rank badge. Init
 * reads the list and podium from one record, updates the player's place, then scrolls to it. The
 * entries ascend while the list's rows run from the best down, so the scroll target and the cell
 * callback both turn the index round.
 */
#include "liveops/leaderboard/views/PopupFakeLeaderboardAllUser.h"

#include "core/base/Controllers.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"

namespace Vorn::FakeLeaderboard {
namespace {
FakeLeaderboardController& Board() { return Controllers::Require<FakeLeaderboardController>(); }
}  // namespace

void ShowMyRank(Image& image, Label& label) {
  const LeaderboardRankData rank = Board().UserRank();
  const bool isRanked = rank.rankName != FakeLeaderboardRankType::Unrank;
  // Without a rank the badge is hidden, but the rank's name is still written.
  image.sprite = isRanked ? rank.rankView() : Sprite();
  image.GetNode().SetActive(isRanked);
  label.text = EnumName(rank.rankName);
}

void PopupFakeLeaderboardAllUser::Init(PopupFakeLeaderboard& panelMain, TypeRank typeDataRank) {
  loadRankData = typeDataRank;
  FakeLeaderboardController& board = Board();
  if (!board.leaderDataSave) Log::Error("nulll");
  m_panelMain = &panelMain;
  // Has to outlive `save`, which refers to it when the controller has no record.
  const FakeLeaderboardDataSave empty;
  const FakeLeaderboardDataSave& save = board.leaderDataSave ? *board.leaderDataSave : empty;
  // Filled before ReloadData, because the cell callback reads m_datas and loadRankData.
  m_datas = save.playersToShowOnListView(typeDataRank);

  m_enhanScrollerDelegate.Init(cellSize, static_cast<int>(m_datas.size()), m_cellPrefab,
                               [this](FakeLeaderboardCellView& cell, int index) { OnSetDataEvent(cell, index); });
  m_enhanScroller->SetDelegate(m_enhanScrollerDelegate);
  m_enhanScroller->ReloadData(0);

  // The podium ascends, like the rows: row 0 holds the third place.
  const Entries podium = save.top3ContainPlayer(typeDataRank);
  for (std::size_t row = 0; row < m_cellTop3.size(); ++row) {
    // Hides the steps that have no entry.
    m_cellTop3[row]->GetNode().SetActive(row < podium.size());
    if (row < podium.size()) m_cellTop3[row]->LoadData(&podium[row], typeDataRank, false, false);
  }

  // The player's rows show the place on the board shown.
  if (save.userDataLeaderboard) {
    // Written through the controller, as `save` is const. The copy in m_MyUserData is taken
    // afterwards and so has the new place.
    FakeLeaderboardUserData& me = *board.leaderDataSave->userDataLeaderboard;
    me.index = me.rank = board.UserPosition(typeDataRank);
  }
  m_MyUserData = save.userDataLeaderboard;
  board.UpdateMyUserCellView(*m_cellMy, typeDataRank);
  ShowMyRank(*img_myRank, *txt_myRank);
  ScrollToPlayerPosition();
}

void PopupFakeLeaderboardAllUser::ScrollToPlayerPosition() {
  const auto me = std::ranges::find_if(m_datas, &FakeLeaderboardUserData::isMe);
  const int count = static_cast<int>(m_datas.size());
  const int place = me == m_datas.end() ? -1 : static_cast<int>(me - m_datas.begin());
  // With 20 entries and the player at element 7, the player's row is 12 and the jump goes to 10.
  // Near the top, or without the player, the result is negative and becomes 0.
  m_enhanScroller->JumpToDataIndex(std::max(0, me == m_datas.end() ? -3 : count - place - 3));
}

void PopupFakeLeaderboardAllUser::OnSetDataEvent(FakeLeaderboardCellView& cell, int dataIndex) {
  // Row 0 of 20 is element 19, the best. An index outside the entries passes null, which hides the
  // cell.
  const int index = static_cast<int>(m_datas.size()) - 1 - dataIndex;
  cell.LoadData(index >= 0 && index < std::ssize(m_datas) ? &m_datas[index] : nullptr, loadRankData, true, false);
}

}  // namespace Vorn::FakeLeaderboard
