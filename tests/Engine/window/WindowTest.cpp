// The desktop window, opened on the window system's off-screen driver so that it runs without a display.

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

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

// An X server of the test's own, ready before the test goes on (Xvfb names the display it took, on a pipe, once it
// listens), reached through a display number that answers only `delay` after the constructor returns: its socket is
// a link to the server's, made then. So a display that is still coming up (or resetting, as an X server does when
// its last client leaves) is found by a game that starts on it, however long a loaded machine takes to start the
// server. The number is held by a lock file of its own, as an X server holds its display.
class LateXServer {
 public:
  explicit LateXServer(std::chrono::milliseconds delay) {
    const std::optional<std::string> served = StartServer();
    if (!served || !HoldFreeNumber()) return;
    linker_ = std::thread([this, delay, target = Socket(*served)] {
      std::this_thread::sleep_for(delay);
      linked_ = ::symlink(target.c_str(), Socket(number_).c_str()) == 0;
    });
    display_ = ":" + number_;
  }
  ~LateXServer() {
    if (linker_.joinable()) linker_.join();
    if (linked_) ::unlink(Socket(number_).c_str());
    if (!number_.empty()) ::unlink(Lock(number_).c_str());
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  LateXServer(const LateXServer&) = delete;
  LateXServer& operator=(const LateXServer&) = delete;

  const std::string& Display() const { return display_; }

 private:
  static std::string Socket(const std::string& number) { return "/tmp/.X11-unix/X" + number; }
  static std::string Lock(const std::string& number) { return "/tmp/.X" + number + "-lock"; }

  // Starts Xvfb on a display it picks and waits until it listens; the display's number.
  std::optional<std::string> StartServer() {
    int ready[2];
    if (::pipe(ready) != 0) return std::nullopt;
    pid_ = fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(ready[1]);
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    return number.empty() ? std::nullopt : std::optional(number);
  }
  // Takes a display number that no server holds, by its lock file, which no other server then takes.
  bool HoldFreeNumber() {
    for (int n = 170; n < 230; ++n) {
      const std::string number = std::to_string(n);
      if (std::filesystem::exists(Socket(number))) continue;
      const int lock = ::open(Lock(number).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
      if (lock < 0) continue;
      const std::string pid = std::to_string(::getpid()) + "\n";
      const bool written = ::write(lock, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
      ::close(lock);
      number_ = number;
      return written;
    }
    return false;
  }

  std::string display_;
  std::string number_;
  pid_t pid_ = -1;
  std::thread linker_;
  std::atomic<bool> linked_ = false;
};

bool HasXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// A game started as another quits on the same display meets the X server's reset, which refuses it for a moment;
// a display that answers within that moment is taken, as one that answers late at its start is.
TEST(WindowTest, ADisplayThatAnswersAMomentLateIsTaken) {
  if (!HasXvfb()) GTEST_SKIP() << "no Xvfb here";
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  LateXServer server(std::chrono::milliseconds(400));
  ASSERT_FALSE(server.Display().empty()) << "no X server started, or no free display number";
  ScopedEnv display("DISPLAY", server.Display().c_str());
  std::string reason;
  EXPECT_TRUE(Window::DisplayAvailable(&reason)) << reason;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
