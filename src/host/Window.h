#pragma once
#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Vorn {

class Renderer;

/// A desktop window with an OpenGL ES 3.0 context, standing in for a phone's screen.
class Window {
 public:
  enum class Kind { Visible, Offscreen };

  /// Throws when there is no display or no OpenGL ES 3.0.
  Window(const std::string& title, Vec2Int size, Kind kind = Kind::Visible);

  /// Hands waiting input to the engine and keeps the screen's size true. While minimised, sleeps a while first.
  void PollEvents();
  bool IsMinimised() const { return m_IsMinimised; }
  /// By its close button, SIGINT or SIGTERM.
  bool IsClosed() const { return m_IsClosed; }

  /// Where the picture's bottom left lies: a window wider than 9:16 has it centred.
  Vec2Int PictureOrigin() const { return m_PictureOrigin; }
  /// Draws the frame and presents it, unless its picture is the one on screen. Gives whether it did.
  bool Show(Renderer& renderer);

 private:
  void Handle(const SDL_Event& event);
  void FitPicture();
  Vec2 ToPicture(int x, int y) const;

  std::shared_ptr<void> m_Video;
  std::shared_ptr<SDL_Window> m_Window;
  std::shared_ptr<void> m_Context;
  Vec2Int m_PictureOrigin{};
  float m_PixelsPerPoint = 1;
  bool m_IsMinimised = false, m_IsClosed = false;
  /// The picture on screen has gone: the window was exposed, resized, or hidden as the app went to the background.
  bool m_IsDamaged = true;
};

}  // namespace Vorn
