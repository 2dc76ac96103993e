/*
 * Starts the windowed program on the game's own scenes, with no options beyond the shared ones.
 */
#include "app/DesktopApp.h"
#include "app/scenes/GameScenes.h"

int main(int argc, char** argv) {
  return Vorn::DesktopApp{.name = "pelto", .description = "Drag the trays, pour the cups.", .start = Vorn::StartGame}
      .Run(argc, argv);
}
