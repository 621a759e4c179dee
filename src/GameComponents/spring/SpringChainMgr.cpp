/*
 * Keeps a list of chains without duplicates, resets each in Update, and in LateUpdate gives all of
 * them the same step count.
 */
#include "GameComponents/spring/SpringChainMgr.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "GameComponents/spring/SpringBone.h"

namespace LumoGame {

void SpringChainMgr::AddBone(SpringBone* bone) {
  if (std::find(m_listBone.begin(), m_listBone.end(), bone) == m_listBone.end()) m_listBone.push_back(bone);
}

void SpringChainMgr::RemoveBone(SpringBone* bone) { std::erase(m_listBone, bone); }

int SpringChainMgr::GetLoopTimes() {
  m_Time += engine::Time::DeltaTime();
  int count = 0;
  while (m_Time >= m_updateDurTime) {
    ++count;
    m_Time -= m_updateDurTime;
    // A frame of 0.25 s would hold seven steps; counting stops at 3 and the remaining time is
    // dropped, so no backlog reaches the next frame.
    if (count == 3) {
      m_Time = 0;
      break;
    }
  }
  return count;
}

void SpringChainMgr::Update() {
  for (size_t i = 0; i < m_listBone.size(); ++i) m_listBone[i]->InitTransforms();
}

void SpringChainMgr::LateUpdate() {
  int loops = GetLoopTimes();
  for (size_t i = 0; i < m_listBone.size(); ++i) m_listBone[i]->UpdateDynamicBones(loops);
}

}  // namespace LumoGame
