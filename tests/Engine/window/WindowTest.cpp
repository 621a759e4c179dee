// The desktop window, opened on the window system's off-screen driver so that it runs without a display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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

// Sets an environment variable for one scope and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A display that cannot be reached leaves the video system on a driver that draws nowhere: the game must not start
// without a window there, but say so, while a driver asked for by name (as the tests do) is still taken.
TEST(WindowTest, AnUnreachableDisplayIsRefusedRatherThanRunWithoutAWindow) {
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv display("DISPLAY", ":65123");
  std::string reason;
  EXPECT_FALSE(Window::DisplayAvailable(&reason));
  EXPECT_NE(reason.find(":65123"), std::string::npos) << reason;
  EXPECT_THROW(Window::Open(WindowOptions{.size = {75, 133}, .fitToDisplay = false}), std::runtime_error);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

  ScopedEnv asked("SDL_VIDEODRIVER", "dummy");
  EXPECT_TRUE(Window::DisplayAvailable(&reason)) << reason;
}

}  // namespace
}  // namespace engine
