#pragma once

// Shows a player actor's transformation: the form's model with a burst at the start, the normal model again at
// the end, and the three moments relayed to the battle screens.

#include <cstdint>

#include "GameLogic/combat/battle/actor/ActorCmpt.h"

namespace ResDef {
struct BianShenBaseConfig;
}

namespace LumoGame {

class BianShenVisualCmpt : public ActorCmptOf<BianShenVisualCmpt> {
 public:
  void OnActorBianShenStart(int32_t eventId);
  void OnActorBianShenEnd(int32_t eventId);
  void OnBianShenLeftCountChange(int32_t eventId);
  void BianShenEnd(uint32_t bianShenType);
  void CreateShowEffect();
  // Switches the actor's body to the form's model; a form whose model has no row keeps the current one.
  static void BianShenVisualChg(GameActor& actor, const ResDef::BianShenBaseConfig* row);

 protected:
  void Awake() override;
  void OnDestroy() override {}

 private:
  // A battle runs, the actor exists and its entity lives.
  bool CanShow();
  uint32_t FormTypeOf(int32_t eventId);
};

}  // namespace LumoGame
