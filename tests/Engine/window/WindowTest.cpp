// The desktop window, opened on the window system's off-screen driver so that it runs without a display.

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

// An X server of the test's own on a display number that no other server holds, started `delay` after the
// constructor returns, as a display that is still coming up (or resetting, as an X server does when its last
// client leaves) is found by a game that starts on it.
class LateXServer {
 public:
  explicit LateXServer(const char* delay) {
    for (int n = 170; n < 230 && display_.empty(); ++n) {
      if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) display_ = ":" + std::to_string(n);
    }
    const std::string command = std::string("sleep ") + delay + "; exec Xvfb " + display_ + " -nolisten tcp";
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~LateXServer() {
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  LateXServer(const LateXServer&) = delete;
  LateXServer& operator=(const LateXServer&) = delete;

  const std::string& Display() const { return display_; }

 private:
  std::string display_;
  pid_t pid_ = -1;
};

bool HasXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// A game started as another quits on the same display meets the X server's reset, which refuses it for a moment;
// a display that answers within that moment is taken, as one that answers late at its start is.
TEST(WindowTest, ADisplayThatAnswersAMomentLateIsTaken) {
  if (!HasXvfb()) GTEST_SKIP() << "no Xvfb here";
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  LateXServer server("0.4");
  ASSERT_FALSE(server.Display().empty()) << "no free display number";
  ScopedEnv display("DISPLAY", server.Display().c_str());
  std::string reason;
  EXPECT_TRUE(Window::DisplayAvailable(&reason)) << reason;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
