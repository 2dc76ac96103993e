#pragma once
#include "core/base/Singleton.h"
#include "core/events/Controller.h"
#include "core/time/DateTime.h"
#include "core/ui/EventShowHome.h"
#include "liveops/balloon_streak/StreakLadderConfig.h"

namespace Vorn {

class BalloonStreakEndGame;
class LevelResultPopup;
class PopupStreakLadder;

struct BalloonStreakDataSave {
  bool isPlayedQuit = false;                 ///< a level is under way
  std::int64_t tickTimeEndStreakLadder = 0;  ///< 0 before the first cycle
  int countWinStreak = 0;
  std::vector<int> lstRewardStreakCollected;  ///< the counts of the chests opened in this cycle
  std::vector<Reward> lstRewardUnpaid;        ///< out of its chest, and not yet in the wallet
  void Fields(Archive& a);
};

/// Counts wins in a row within a cycle of 72 hours. Certain counts earn a chest on the Streak Ladder.
class BalloonStreakController : public Controller<BalloonStreakController, Singleton<BalloonStreakController>>,
                                public IEventShowHome {
 public:
  static constexpr const char* DATA_BALLOON_STREAK = "DATA_BALLOON_STREAK";
  /// Raised when the count or the cycle changes, for the home button.
  static constexpr const char* RESET_UI_BUTTON_BALLOON = "RESET_UI_BUTTON_BALLOON";
  /// The source that the wallet is given for what the ladder's chests pay.
  static constexpr const char* REWARD_POSITION = "balloonstreak";
  StreakLadderConfig streakLadderConfig;
  /// An empty record until the controller has started.
  std::shared_ptr<BalloonStreakDataSave> dataSave = std::make_shared<BalloonStreakDataSave>();
  /// The bar of the end-of-level strip is filling.
  bool isRunValue = false;

  void Build();
  bool IsUnlock() const;
  int Count() const { return dataSave->countWinStreak; }
  /// The cycle and its opened chests stay.
  void ResetCount() { dataSave->countWinStreak = 0; }

  DateTime TimeEndStreakLadder() const { return DateTime(dataSave->tickTimeEndStreakLadder); }
  bool IsFinishBalloonStreak() const { return TimeEndStreakLadder() <= DateTime::Now(); }
  /// Starts a new cycle.
  void ResetStreakLadder();

  bool IsHaveRewardNotCollect() const;
  bool isCollectedRewardStreak(int levelStreak) const;
  /// Records the chest as opened and, in the same save, its content as owed.
  void AddLevelStreakCollected(int levelStreak);
  /// Pays what is owed, in one save, naming `position` as the source. The next start does it for a run that ended
  /// first.
  void PayOpenedChests(const std::string& position);

  void ShowStreakLadder();
  void HideStreakLadder();

  void BehaviourAwake() override;
  void Start() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  int Priority() const override { return 1; }
  bool IsNeedShow() override { return IsHaveRewardNotCollect(); }
  void OnShow() override { ShowStreakLadder(); }

 private:
  void PlaceStrip(LevelResultPopup& popup, bool isScreenLose);

  Ref<PopupStreakLadder> popupStreakLadder;
  Ref<BalloonStreakEndGame> m_PopupStreakEndGame;
};

/// The short way to the controller, for its views.
inline BalloonStreakController& BalloonStreak() { return *BalloonStreakController::Instance(); }

}  // namespace Vorn
