#pragma once
#include "core/base/Singleton.h"
#include "core/events/Controller.h"
#include "core/ui/EventShowHome.h"
#include "liveops/magic_streak/FakeMagicStreakDataSave.h"

namespace Vorn {

class LevelResultPopup;
class LineMagicStreak;
class MagicStreakEndGame;
class PopupMagicStreak;

/// A race of 24 hours against generated players, where wins in a row are worth more and more.
class MagicStreakController : public Controller<MagicStreakController, Singleton<MagicStreakController>>,
                              public IEventShowHome {
 public:
  using Entry = FakeMagicStreakDataSave::Entry;
  static constexpr const char* FAKE_MAGIC_STREAK_DATA_SAVE = "FakeLeaderboardController.FAKE_MagicStreak_DATA_SAVE";
  /// Raised when a race begins.
  static constexpr const char* BEGIN_MAGIC_STREAK = "Begin Magic Streak";

  /// An empty record until the controller has started.
  std::shared_ptr<FakeMagicStreakDataSave> leaderDataSave = std::make_shared<FakeMagicStreakDataSave>();
  FakeLeaderboard::FakeLeaderboardDataConfig dataConfig;
  MagicStreakConfig config;

  void Build();
  bool IsUnlock() const;
  bool IsFinishStreak() const;
  /// Wins score: from the unlock level on, while a race runs.
  bool IsRaceActive() const;
  DateTime TimeEndMagicStreak() const { return DateTime(leaderDataSave->tickTimeEndMagicStreak); }
  int Coefficient() const { return leaderDataSave->coefficientsMagicStreak; }
  const Entry& Player() const { return *leaderDataSave->userDataMagicStreak; }

  void BeginMagicStreak();
  void ResetCoefficient() { leaderDataSave->coefficientsMagicStreak = 0; }
  /// Scores a level that ended while the race is active: a loss scores 0 and resets the multiplier, a win scores
  /// the multiplier and raises it. Returns the points.
  int ScoreLevel(bool isLose);
  /// The step before the last win that scored, once: the strip shows the bar climbing from there.
  std::optional<int> TakeStepBeforeWin() { return std::exchange(m_StepBeforeWin, std::nullopt); }
  void ShowMagicStreak();
  void HideMagicStreak();
  void AddRankLevel(int numberRankUp);

  FakeLeaderboard::LeaderboardRankData TrophyToRank(int trophy) const { return dataConfig.TrophyToRank(trophy); }
  /// The player's, without an entry.
  FakeLeaderboard::LeaderboardRankData UserRank(const Entry* entry = nullptr) const;
  const FakeLeaderboard::NationalData* NationalByID(int id) const { return dataConfig.NationalByID(id); }
  int UserPosition() const { return leaderDataSave->IndexOfPlayer(); }
  void UpdateMyUserCellView(LineMagicStreak& cell) const;
  static int GetCurrentCountryID() { return FakeLeaderboard::GetCurrentCountryID(); }
  /// A new player entry and new opponents.
  void ResetData();
  /// Adds the trophies of a won level to the player's entry, and returns them.
  int AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode);

  bool IsActive() const override { return true; }
  void BehaviourAwake() override;
  void Start() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  int Priority() const override { return 2; }
  bool IsNeedShow() override { return IsFinishStreak() && IsUnlock(); }
  void OnShow() override { ShowMagicStreak(); }

 private:
  void CheckNewDay();
  /// Scores a win with the win itself, so that the points are saved with the new level.
  void OnWin();
  void PlaceStrip(LevelResultPopup& popup, bool isScreenLose);

  Ref<PopupMagicStreak> m_PopupMagicStreak;
  Ref<MagicStreakEndGame> m_PopupMagicStreakEndGame;
  std::optional<int> m_StepBeforeWin;
};

/// The short way to the controller, for its views.
inline MagicStreakController& MagicStreak() { return *MagicStreakController::Instance(); }

}  // namespace Vorn
