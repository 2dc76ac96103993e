#include "home/popups/LevelPause.h"

namespace Vorn {

void LevelPause::Begin() {
  // WIRE(board): m_Paused = Locator::Game::ScreenInGame() when it exists and its PauseGame() says true
}

void LevelPause::End() {
  // WIRE(board): SetPlaying(true) on m_Paused when it is alive, and forget it
}

}  // namespace Vorn
