#pragma once
#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "core/ui/ScreenUI.h"
#include "engine/render/Camera.h"

namespace Vorn {

/// The game scene's face to the rest of the program.
class GamePlayGroup : public GameBehaviour, public IGroup {
 public:
  /// The board's camera. The interface needs none: its canvases are drawn in screen space.
  Ref<Camera> mainCamera;

  /// The screen on top.
  ScreenUI* GameState() const { return m_GameState; }
  void SetGameState(ScreenUI* screen) { m_GameState = screen; }
  /// True while nothing covers the in-level screen.
  bool IsWin() const;
  /// Builds the board, and sets the timer.
  void SetNewLevel(int level);
  /// Does nothing: SetNewLevel builds the board.
  void CreateLevel() {}
  void SetFinishPlay() { EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN); }
  void LocateGroup() override { Pool::Set(this); }

 private:
  Ref<ScreenUI> m_GameState;
};

}  // namespace Vorn
