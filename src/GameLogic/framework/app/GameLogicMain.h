#pragma once

// The one door through which the engine's callbacks reach the game logic. Every entry point first takes the
// frame snapshot, then passes the callback to `GameApp`.

namespace LumoGame {

class GameLogicMain {
 public:
  // One-time set-up on the first call of either initialisation; the main login window on every call.
  static bool Init();
  static bool InitInSkillEditorMode();
  static void InitLog();

  static void Start();
  static void Update();
  static void LateUpdate();
  static void FixedUpdate();
  static void Destroy();

 private:
  static void InitOnce(bool skillEditor);
  static inline bool m_init = false;
};

}  // namespace LumoGame
