#include "board/GamePlayGroup.h"

#include "board/InGamePlayGroup.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"

namespace Vorn {

// The cast of a null pointer is null, so this is also false before any screen has been set.
bool GamePlayGroup::IsWin() const { return dynamic_cast<const ScreenInGame*>(GameState()) != nullptr; }

// The in-level screen is put on top first, then the board is built, and only then does the screen
// start the level.
void GamePlayGroup::SetNewLevel(int level) {
  ScreenInGame* screen = Locator::Game::ScreenInGame();
  SetGameState(screen);
  InGame()->CreateLevel();
  screen->StartNewLevel(level);
}

}  // namespace Vorn
