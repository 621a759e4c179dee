#pragma once

// The least of the actor's state visuals that the animation needs: the kernel's actor state drives the moving,
// death and appearance parameters.

#include "GameLogic/battle/actor/ActorCmpt.h"

namespace LumoGame {

class ActorSMVisual : public ActorCmptOf<ActorSMVisual> {
 protected:
  void Awake() override;

 private:
  void OnStateChange(int32_t eventId);
  int32_t m_lastState = 0;
};

}  // namespace LumoGame
