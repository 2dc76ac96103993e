#pragma once
#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "platform/Platform.h"

namespace Vorn {

/// One run of the app, from launch to the end of its process. Only one exists at a time.
class Engine {
 public:
  explicit Engine(Platform platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Ends the run without a word to the game; a clean quit calls Quit first.
  ~Engine();

  static Engine& Current();

  /// Everything in a frame but the drawing.
  void Step();
  /// To the background and back. No frames should be stepped in between.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return m_IsPaused; }
  /// Tells the game that it is closing and writes the preferences.
  void Quit();

  struct Exit {
    std::string error;  ///< empty for an ordinary quit
  };
  /// Asks the host to close the app after this frame.
  void RequestQuit();
  /// Ends the app with a message for the player, saving nothing.
  void Fail(std::string message);
  const std::optional<Exit>& ExitRequest() const { return m_Exit; }

  int targetFrameRate = 60;
  /// After all other work of a frame.
  Signal<> frameEnded;

 private:
  friend Platform& Host();

  Platform m_Platform;
  std::optional<Exit> m_Exit;
  double m_FixedTimeOwed = 0;
  bool m_IsPaused = false;
};

}  // namespace Vorn
