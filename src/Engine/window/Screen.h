#pragma once

// The output the game draws to: its size in pixels and its density. The window (or the off-screen target of a
// headless run) keeps these up to date.

#include <glm/glm.hpp>

namespace engine {

class Screen {
 public:
  static int Width() { return size_.x; }
  static int Height() { return size_.y; }
  static glm::ivec2 Size() { return size_; }
  // Dots per inch of the display; 96 where the platform cannot tell.
  static float Dpi() { return dpi_; }

  // For the window and the headless target.
  static void Set(glm::ivec2 size, float dpi);

 private:
  static inline glm::ivec2 size_{750, 1334};
  static inline float dpi_ = 96;
};

}  // namespace engine
