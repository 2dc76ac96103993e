#pragma once
#include "board/ui/LevelClock.h"
#include "core/ui/ScreenUI.h"
#include "engine/ui/Label.h"

namespace Vorn {

class PanelTimer;
class Rig;

/// The frame round the board. It owns the level's countdown.
class ScreenInGame : public ScreenUI {
 public:
  Button *btnBack = nullptr, *btnReplay = nullptr, *btnSettings = nullptr, *btnCloseHammer = nullptr;
  PanelTimer* panelTimer = nullptr;

  void Build();
  void Awake() override;
  void OnEnable() override { m_IsShowBanner = false; }
  void Update() override;

  void StartNewLevel(int level);
  /// The level's whole seconds, less on each lap beyond the end of the list.
  static int GetTimeLoop(const LevelSO& levelData, int level);
  void SetTimer(float time);
  void SetFreeze(bool isFreeze);
  /// True when this call stopped the countdown; only then should the caller resume it.
  bool PauseGame();
  void SetPlaying(bool isPlaying);
  /// Nothing can lose, leave or restart the level from here on.
  void OnBoardCleared();

  float TimeRemain() const { return m_PlayTimer; }
  float TotalTime() const { return m_TotalTime; }
  float FreezeTimer() const { return m_FreezeTimer; }
  bool IsFreeze() const { return m_FreezeTimer > 0; }
  bool IsPlaying() const { return m_IsPlaying; }
  /// The first block has been dropped.
  bool IsGameStarted() const { return m_IsGameStarted; }
  /// Cleared, won or lost.
  bool IsOver() const { return m_IsOver; }
  TimeInGameState TimeState() const { return m_TimeState; }
  TimeUpType GetTimeUpType() const { return m_TimeUpType; }
  int LoseCount() const { return m_LoseCount; }

  void ShowHammerPanel(bool isShown);
  /// The hammer button: aims the hammer, or stops aiming it.
  void OnClickHammerButton();
  /// Pays for a hammer whose blow has landed.
  void OnUseHammerComplete();
  void ShowTutorial(std::string text);
  void HideTutorial() { m_PanelTutorial->SetActive(false); }

 private:
  void BuildTopBar();
  void BuildHelpers();
  void BuildHardBanner();

  void UpdateLevelText(int level);
  void CheckHardLevel(int level);
  void FollowBanner(bool isWanted);

  void SetTimeState(TimeInGameState state);
  void SetGameStarted(bool isStarted);
  void OnPlayerDropBlock();
  void OnTimeUp(TimeUpType type);
  void OnBombExplode() { OnTimeUp(TimeUpType::Bomb); }
  void OnContinue();
  void OnLevelWin() { EndLevel(); }
  /// Won, lost or given up: the level is over.
  void EndLevel();

  void OnClickBack();
  void OnClickReplay();
  void OnClickSettings();
  /// Asks first, and shows an interstitial if one is due.
  void ConfirmLeaving(std::string action, Action leave);

  Label *m_TextLevel = nullptr, *m_TextTutorial = nullptr;
  Node *m_PanelHelpers = nullptr, *m_PanelHammer = nullptr, *m_PanelTutorial = nullptr, *m_PanelFreeze = nullptr;
  Node* m_ObjIconHard = nullptr;
  Rig* m_SkeletonHardLevel = nullptr;

  float m_PlayTimer = 0, m_TotalTime = 0, m_FreezeTimer = 0;
  TimeInGameState m_TimeState = TimeInGameState::Pause;
  TimeUpType m_TimeUpType = TimeUpType::None;
  int m_LoseCount = 0;
  bool m_IsPlaying = false, m_IsGameStarted = false, m_IsOver = false, m_IsShowBanner = false;
};

}  // namespace Vorn
