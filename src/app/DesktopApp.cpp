/*
 * Parses the command line, opens the window and steps the engine until the window closes or an
 * exit is asked for. Run creates the lock, window, renderer and engine as locals and lends the
 * last three to RunFrames, so they are destroyed in reverse order when the loop is over. An exit
 * request that carries an error becomes an exception after the loop, and Run turns exceptions into
 * one line and exit code 1.
 */
#include "app/DesktopApp.h"

#include <BuildSettings.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/render/Renderer.h"
#include "host/DesktopDevice.h"
#include "host/DesktopPlatform.h"
#include "host/FolderLock.h"
#include "host/SystemClock.h"
#include "host/Window.h"

namespace Vorn {
namespace {
void RunFrames(Engine& engine, Window& window, Renderer& renderer) {
  using namespace std::chrono;
  auto nextFrame = steady_clock::now();
  while (!window.IsClosed() && !engine.ExitRequest()) {
    window.PollEvents();
    engine.SetPaused(window.IsMinimised());
    if (engine.IsPaused()) continue;
    engine.Step();
    // A picture like the one on screen is neither drawn nor presented; the sleep below still paces the frames.
    window.Show(renderer);
    // A frame is due one period after the last, about 16.7 ms at a rate of 60. When a frame is
    // late, the current time wins, so lost time is dropped and not made up by a rush of frames.
    // The inner max keeps a rate of zero from dividing by zero.
    nextFrame = std::max(nextFrame + nanoseconds(1s) / std::max(engine.targetFrameRate, 1), steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  // Quits before the error is looked at, so the engine is told to quit even when the exit is a
  // failure.
  engine.Quit();
  if (const auto& exit = engine.ExitRequest(); exit && !exit->error.empty()) throw std::runtime_error(exit->error);
}
}  // namespace

int DesktopApp::Run(int argc, char** argv) const {
  std::string data = DesktopDevice::DefaultDataFolder(), size = "540x960";
  CLI::App options(description, name);
  options.add_option("--data", data, "Where the save lives")->type_name("DIR")->capture_default_str();
  options.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  options.set_version_flag("--version", std::string(BuildSettings::VERSION));
  if (addOptions) addOptions(options);

  try {
    options.parse(argc, argv);
    // A file size limit should fail the write, as a full disk does, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const Vec2Int pixels = Screen::ParseSize(size);
    // Declared before the window and the engine, so it is released after both are gone.
    const FolderLock lock(data);
    Window window("Pelto", pixels);
    Renderer renderer(SystemFonts());
    const Object console;
    PrintLog(console);
    Engine engine(
        MakeDesktopPlatform(std::make_shared<SystemClock>(), std::make_shared<DesktopDevice>(data, isEditor)));
    // The first scene is loaded only now, with the engine already built.
    start();
    RunFrames(engine, window, renderer);
    // Help and version requests arrive as CLI::Success, which is a std::exception too, so this
    // handler must come before the general one. It prints the text and returns 0.
    return 0;
  } catch (const CLI::Success& request) {
    return options.exit(request);
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace Vorn
