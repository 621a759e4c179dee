// The desktop window, opened on the window system's off-screen driver so that it runs without a display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/window/Window.h"

namespace engine {
namespace {

// A player's click on a window in the background both brings it to the front and presses what lies under the
// pointer, as a tap on a phone does: the window system is told not to drop the click that gives the focus.
TEST(WindowTest, TheClickThatFocusesTheWindowReachesTheGame) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<Window> window;
  try {
    window = Window::Open(WindowOptions{.size = {75, 133}, .fitToDisplay = false});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no off-screen window here: " << e.what();
  }
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine
