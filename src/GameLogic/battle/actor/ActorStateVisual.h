#pragma once

// The least of the actor's state and skill visuals that the animation needs: the kernel's actor state drives
// the moving, death and appearance parameters, and the skill animation events drive the skill parameters.

#include "GameLogic/battle/actor/ActorCmpt.h"

namespace LumoGame {

class ActorSMVisual : public ActorCmptOf<ActorSMVisual> {
 protected:
  void Awake() override;

 private:
  void OnStateChange(int32_t eventId);
  int32_t m_lastState = 0;
};

class SkillCasterVisualCmpt : public ActorCmptOf<SkillCasterVisualCmpt> {
 protected:
  void Awake() override;

 private:
  void OnSkillAnimId(int32_t eventId);
  void OnSkillAnimScale(int32_t eventId);
};

}  // namespace LumoGame
