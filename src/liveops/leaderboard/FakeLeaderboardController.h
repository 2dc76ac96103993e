#pragma once
#include "core/events/Controller.h"
#include "core/ui/EventShowHome.h"
#include "liveops/leaderboard/FakeLeaderboardDataSave.h"

namespace Vorn::FakeLeaderboard {

class FakeLeaderBoardCongratReward;
class FakeLeaderboardCellView;
class PopupFakeLeaderboardEndgame;

/// Boards of generated players that grow day by day, a week that pays its first three places, and the player's
/// trophies: one lasting and one weekly for every won level.
class FakeLeaderboardController : public Controller<FakeLeaderboardController>,
                                  public IEventPauseApp,
                                  public IEventShowHome {
 public:
  static constexpr const char* FAKE_LB_DATA_SAVE = "FakeLeaderboardController.FAKE_LB_DATA_SAVE";
  /// Null until loaded, which waits for the unlock.
  std::shared_ptr<FakeLeaderboardDataSave> leaderDataSave;
  FakeLeaderboardDataConfig dataConfig;

  void Build();
  bool IsUnlock() const;

  void InitDataOnStartApp();
  /// One step of the opponents' growth on the first start of a later day of the same year.
  void InitDataOnNewDay();
  void OnUnlockLeaderBoard();
  /// A new weekly board, from now.
  void ResetDataWeekly();

  void AddRankLevel(int numberRankUp);
  /// The trophies of the end-of-level panel, which go to the lasting score only.
  int AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode);
  /// The last second of the running week: the Sunday after its restart, a week later when it restarted on a Sunday.
  DateTime WeekEnd() const;
  bool IsEndWeek() const;
  /// Built, unlocked and past its end.
  bool IsWeekOver() const;
  /// Pays the ended week, then starts the next.
  void OnEndWeekly();
  void ClaimWeeklyReward();
  void ShowCongratPopup(int rank, int gold);

  LeaderboardRankData TrophyToRank(int trophy) const { return dataConfig.TrophyToRank(trophy); }
  /// By the lasting trophies; the player's when `entry` is null.
  LeaderboardRankData UserRank(const FakeLeaderboardUserData* entry = nullptr) const;
  /// -1 without a record.
  int UserPosition(TypeRank board) const;
  const NationalData* NationalByID(int id) const { return dataConfig.NationalByID(id); }
  void UpdateUsername(const std::string& name);
  /// The player's entry, with the score of the board shown.
  void UpdateMyUserCellView(FakeLeaderboardCellView& cell, TypeRank board = TypeRank::Weekly) const;
  void ShowLeaderBoardPanelEndGame(PopupFakeLeaderboardEndgame& panel, bool isBonusLevel, bool isBlindMode,
                                   bool isDailyMode);

  bool IsActive() const override { return true; }
  void BehaviourAwake() override;
  void BehaviourPauseApp(bool) override {}
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  int Priority() const override { return 0; }
  bool IsNeedShow() override;
  /// Settles the week; the queue goes on when its popup closes, or at once without one.
  void OnShow() override;

 private:
  /// Moves the queue on, if it is the queue that showed the popup.
  void HandOn();

  Ref<FakeLeaderBoardCongratReward> m_FakeLeaderBoardCongratReward;
  bool m_IsShownByQueue = false;
  /// The place and gold of a week settled away from home.
  std::optional<std::pair<int, int>> m_UnannouncedPrize;
};

}  // namespace Vorn::FakeLeaderboard
