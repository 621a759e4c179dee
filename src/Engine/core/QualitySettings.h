#pragma once

// The engine's quality settings as the game reads and sets them.
//
// The engine has a single quality level. The vertical-sync count is 1 when a windowed frame waits for the
// display's refresh before it is shown and 0 when it is shown as soon as it is drawn; the window's renderer
// follows it from its next frame. Headless frames are never paced by a display.

#include <algorithm>

namespace engine {

class QualitySettings {
 public:
  static int GetQualityLevel() { return 0; }
  static int VSyncCount() { return vSyncCount_; }
  // Counts above 1 present on every refresh: the display cannot be asked to skip refreshes.
  static void SetVSyncCount(int count) { vSyncCount_ = std::clamp(count, 0, 1); }

 private:
  static inline int vSyncCount_ = 1;
};

}  // namespace engine
