#pragma once
#include "core/ui/IBottomUIEvent.h"
#include "liveops/magic_streak/views/CoefficientsBar.h"
#include "liveops/magic_streak/views/TimeMagicStreak.h"

namespace Vorn {

/// The multiplier under the won and lost popups. It scores a loss, and shows the score of a win, which the controller
/// has taken with the win.
class MagicStreakEndGame : public GameBehaviour, public IBottomUIEvent {
 public:
  static constexpr const char* ADD_MAGIC_STREAK_TWEEN = "ADD_MAGIC_STREAK_TWEEN";

  TimeMagicStreak* timeMagicStreak = nullptr;
  CoefficientsBar* coefficientsBar = nullptr;

  void Build();
  /// Shows the level's score `timeDelayAnim` seconds from now.
  void ActiveMagicStreak(float timeDelayAnim, bool isScreenLose);
  void AddRankMagicStreak(bool isResetData);
  void InitDataCoefficients() { coefficientsBar->InitValue(); }
  /// Wins score.
  bool isActiveMagicStreak() const;
  static int GetValue(float coefficients) { return CoefficientsBar::GetValue(coefficients); }

  int Priority() const override { return 2; }
  bool IsShowEvent() const override { return m_IsShowEvent; }
  void SetShowEvent(bool isShow) override { m_IsShowEvent = isShow; }

 private:
  bool m_IsShowEvent = false;
  /// Of the win being shown, when it scored.
  std::optional<int> m_StepBeforeWin;
};

}  // namespace Vorn
