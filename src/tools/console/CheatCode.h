#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "tools/console/CheatCodeRows.h"
#include "tools/console/ConsoleAccess.h"

namespace Vorn {

class FpsOverlay;
class ImmediateGui;
class Reporter;

enum class ShowCheatCodeState { Hide, ShowPasswordInput, ShowCheatCode };
enum PositionActivate { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };

/// The QA console. Eight taps in an active corner open it, or its gate.
class CheatCode : public Component, public CheatCodeRows {
 public:
  /// Stored switches that services read when they start.
  static constexpr const char *APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING",
                              *CMP_DEVICE_HASHED_ID = "CMP_DEVICE_HASHED_ID";
  int positionActivate = TopRight | BotLeft;
  float topOffset = 0;  ///< a share of the screen's height
  Signal<> onCheatCodeOpen, onCheatCodeClose, onCheatCodeStateChange;
  ConsoleAccess access{[this] { SetCheatCodeState(ShowCheatCodeState::ShowCheatCode); }};
  Reporter* reporter = nullptr;
  FpsOverlay* fpsOverlay = nullptr;

  /// Ten font sizes by two; its height is that of every row and button.
  static Vec2 ButtonSize();

  void Build();
  ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
  void SetCheatCodeState(ShowCheatCodeState state);
  static void ToggleEventSystem(bool isOn);

  /// These quit the app.
  static void ResetPlayerData();
  static void ResetPlayerDataWithoutChangeAb();
  void AddResetRow(bool keepsAbTest);
  /// One row of each kind, to try the console itself.
  void AddTestButton();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool IsInActiveCorner(Vec2 pixel) const;
  bool IsOnControl(Vec2 pixel) const;
  void OnRelease(Vec2 pixel);

  void LayOut(ImmediateGui& gui);
  void LayOutRows(ImmediateGui& gui, float top);
  void LayOutInputs(ImmediateGui& gui, const Row& row, float y);
  void LayOutDropdown(ImmediateGui& gui, const Row& row, float y);
  void LayOutAccessView(ImmediateGui& gui, float top);
  /// Once the frame's layout is whole, since an action may throw or change the rows.
  void PressLater(const Row& row);

  ImmediateGui* m_Gui = nullptr;
  ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
  std::string m_InputSearchString, m_PasswordInputEditString;
  int m_TestIndex = 0;
  bool m_AreAdsReady = false;
};

}  // namespace Vorn
