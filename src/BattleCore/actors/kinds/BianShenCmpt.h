#pragma once

// A player's transformation into one of its forms for a limited time: a buff for the duration, the form's start
// and during skills, one use of the form, and a countdown once a second; at the end the form's end skills run and
// the during skills stop with their bullets.

#include <cstdint>
#include <vector>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/kinds/BianShenCfgMgr.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class BianShenCmpt : public ActorEntityCmpt {
 public:
  void Awake() override;
  void OnDestroy() override;

  void OnActorBianShenStart(uint32_t type);
  void OnActorBianShenEnd();
  void SetAttachSkill(uint32_t type, BianShenSkillTriggerType trigger);
  void AddDuringSkillList(uint32_t skillId);
  void RmvDuringSkillList();
  void StartTimer();
  void StopTimer();
  void UpdateTime();
  void ActorBianShenEnd();

  uint32_t BianShenType() const { return m_bianShenType; }
  FP BianShenTime() const { return m_bianShenTime; }
  const std::vector<uint32_t>& DuringSkillList() const { return m_duringSkillList; }
  int32_t UnDeadBuffId() const { return m_bianShenUnDeadBuffId; }

 private:
  uint32_t m_bianShenType = 0;
  int32_t m_bianShenUnDeadBuffId = 0;
  std::vector<uint32_t> m_duringSkillList;
  bool m_inited = false;
  FP m_bianShenTime = FP(3);
  FP m_internalTime = FP::One;
  FTimerSlot m_bossBuffStartTimer;
};

}  // namespace BattleCore
