/*
 * Checks that Show presents a frame once, and again only after an event that loses the picture.
 * Send puts events into SDL's queue, and PollEvents must run before the next Show for the window
 * to hear of them.
 */
#include <SDL.h>

#include "engine/render/Renderer.h"
#include "host/DesktopPlatform.h"
#include "host/Window.h"
#include "support/driver/Driver.h"

namespace Vorn {
namespace {
void Send(Uint8 windowEvent) {
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .event = windowEvent};
  SDL_PushEvent(&event);
}

TEST(Window, PresentsAgainOnlyWhenItsPictureIsLost) {
  Driver::WillDraw();
  Window window("exposed", {64, 64}, Window::Kind::Offscreen);
  Renderer renderer(SystemFonts());
  window.PollEvents();  // those of its opening
  EXPECT_TRUE(window.Show(renderer)) << "the first frame";
  EXPECT_FALSE(window.Show(renderer)) << "the same picture";
  Send(SDL_WINDOWEVENT_MOVED);
  window.PollEvents();
  EXPECT_FALSE(window.Show(renderer)) << "a move keeps the picture";
  Send(SDL_WINDOWEVENT_EXPOSED);
  window.PollEvents();
  EXPECT_TRUE(window.Show(renderer)) << "an expose loses it";
  // One expose is worth one more frame; the present above has used it up.
  EXPECT_FALSE(window.Show(renderer));
}
}  // namespace
}  // namespace Vorn
