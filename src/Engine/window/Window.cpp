#include "Engine/window/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/window/Screen.h"
#include "Engine/window/WindowNative.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  ~Impl() {
    if (window != nullptr) {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
};

struct WindowAccess {
  static SDL_Window* Native(Window& w) { return w.impl_->window; }
};

namespace {

std::map<uint32_t, Window*>& Windows() {
  static std::map<uint32_t, Window*> windows;
  return windows;
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return size;
  }
  // Leave room for the title bar and borders.
  float scale = std::min({1.0f, usable.w * 0.95f / static_cast<float>(size.x), usable.h * 0.9f / size.y});
  return {std::max(1, static_cast<int>(size.x * scale)), std::max(1, static_cast<int>(size.y * scale))};
}

// The video system falls back on a driver that draws nowhere when the named display cannot be reached: the game
// would then run without a window, a black screen to the player. Such a driver is taken only when asked for.
bool DriverShowsWindows(std::string* reason) {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver != nullptr ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && name == asked) return true;
  if (reason != nullptr) {
    const char* display = std::getenv("DISPLAY");
    *reason = std::string("no display: the display \"") + (display != nullptr ? display : "") + "\" cannot be reached";
  }
  return false;
}

// Starts the video system on a driver that shows windows, once; otherwise leaves it stopped and says why.
bool TryInitVideo(uint32_t flags, std::string* reason) {
  if (!InitSdl(flags)) {
    if (reason != nullptr) *reason = std::string("no display: ") + SDL_GetError();
    return false;
  }
  if (DriverShowsWindows(reason)) return true;
  SDL_QuitSubSystem(flags);
  return false;
}

// An X server resets when its last client leaves, and refuses connections while it does: a game started as another
// one on the same display quits (or right after this process's own look at the display) finds it unreachable for
// a moment. A named display that cannot be reached is asked again until kDisplayWait has passed.
constexpr std::chrono::milliseconds kDisplayWait{2000};
constexpr std::chrono::milliseconds kDisplayRetry{50};

bool InitVideo(uint32_t flags, std::string* reason) {
  const auto deadline = std::chrono::steady_clock::now() + kDisplayWait;
  while (!TryInitVideo(flags, reason)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kDisplayRetry);
  }
  return true;
}

}  // namespace

bool InitSdl(uint32_t flags) { return SDL_InitSubSystem(flags) == 0; }

SDL_Window* NativeWindow(Window& window) { return WindowAccess::Native(window); }

Window* WindowOf(uint32_t windowId) {
  auto found = Windows().find(windowId);
  return found == Windows().end() ? nullptr : found->second;
}

bool Window::DisplayAvailable(std::string* reason) {
  bool named = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!named && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    if (reason != nullptr) {
      *reason = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    }
    return false;
  }
  if (!InitVideo(SDL_INIT_VIDEO, reason)) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // The click that gives the window focus is a tap like any other: without this the window system drops it, and
  // the first press after the window opens or comes back to the front does nothing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::string reason;
  if (!InitVideo(SDL_INIT_VIDEO | SDL_INIT_EVENTS, &reason)) {
    throw std::runtime_error("cannot start the video system: " + reason);
  }
  glm::ivec2 size = options.fitToDisplay ? FitToDisplay(options.size) : options.size;
  uint32_t flags = SDL_WINDOW_SHOWN;
  flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
  flags |= options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
  auto impl = std::make_unique<Impl>();
  impl->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (impl->window == nullptr) {
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + error);
  }
  std::unique_ptr<Window> window(new Window(std::move(impl)));
  Windows()[SDL_GetWindowID(window->impl_->window)] = window.get();
  window->UpdateScreen();
  return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() { Windows().erase(SDL_GetWindowID(impl_->window)); }

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(impl_->window, &size.x, &size.y);
  return size;
}

void Window::SetSize(glm::ivec2 size) {
  SDL_SetWindowSize(impl_->window, size.x, size.y);
  UpdateScreen();
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GetWindowSizeInPixels(impl_->window, &size.x, &size.y);
  return size;
}

float Window::Dpi() const {
  float ddpi = 0;
  int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
  if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) {
    return 96 * PixelScale().x;
  }
  return ddpi;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

glm::vec2 Window::PixelScale() const {
  glm::vec2 points = Size();
  glm::vec2 pixels = DrawableSize();
  return {points.x > 0 ? pixels.x / points.x : 1, points.y > 0 ? pixels.y / points.y : 1};
}

void Window::UpdateScreen() const { Screen::Set(DrawableSize(), Dpi()); }

}  // namespace engine
