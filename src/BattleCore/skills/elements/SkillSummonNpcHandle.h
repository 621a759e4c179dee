#pragma once

// Calls monsters of the caster's side in around the caster when it starts.

#include <cstdint>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class SkillSummonNpcHandle : public SkillShootBaseHandle<SkillElemSummonNpc> {
 public:
  using SkillShootBaseHandle::SkillShootBaseHandle;

  // Creates count monsters at random points within range of the centre, kept short of walls; each draws twice.
  static void SummonNpc(BattleContext& context, uint32_t monsterId, int32_t count, FP range, const TSVector& centre,
                        ActorEntitySide side);
  static bool CastActorPosition(BattleContext& context, const TSVector& position, FP radius, const TSVector& dir,
                                FP& distance, FP maxDistance, int32_t layerMask);

 protected:
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;

 private:
  static ActorEntity* SummonAim(BattleContext& context, ActorEntitySide side);
  static TSVector ClampToWalls(BattleContext& context, const TSVector& centre, TSVector candidate, FP walkRadius);
};

}  // namespace BattleCore
