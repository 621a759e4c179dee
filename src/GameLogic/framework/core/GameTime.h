#pragma once

// The snapshot of the engine's clock that every logic entry point takes first, so that all code inside one
// callback reads the same time; and the skill-editor flag.

#include <cstdint>

namespace LumoGame {

class GameTime {
 public:
  static void StartFrame();
  // Read live at each call; not part of the snapshot.
  static double realtimeSinceStartup();

  static inline float time = 0;          // scaled seconds since start
  static inline float deltaTime = 0;     // this frame's duration
  static inline int32_t frameCount = 0;  // the engine's frame counter
  static inline float unscaledTime = 0;  // seconds since start, ignoring the time scale
};

class GameRuntime {
 public:
  static bool IsSkillEditor() { return m_isSkillEditor; }
  // Only inside the engine's editor can the flag be on.
  static void SetIsSkillEditor(bool on);

 private:
  static inline bool m_isSkillEditor = false;
};

}  // namespace LumoGame
