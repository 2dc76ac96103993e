/*
 * Runs an Xvfb server for as long as the object lives, and builds the commands that start the game
 * on it and steer the window through xdotool. The server's display number is read from its output
 * during construction, and the commands carry it as an environment setting.
 */
#pragma once
#include <fmt/format.h>

#include <filesystem>

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "support/play/Process.h"

namespace Vorn {

/// An X server with no screen, on which the real game can open its window.
class VirtualDesktop {
 public:
  // With -displayfd 1 the server picks a free display itself and writes its number to standard
  // output, so several can run side by side.
  explicit VirtualDesktop(Vec2Int screen = {540, 960})
      : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", screen.x, screen.y), "-nolisten",
                  "tcp", "-noreset"}) {}
  // SIGTERM lets the server remove its lock file and socket, which the SIGKILL of ~Process would
  // leave behind.
  ~VirtualDesktop() { m_Server.Stop(SIGTERM); }

  std::vector<std::string> GameCommand(const std::filesystem::path& data, Vec2Int size = {540, 960}) const {
    return Process::Built("pelto", {"--data", data, "--size", fmt::format("{}x{}", size.x, size.y)},
                          {m_Display, "SDL_VIDEODRIVER=x11"});
  }
  /// Waits for the game's window, and gives its number.
  std::string FindWindow() const {
    // If no window has appeared when the 60 second limit ends xdotool, there is no line to read
    // and value() throws.
    return Process(Xdotool("search --sync --onlyvisible --name Pelto")).ReadLine().value();
  }
  std::vector<std::string> Xdotool(const std::string& commands) const {
    // Split at spaces, so a single argument cannot contain one.
    return Split("env " + m_Display + " timeout 60 xdotool " + commands, ' ');
  }
  void Do(const std::string& commands) const { Process(Xdotool(commands)).Wait(); }

 private:
  std::string AwaitDisplay() const {
    // Errors share the pipe, so lines that are not numbers are passed over. A line "99" gives
    // "DISPLAY=:99".
    while (const auto line = m_Server.ReadLine())
      if (ParseNumber<int>(*line)) return "DISPLAY=:" + *line;
    throw std::runtime_error("Xvfb did not start");
  }

  // Must stay above m_Display: members are initialised in this order, and AwaitDisplay reads from
  // the server.
  Process m_Server;
  std::string m_Display = AwaitDisplay();
};

}  // namespace Vorn
