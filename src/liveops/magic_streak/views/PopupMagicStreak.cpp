/*
 * Fills the race window from the controller's record and handles the passage from a finished race
 * to the next. Show and Start both lead to Init, which copies the rows, fills the podium and the
 * player's own line, and writes the player's place back to the record, where OnContinue later
 * reads it to pay the prize.
 */
#include "liveops/magic_streak/views/PopupMagicStreak.h"

#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "engine/log/Log.h"
#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {

void PopupMagicStreak::Start() {
  SetEvent(btnContinue, [this] { OnContinue(); });
  SetEvent(btnInfo, [this] { tutorialMagicStreak->Show(); });
  // Until this flag is set, Show leaves the loading to Start; afterwards every Show loads again.
  if (std::exchange(isStartLoadData, true)) return;
  Init();
}

void PopupMagicStreak::Show() {
  MagicStreakController& streak = MagicStreak();
  const bool isFinished = streak.IsFinishStreak();
  if (!isFinished) {
    coefficientsBar->SetupValue(false);
    // Changed only while a race runs, and before Init reads the rows.
    ++streak.leaderDataSave->seedRandomLeaderboard;
  }
  if (isStartLoadData) Init();
  SetActive(groupFinish, isFinished);
  SetActive(btnContinue->GetNode().Parent(), isFinished);
  SetActive(groupRanking, !isFinished);
  SetActive(btnInfo, !isFinished);
  SetActive(btnClose, !isFinished);
  timeCooldown->LoadTimeRemaining();
  BasePopup::Show();
}

void PopupMagicStreak::Init() {
  MagicStreakController& streak = MagicStreak();
  if (!streak.leaderDataSave) return Log::Error("nulll");
  FakeMagicStreakDataSave& save = *streak.leaderDataSave;
  // The list's callback reads this copy, so it must be filled before ReloadData.
  m_datas = save.playersToShowOnListView();
  listScrollerDelegate.Init(cellSize, static_cast<int>(m_datas.size()), cellTemplate,
                            [this](LineMagicStreak& cell, int dataIndex) { OnSetDataEvent(cell, dataIndex); });
  listScroller->SetDelegate(listScrollerDelegate);

  const std::vector<Entry> podium = save.top3ContainPlayerMagicStreak();
  m_MyUserData = save.userDataMagicStreak;
  listScroller->ReloadData();
  for (std::size_t i = 0; i < m_cellTop3.size(); ++i)
    m_cellTop3[i]->LoadData(i < podium.size() ? std::optional(podium[i]) : std::nullopt, false, false);

  const int position = save.IndexOfPlayer();
  Entry& player = *save.userDataMagicStreak;
  // LoadData takes the place from index, so this comes before the player's own cell is updated.
  player.index = position;
  streak.UpdateMyUserCellView(*m_cellMy);
  const bool isUnranked = streak.UserRank().rankName == FakeLeaderboard::FakeLeaderboardRankType::Unrank;
  txt_myRank->text = isUnranked ? "Unrank" : std::to_string(position);
  const int prize = streak.dataConfig.GetRewardByRank(position);
  // OnContinue pays by this rank, so the prize paid matches the one shown here.
  player.rank = position;
  txt_CoinReward->text = prize > 0 ? std::to_string(prize) : "---";
  ScrollToPlayerPosition();
}

void PopupMagicStreak::OnSetDataEvent(LineMagicStreak& cell, int dataIndex) {
  const int count = static_cast<int>(m_datas.size());
  // The list runs backwards: with 10 entries, row 0 shows entry 9 and row 9 shows entry 0.
  const int at = count - 1 - dataIndex;
  cell.LoadData(at >= 0 && at < count ? std::optional(m_datas[at]) : std::nullopt, true, false);
}

void PopupMagicStreak::ScrollToPlayerPosition() {
  const auto player = std::ranges::find_if(m_datas, &Entry::isMe);
  const int count = static_cast<int>(m_datas.size());
  // Two rows before the player's: entry 6 of 10 is row 3, and the target is 10 - 6 - 3 = 1. A
  // player who isn't found gives -3, which becomes 0 below.
  const int target = player == m_datas.end() ? -3 : count - static_cast<int>(player - m_datas.begin()) - 3;
  if (listScroller->GetNode().IsActiveInHierarchy()) listScroller->JumpToDataIndex(std::max(target, 0));
}

void PopupMagicStreak::OnContinue() {
  MagicStreakController& streak = MagicStreak();
  // Paid and begun in one save, so that a killed run neither loses the prize nor pays it twice.
  Data().SaveAfter([&] {
    if (streak.Player().trophy > 0) {
      _rewardCoin = streak.dataConfig.GetRewardByRank(streak.Player().rank);
      Wallet().AddResource(ResourceType::Gold, _rewardCoin, "peltostreak", ItemFrom::Original);
    }
    // Comes last, because the prize is worked out from the race that has ended.
    streak.BeginMagicStreak();
  });
  Show();
}

void PopupMagicStreak::Hide() {
  BasePopup::Hide();
  // The wallet was paid in OnContinue; only goldAdded waits for the window to close. Clearing the
  // amount keeps a second Hide from adding it again.
  if (_rewardCoin > 0) PlayerData().goldAdded += _rewardCoin;
  _rewardCoin = 0;
}

}  // namespace Vorn
