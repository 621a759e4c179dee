#pragma once

// The game's desktop window. Its drawable size (in pixels, larger than its size on high-DPI displays) is what
// `Screen` reports and what the renderer draws into.

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct WindowOptions {
  std::string title = "Lumo";
  glm::ivec2 size{750, 1334};
  // Shrinks the size, keeping its aspect, until it fits the display's usable area.
  bool fitToDisplay = true;
  bool resizable = true;
  bool highDpi = true;
};

class Window {
 public:
  // Whether a window can be opened here; otherwise `reason` says why.
  static bool DisplayAvailable(std::string* reason = nullptr);
  // Throws std::runtime_error when no window can be opened.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In screen coordinates (points).
  glm::ivec2 Size() const;
  void SetSize(glm::ivec2 size);
  // In pixels.
  glm::ivec2 DrawableSize() const;
  float Dpi() const;
  void SetTitle(const std::string& title);
  // Pixels per point, for turning window coordinates of the mouse into pixels.
  glm::vec2 PixelScale() const;
  // Brings `Screen` up to date; the event pump calls it when the window changes size.
  void UpdateScreen() const;

 private:
  friend struct WindowAccess;
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
