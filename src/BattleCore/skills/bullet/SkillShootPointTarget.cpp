// The shoot-point area test of the battle's shot tests.

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/SkillServices.h"

namespace BattleCore {

// Moves the caller's own center along forward before testing, so a second call with the same
// variable would start from the shifted point.
void SkillShootUtil::CheckShootPointTarget(TSVector& center, const TSVector& forward, const SkillShootTestParam& test,
                                           const ActorEntitySideFilter& side, std::vector<ActorEntity*>& listResult,
                                           FP gain) {
  const FP distance = test.m_centerParam->m_distance;
  // Offsets of 0.01 or less in size are skipped; a negative distance moves the centre backward.
  if (FP::Abs(distance) > FP::EN2) center = center + forward.Normalized() * distance;
  // A gain of 0.2 turns a radius of 5 into 6. For a box both width and length grow, while the
  // angle of the range test stays as configured.
  const FP scale = FP::One + gain;
  ActorPhysics& physics = *m_context.actorMgr->Physics();
  switch (test.m_type) {
    case SkillShootTestType::SHOOTTEST_RADIUS:
      physics.SphereOverlapActor(center, test.m_range->m_radiusOut * scale, listResult, side, false);
      break;
    case SkillShootTestType::SHOOTTEST_RANGE:
      physics.RangeOverlapActor(center, test.m_range->m_radiusOut * scale, forward, test.m_range->m_angle, listResult,
                                side, false);
      break;
    case SkillShootTestType::SHOOTTEST_RECT:
    case SkillShootTestType::SHOOTTEST_DYNAMIC_RAY:
      physics.BoxOverlapActor(center, test.m_rect->m_width * scale, test.m_rect->m_length * scale, forward, listResult,
                              side, false);
      break;
  }
}

}  // namespace BattleCore
