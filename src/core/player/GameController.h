#pragma once
#include "core/events/Controller.h"

namespace Vorn {

/// The lives economy, and the bookkeeping at the start and end of a level.
class GameController : public Controller<GameController>, public IEventPauseApp {
 public:
  void BehaviourStart() override;
  void BehaviourPauseApp(bool isPause) override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

  /// Returns the life that this level's start took, if it took one.
  void GiveBackLife();

  /// Calls back after the end of `frameWait` + 1 frames.
  static Routine Loading(int frameWait, Action callback);

 private:
  void UpdateTimeLeftApplicationResume();
  void UpdateTimeLifePerSec();
  void OnNewGame(const EventParam& param);
  void TakeLife();
  void PushPlayLevelEvent();
  void OnWin();
  void OnLose();
  void OnGameOver(bool isWin);

  /// The levels and interstitial counts that the event table has a milestone event for.
  std::vector<int> m_ListLevelAdjust, m_ListLevelFirstTimeAdjust, ListEventInterAdjust;
  bool m_IsUpdateTimeResume = false;
  bool m_IsLifeTaken = false;
};

}  // namespace Vorn
