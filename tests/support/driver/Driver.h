#pragma once
#include <nlohmann/json_fwd.hpp>

#include <map>

#include "app/scenes/GameScenes.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "host/DesktopDevice.h"
#include "host/FolderLock.h"
#include "host/Window.h"
#include "support/driver/TempFolder.h"
#include "support/driver/VirtualClock.h"

namespace Vorn {

struct DriverOptions {
  std::filesystem::path data;  ///< a temporary folder when empty
  std::uint32_t seed = 1;
  std::string clock = "2026-03-02T10:00:00";
  Vec2Int size{540, 960};
  std::filesystem::path levels;  ///< these files replace the first records of the list
  std::string player;            ///< JSON merged into the player record, at the next launch only
  std::optional<int> abVariant;  ///< of the active AB test, stored before each launch; unset, the game draws one
  bool isEditor = false;
  bool printsLog = false;
  /// JSON merge patches to files of content/, by file name.
  std::map<std::string, std::string> content;
  /// Lets a test swap parts of the platform before each launch.
  std::function<void(Platform&, DeviceInfo&)> configure;
  Action start = StartGame;
};

/// Plays the real game through real input, on a virtual clock at 60 frames a second. What cannot be done throws.
class Driver {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;
  static constexpr const char* ActiveAbTest = "AB_20250415";
  DriverOptions options;

  void Launch();
  /// Launches, accepts at the consent gate if it asks, and waits until the loading screens have gone.
  void Boot();
  void Quit();
  /// Ends the run without a word, as when the process is killed.
  void Kill();
  void Relaunch(double secondsClosed = 0);
  bool IsRunning() const { return m_Run != nullptr; }
  /// To the background and back.
  void Away(double seconds);
  VirtualClock& GetClock();

  void Frames(int count = 1);
  void Wait(double seconds);
  /// Throws when it has not come true in that much game time.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 20);
  /// For what takes real time, such as a web request.
  void WaitForNetwork(const std::function<bool()>& condition);
  /// Until that screen is showing and takes taps.
  void WaitForScreen(const std::string& className, double seconds = 20);

  /// The top-most control of that name or caption that a finger could reach.
  void Tap(const std::string& name);
  bool CanTap(const std::string& name) const;
  // One frame each. Pixels count from the top left; a cell is (row, column) and may have fractions.
  void PointerDown(Vec2 pixel, PointerButton button = PointerButton::Left);
  void PointerMove(Vec2 pixel);
  void PointerUp(Vec2 pixel, PointerButton button = PointerButton::Left);
  void Press(Vec2 cell) { PointerDown(PixelOfCell(cell)); }
  void Move(Vec2 cell) { PointerMove(PixelOfCell(cell)); }
  void Release() { PointerUp(Input::PointerPixel()); }
  void Swipe(Vec2 fromPixel, Vec2 toPixel, int frames = 10);
  void Type(const std::string& text);
  void Key(const std::string& name, bool isDown);

  /// The class names of those showing, the top one last.
  std::vector<std::string> Screens() const;
  bool IsShowing(const std::string& className) const;
  std::vector<std::string> Texts() const;
  nlohmann::json State() const;
  /// Every line of this driver's runs that passed the log's filter.
  const std::vector<LogMessage>& LogLines() const { return m_Log; }
  bool HasLogged(std::string_view part) const;
  /// Those logged since the last TakeExceptions.
  const std::vector<std::string>& Exceptions() const { return m_Exceptions; }
  std::vector<std::string> TakeExceptions() { return std::exchange(m_Exceptions, {}); }

  /// Opens an offscreen window on first use.
  Renderer& GetRenderer();
  /// For a test that draws without a driver: the graphics driver leaks a little when it is unloaded, so leaks are only
  /// checked in runs that do not draw.
  static void WillDraw();
  /// From now on every frame is shown in the offscreen window as the desktop shows it: drawn and presented only when
  /// its picture has changed. Gives how many were presented since the last call.
  int TakePresentedFrames();
  /// From now on every frame is gathered as for the desktop, but not drawn, to check that no changed picture goes
  /// uncounted.
  void FollowPicture();
  void Shot(const std::filesystem::path& file);

 private:
  struct Run {
    Object listener;
    std::optional<FolderLock> lock;
    std::optional<Engine> engine;
  };
  std::filesystem::path PatchContent(const std::filesystem::path& shipped) const;
  void ApplyOverrides();
  void Send(Input::Event event);
  Vec2 PixelOfCell(Vec2 cell) const;

  TempFolder m_Scratch;
  std::shared_ptr<VirtualClock> m_Clock;
  std::vector<LogMessage> m_Log;
  std::vector<std::string> m_Exceptions;
  std::optional<Window> m_Window;
  std::optional<Renderer> m_Renderer;
  std::optional<int> m_Presented;
  bool m_IsFollowing = false;
  std::unique_ptr<Run> m_Run;
};

}  // namespace Vorn
