/*
 * Starts the windowed program as the level editor, or as the game when --play is given. The flag
 * is captured by reference, because the parser fills it in after the lambdas are made and start
 * reads it later still.
 */
#include <CLI/CLI.hpp>

#include "app/DesktopApp.h"
#include "app/scenes/EditorScene.h"
#include "app/scenes/GameScenes.h"

int main(int argc, char** argv) {
  bool plays = false;
  return Vorn::DesktopApp{
      .name = "pelto-editor",
      .description = "Pelto's level editor.",
      .isEditor = true,
      .start = [&] { plays ? Vorn::StartGame() : Vorn::StartEditor(); },
      .addOptions =
          [&](CLI::App& options) { options.add_flag("--play", plays, "Open the game, with the developer's keys"); }}
      .Run(argc, argv);
}
