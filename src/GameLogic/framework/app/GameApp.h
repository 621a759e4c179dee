#pragma once

// The game logic: a fixed, ordered list of logic systems, built once at start, to which every engine callback is
// passed in list order. The order is behaviour: an earlier system sees each callback first.

#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

class GameApp : public Singleton<GameApp> {
 public:
  void Init();
  void RegistAllSystem();
  // Refuses a system already in the list; keeps one only when its OnInit answers true.
  bool AddLogicSys(ILogicSys& system);

  void Start();
  void Update();
  void LateUpdate();
  void FixedUpdate();
  void Destroy();
  void RoleLogout();
  // Turns the physics' automatic transform synchronisation off; GameApp::Init does the same itself.
  void InitSystemSetting();

  const std::vector<ILogicSys*>& Systems() const { return m_listLogicMgr; }

 private:
  template <class Hook>
  void Pass(Hook hook);

  std::vector<ILogicSys*> m_listLogicMgr;
};

}  // namespace LumoGame
