/*
 * Pairs a pause with its resume: Begin keeps the screen only if PauseGame returned true, and End
 * clears it, so a second End does nothing.
 */
#include "home/popups/LevelPause.h"

#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"

namespace Vorn {

void LevelPause::Begin() {
  if (ScreenInGame* screen = Locator::Game::ScreenInGame(); screen && screen->PauseGame()) m_Paused = screen;
}

void LevelPause::End() {
  if (ScreenInGame* screen = std::exchange(m_Paused, nullptr)) screen->SetPlaying(true);
}

}  // namespace Vorn
