#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Palette.h"

namespace Vorn {

enum class TimeInGameState;

/// A bomb on a block. It counts only while it is in sight and the level's timer runs.
class BoomComponent : public GameBehaviour {
 public:
  void Build();
  float Timer() const { return m_Timer; }
  /// Ignores a value below 0.
  void SetTimer(float seconds);
  float SecondsLeft() const { return m_Timer - m_TimerCount; }

  /// The dial while it counts: a radial fill needs only its colour.
  Color spriteGreen = kit::Green.top;

  void StartCountDown(bool reset);
  /// Counts, and shows.
  void Active();
  /// Stops, and hides.
  void Deactivate();
  void ResumeCountDown() { m_IsActiveCountdown = true; }
  void PauseCountDown() { m_IsActiveCountdown = false; }
  void StopTimer() { PauseCountDown(); }
  /// A glow that pulses until the countdown starts again or runs out.
  void ShowWarning();
  void Update() override;

 private:
  void OnChangeTimeState(TimeInGameState state);
  void OnContinueGame();
  void OnTimeExpired();
  void HideWarning();
  void Show();

  Node* m_Body = nullptr;
  Image *m_RadialTimer = nullptr, *m_SpriteWarning = nullptr;
  Label* m_TimerLabel = nullptr;
  Drawn<float> m_FuseFlicker = 0;
  float m_Timer = 0, m_TimerCount = 0;
  bool m_IsActiveCountdown = false, m_IsTimerRunning = false;
};

}  // namespace Vorn
