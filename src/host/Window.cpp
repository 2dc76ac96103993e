/*
 * Opens an SDL window with an OpenGL ES context and links it to the engine. PollEvents fits the
 * picture to the window, then turns SDL's events into engine input or into the minimised, closed
 * and damaged flags. Show passes the damage on to the renderer and swaps buffers only when
 * something was drawn. The picture keeps a phone's shape, so mouse positions are shifted by its
 * origin.
 */
#include "host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace Vorn {
namespace {
// A minimised game looks for events this often. SDL's own wait polls every millisecond while no window shows.
constexpr int SleepMilliseconds = 100;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Any button other than the middle and the left counts as the right one.
PointerButton ButtonOf(const SDL_MouseButtonEvent& event) {
  return event.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
         : event.button == SDL_BUTTON_LEFT ? PointerButton::Left
                                           : PointerButton::Right;
}

// A variable that is set but empty counts as unset.
bool HasEnvironment(const char* name) { return SDL_getenv(name) && *SDL_getenv(name); }

// SDL applies these to windows and contexts made afterwards, so a change in samples needs a new
// window.
void SetContextAttributes(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// Needs a current context. The names are those of Mesa's renderers that draw on the processor.
bool IsSoftwareRasteriser() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}
}  // namespace

Window::Window(const std::string& title, Vec2Int size, Kind kind) {
  if (kind == Kind::Offscreen) {
    // Must precede SDL_Init, which picks the driver. The override also beats a driver named in the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY") && !HasEnvironment("SDL_VIDEODRIVER")) {
    throw std::runtime_error("There is no display to open a window on");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");
  // The pointer only carries the deleter. As the first of the three handles it is released last,
  // after the context and the window.
  m_Video.reset(this, [](void*) { SDL_Quit(); });
  // With no display in reach SDL falls back to drawing nowhere.
  if (kind == Kind::Visible && !HasEnvironment("SDL_VIDEODRIVER") &&
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
    throw std::runtime_error("Cannot reach the display");

  // Gives whether a context was made. The first try, without samples, shows which renderer is in
  // use; a graphics card then gets 4 samples, or 0 again if those are refused. The old context is
  // dropped before its window is replaced.
  const auto open = [&](int samples) {
    m_Context.reset();
    SetContextAttributes(samples);
    m_Window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        SDL_DestroyWindow);
    if (void* context = m_Window ? SDL_GL_CreateContext(m_Window.get()) : nullptr)
      m_Context.reset(context, SDL_GL_DeleteContext);
    return m_Context != nullptr;
  };
  // Smooth edges are nearly free on a graphics card, and double the frame time without one.
  if (!open(0) || (!IsSoftwareRasteriser() && !open(4) && !open(0))) Fail("Cannot start OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
  // Hidden until now, so the windows made on the way do not flash up.
  SDL_ShowWindow(m_Window.get());
}

void Window::FitPicture() {
  Vec2Int pixels, points;
  SDL_GL_GetDrawableSize(m_Window.get(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
  // Above 1 on a dense display: 2880 pixels over 1440 points give 2. The lower bound avoids a
  // division by zero.
  m_PixelsPerPoint = static_cast<float>(pixels.x) / std::max(points.x, 1);
  // Keeps the shape between 9:16 and 9:21, rounding up. A window of 1920x1080 gets a picture of
  // 608x1080 at x = 656; one of 1080x2700 gets 1080x2520 at y = 90.
  const Vec2Int picture(std::min(pixels.x, (pixels.y * 9 + 15) / 16), std::min(pixels.y, (pixels.x * 21 + 8) / 9));
  m_PictureOrigin = (pixels - picture) / 2;
  Screen::SetSize(picture);
}

// Scales before shifting, since the origin is in pixels. With one pixel per point and an origin of
// 656, x = 700 becomes 44.
Vec2 Window::ToPicture(int x, int y) const { return Vec2(x, y) * m_PixelsPerPoint - Vec2(m_PictureOrigin); }

void Window::PollEvents() {
  if (m_IsMinimised) SDL_Delay(SleepMilliseconds);
  // Comes before the events, whose positions depend on the scale and the origin.
  FitPicture();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  // SDL reports the first finger on a touch screen as the mouse.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::Queue(Input::PointerMoved{ToPicture(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return Input::Queue(Input::PointerPressed{ToPicture(event.button.x, event.button.y),
                                                event.type == SDL_MOUSEBUTTONDOWN, ButtonOf(event.button)});
    case SDL_MOUSEWHEEL:
      return Input::Queue(Input::WheelTurned{event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key counts once, except Backspace, which goes on deleting.
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return;
      return Input::Queue(Input::KeyPressed{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
      return Input::Queue(Input::TextTyped{event.text.text});
    case SDL_WINDOWEVENT:
      m_IsMinimised = SDL_GetWindowFlags(m_Window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
      // Adds to earlier damage, which lasts until Show takes it.
      m_IsDamaged |= m_IsMinimised || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
      return;
    case SDL_QUIT:
      m_IsClosed = true;
      return;
    default:
      return;
  }
}

bool Window::Show(Renderer& renderer) {
  // Clears the flag as it is read, and tells the renderer before it decides whether to draw.
  if (std::exchange(m_IsDamaged, false)) renderer.ForgetShown();
  if (!renderer.DrawIfChanged(m_PictureOrigin)) return false;
  SDL_GL_SwapWindow(m_Window.get());
  return true;
}

}  // namespace Vorn
