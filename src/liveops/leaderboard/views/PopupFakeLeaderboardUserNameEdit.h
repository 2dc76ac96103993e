/*
 * Declares the name panel, whose Build has to fill the pointers before Start and the handlers use
 * them.
 */
#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace Vorn::FakeLeaderboard {

class PopupFakeLeaderboard;

/// Edits the name of the player's entry: 4 to 12 characters.
class PopupFakeLeaderboardUserNameEdit : public GameBehaviour {
 public:
  // Both ends are allowed. The warning text built for the panel spells out the same two numbers
  // and has to change with them.
  static constexpr std::size_t MinLength = 4, MaxLength = 12;

  TextInput* m_inputName = nullptr;
  Button* m_btnButtonOK = nullptr;
  Node* m_panelWarning = nullptr;
  PopupFakeLeaderboard* m_panelMain = nullptr;  ///< its parent
  Vec3 m_posWarning{};

  void Build(PopupFakeLeaderboard& panelMain);
  void Start() override;
  void OnEnable() override;
  void OnEndEditEvent(const std::string& text);
  void OnClickOKEvent();

 private:
  static bool IsValid(const std::string& name);
};

}  // namespace Vorn::FakeLeaderboard
