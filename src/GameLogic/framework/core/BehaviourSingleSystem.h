#pragma once

// Starts the behaviour singletons at the first update pass after their creation, then updates them every frame
// and late-updates those that asked for it when they were started. Nothing is ever unregistered.

#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

class BehaviourSingleSystem : public BaseLogicSys<BehaviourSingleSystem> {
 public:
  void RegSingleton(BaseBehaviourSingleton& instance);

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void StartPending();

  std::vector<BaseBehaviourSingleton*> m_listInst;
  std::vector<BaseBehaviourSingleton*> m_listStart;
  std::vector<BaseBehaviourSingleton*> m_listUpdate;
  std::vector<BaseBehaviourSingleton*> m_listLateUpdate;
};

}  // namespace LumoGame
