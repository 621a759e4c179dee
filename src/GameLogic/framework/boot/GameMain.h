#pragma once

// The hand-over from the boot to the game logic: the start scene's main component, the components that forward
// the engine's callbacks to the logic, and the installation of the facades' implementations.

#include <string>

#include "Engine/scene/Component.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"

namespace LumoGame {

class GameMain : public engine::Component {
 public:
  static constexpr const char* kSceneName = "SceneMain";
  // Non-zero once the start failed in a way that ends the program; the desktop program exits with it.
  static inline int s_exitCode = 0;

  bool m_useHotLogic = false;

  void Start() override;
  void Update() override;

  // The fixed-point table of the battle mathematics, checked against the one compiled into the kernel.
  static bool InitFixedLib();
};

// Forwards every engine callback to the compiled-in logic.
class LogicApp : public BBehaviourSingleton<LogicApp> {
 public:
  void InitInGameMode();
  void InitInSkillEditorMode();
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;
};

// Would run logic modules from downloaded files. This client never runs downloaded code: the modules are read
// and their unscramble step refuses them, so nothing is found and every callback is skipped.
class HotLogicApp : public BBehaviourSingleton<HotLogicApp> {
 public:
  void InitInGameMode();
  void InitInSkillEditorMode() {}
  bool Loaded() const { return m_gameLogicLoaded; }

 private:
  // Reads, unscrambles and unzips one module; false (with a warning) at the first step that fails.
  static bool LoadAssembly(const std::string& dllName);
  bool m_gameLogicLoaded = false;
};

class BaseLibMgr {
 public:
  // Installs the implementations behind the facades, once per process.
  static void InitLib();
  static bool Inited() { return m_inited; }

 private:
  static inline bool m_inited = false;
};

}  // namespace LumoGame
