/*
 * Moves each registered singleton from a waiting list to the update list, and to the late-update
 * list if it wants that. Registration only queues; the next OnUpdate starts what is queued and
 * updates it in the same pass.
 */
#include "GameLogic/framework/core/BehaviourSingleSystem.h"

#include <algorithm>

namespace LumoGame {

void RegisterBehaviourSingleton(BaseBehaviourSingleton& instance) {
  BehaviourSingleSystem::Instance().RegSingleton(instance);
}

void BehaviourSingleSystem::RegSingleton(BaseBehaviourSingleton& instance) {
  bool known = std::find(m_listInst.begin(), m_listInst.end(), &instance) != m_listInst.end();
  ZLogger::Assert(!known);
  m_listInst.push_back(&instance);
  m_listStart.push_back(&instance);
}

// Walked by index: a singleton created by another one's Start joins this same walk.
void BehaviourSingleSystem::StartPending() {
  for (size_t i = 0; i < m_listStart.size(); ++i) {
    // Copied out before Start, which may register another singleton and make the list reallocate.
    BaseBehaviourSingleton* instance = m_listStart[i];
    ZLogger::Assert(!instance->m_isStart);
    instance->m_isStart = true;
    instance->Start();
    m_listUpdate.push_back(instance);
    if (instance->IsHaveLateUpdate()) {
      m_listLateUpdate.push_back(instance);
    }
  }
  m_listStart.clear();
}

void BehaviourSingleSystem::OnUpdate() {
  if (!m_listStart.empty()) {
    StartPending();
  }
  // Counted after StartPending, so fresh singletons are included; one registered during an Update
  // waits for the next pass.
  size_t count = m_listUpdate.size();
  for (size_t i = 0; i < count; ++i) {
    m_listUpdate[i]->Update();
  }
}

void BehaviourSingleSystem::OnLateUpdate() {
  size_t count = m_listLateUpdate.size();
  for (size_t i = 0; i < count; ++i) {
    m_listLateUpdate[i]->LateUpdate();
  }
}

}  // namespace LumoGame
