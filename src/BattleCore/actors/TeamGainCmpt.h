#pragma once

// A buff that two players get while they stand close together; both sides of a pair switch together.

#include <cstdint>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "FixedMath/FP.h"
#include "Support/Ref.h"

namespace BattleCore {

// The parameter of ACTOR_TEAM_GAIN_EFFECT: the gain's new state and the player's role.
struct BattleTeamGainParam : VisualParamObject {
  bool needChange = false;
  uint64_t roleid = 0;
};

class TeamGainCmpt : public ActorEntityCmpt {
 public:
  void Awake() override;
  void CheckTeamGain();

  FP m_teamPlayerDisX;
  FP m_teamPlayerDisZ;
  bool m_isTriggerGain = false;
  uint32_t m_addBuff = 0;  // 0: the level has no team gain
  lumo::Ref<ActorEntity> m_teamEntity;

 private:
  ActorEntity* FindPartner() const;
};

}  // namespace BattleCore
