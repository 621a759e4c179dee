#pragma once

// Drives every enabled spring chain from one fixed-rate clock: each frame (before animation) the chains go back
// to their rest pose, and each late frame (after it) they advance by the steps due, at most one step each.

#include <vector>

#include "ZavGameLib/base/BBehaviourSingleton.h"

namespace LumoGame {

class SpringBone;

class SpringChainMgr : public BBehaviourSingleton<SpringChainMgr> {
 public:
  void AddBone(SpringBone* bone);
  void RemoveBone(SpringBone* bone);
  // Steps due this frame, 0 to 3; three in one frame restart the clock.
  int GetLoopTimes();
  const std::vector<SpringBone*>& Bones() const { return m_listBone; }

  float m_updateDurTime = 0.033333335f;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<SpringBone*> m_listBone;
  float m_Time = 0;
};

}  // namespace LumoGame
