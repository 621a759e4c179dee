/*
 * Turns a rule element into follow-up events: Trigger picks a branch by event type, the branch
 * settles a target, a point or a chance, and the result goes to the caster's SkillRepeatMgr under
 * the skill id given to Init. Init has to run first, because the ground, enemy and self branches
 * read the context it stores. The random branches draw from the context's shared random source, so
 * the number and order of draws affect later results. Only the last self-trigger time and a
 * reusable shoot-data buffer carry over between triggers.
 */
#include "BattleCore/skills/elements/SkillRuleEventHandleComm.h"

#include <optional>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {

namespace {

// Null when the caster or its skill caster is missing; callers then drop the event.
SkillRepeatMgr* RepeatOf(ActorEntity* caster) {
  SkillCaster* skillCaster = caster ? caster->GetSkillCaster() : nullptr;
  return skillCaster ? skillCaster->RepeatTriggerMgr() : nullptr;
}

}  // namespace

SkillRuleEventHandleComm::SkillRuleEventHandleComm() = default;

// Defined here because unique_ptr needs the complete SkillTriggleShootData to delete it, and the
// header only forward-declares that type.
SkillRuleEventHandleComm::~SkillRuleEventHandleComm() = default;

void SkillRuleEventHandleComm::Init(BattleContext& context, uint32_t skillId) {
  m_context = &context;
  m_skillId = skillId;
  // Zero acts like a trigger at time 0: with a cooldown of 5, a self trigger at time 3 is held
  // back and one at time 5 passes.
  m_lastTriggerTime = FP::Zero;
}

// Made on first use and then reused, so the contents last only until the next enemy pick
// overwrites them.
SkillTriggleShootData& SkillRuleEventHandleComm::GetSelectShootData() {
  if (!m_selectShootData) m_selectShootData = std::make_unique<SkillTriggleShootData>();
  return *m_selectShootData;
}

// True does not prove that an event was raised: the lock-target, ground and self branches report
// true even when they drop out early. Only the enemy pick passes its own result on.
bool SkillRuleEventHandleComm::Trigger(ActorEntity* caster, SkillPlayData* play, const SkillElemRuleEvent& elem) {
  if (IsNoneActor(caster)) return false;
  switch (elem.m_eventType) {
    case SkillRuleEventType::RuleLockTargetHitEvent:
      TriggerHitLockTarget(caster, play, elem);
      return true;
    case SkillRuleEventType::RuleHitGroundEvnet:
      TriggerHitGroundEvent(caster, play, elem);
      return true;
    case SkillRuleEventType::RuleSelectRandomEnemy:
      return TriggerSelectEnemy(caster, elem);
    case SkillRuleEventType::RuleSelfTrigger:
      TriggerSelfEvent(caster, elem);
      return true;
    default:
      return false;
  }
}

void SkillRuleEventHandleComm::TriggerHitLockTarget(ActorEntity* caster, SkillPlayData* play,
                                                    const SkillElemRuleEvent& elem) {
  // The follow-up form has no play data and therefore no locked target to hit.
  if (!play) return;
  ActorEntity* target = play->TargetActor();
  if (ActorEntityHelper::IsDied(target)) return;
  SkillRepeatMgr* repeat = RepeatOf(caster);
  if (!repeat) return;
  SkillTriggleShootData shoot(target, elem.m_triggerShootEvent->m_shootId, target->Position() - caster->Position(),
                              nullptr);
  repeat->TriggerShootEvent(m_skillId, shoot);
}

// False means there is no usable centre, and the caller raises nothing. The caster form takes its
// offset in the caster's local space, so the point turns with the caster.
bool SkillRuleEventHandleComm::GroundCentre(ActorEntity* caster, SkillPlayData* play,
                                            const SkillRuleEventTriggerHitScene& hit, TSVector& centre) const {
  switch (hit.m_type) {
    case SkillElemRulePositionType::FromCaster:
      centre = caster->transform->TransformPoint(hit.m_posOffset);
      break;
    case SkillElemRulePositionType::FromLockTargetPos:
      if (!play || !play->TryGetFireTargetPos(centre)) return false;
      break;
    default:
      return false;
  }
  // Either source may carry a height of its own, so the centre is put on ground level last.
  centre.y = MoveUtil::GroundHeight;
  return true;
}

// With a wall 3 away on the line to a point 5 away, the result lies 3 from the centre. A distance
// below EN3 returns the point as it is, which keeps the division for the direction away from zero.
TSVector SkillRuleEventHandleComm::StopAtWall(const TSVector& centre, const TSVector& point) const {
  const TSVector d = point - centre;
  const FP len = d.Magnitude();
  if (len < FP::EN3 || !m_context->world) return point;
  const TSVector dir = d / len;
  PhyHitInfo hit;
  if (m_context->world->Raycast(centre, dir, len, ActorEntityLayer::GetAllSceneColliderLayerMask(), hit, 0))
    return centre + dir * hit.distance;
  return point;
}

void SkillRuleEventHandleComm::TriggerHitGroundEvent(ActorEntity* caster, SkillPlayData* play,
                                                     const SkillElemRuleEvent& elem) {
  const SkillRuleEventTriggerHitScene& hit = *elem.m_triggerHitScene;
  TSVector centre;
  if (!GroundCentre(caster, play, hit, centre)) return;
  SkillRepeatMgr* repeat = RepeatOf(caster);
  // Without a range there is one hit exactly on the centre; m_triggerCount is ignored and no
  // random number is drawn.
  if (hit.m_range <= FP::Zero) {
    if (repeat) repeat->TriggerHitSceneEvent(m_skillId, hit.m_shootId, centre);
    return;
  }
  // The count is fixed-point, so 2.5 gives three points, for i = 0, 1 and 2.
  for (int32_t i = 0; FP(i) < hit.m_triggerCount; ++i) {
    const TSVector2 v = m_context->random.RandomInsideCircle(hit.m_range);
    const TSVector point = StopAtWall(centre, centre + TSVector(v.x, FP::Zero, v.y));
    // The follow-ups may stop this caster's skills; take the manager afresh for every point.
    repeat = RepeatOf(caster);
    if (repeat) repeat->TriggerHitSceneEvent(m_skillId, hit.m_shootId, point);
  }
}

// False for a dead caster or when no target is left after the rolls. An unknown range type or a
// missing candidate list still counts as true.
bool SkillRuleEventHandleComm::TriggerSelectEnemy(ActorEntity* caster, const SkillElemRuleEvent& elem) {
  if (ActorEntityHelper::IsDied(caster)) return false;
  const SkillRuleEventSelectRandomEnemy& select = *elem.m_selectRandomEnemy;
  const ActorEntitySideFilter enemy = ActorEntityHelper::GetEnemySide(*caster);
  std::optional<ActorList> candidates;
  switch (select.m_selectRangeType) {
    case SkillElemRuleSelectRangeType::SrceenRange:
      candidates = m_context->actorMgr->FindNearActorByScreen(caster, enemy, select.m_shootCnt);
      break;
    case SkillElemRuleSelectRangeType::ActorRange:
      candidates = m_context->actorMgr->FindNearActor(caster->Position(), enemy, select.m_distance, select.m_shootCnt,
                                                      nullptr, true);
      break;
    default:
      return true;
  }
  if (!candidates) return true;
  ActorList& list = *candidates;
  // One draw per candidate: at a rate of 0.3 a draw of 0.25 keeps the actor and 0.6 removes it. A
  // rate of one or more skips the loop and uses no draws.
  if (select.m_randomRate < FP::One) {
    // The index moves on only past a kept actor, since erasing shifts the next one into the same
    // slot.
    for (size_t i = 0; i < list.size();) {
      if (m_context->random.Next(FP::Zero, FP::One) > select.m_randomRate) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  SkillTriggleShootData& shoot = GetSelectShootData();
  shoot.Set(std::span<ActorEntity* const>(list), select.m_shootId, caster->Position(), nullptr);
  if (!shoot.IsHaveTargetData()) return false;
  if (SkillRepeatMgr* repeat = RepeatOf(caster)) repeat->TriggerShootEvent(m_skillId, shoot);
  return true;
}

bool SkillRuleEventHandleComm::TriggerSelfEvent(ActorEntity* caster, const SkillElemRuleEvent& elem) {
  const SkillRuleEventSelfTrigger& self = *elem.m_selfTriggerEvent;
  // The chance is rolled before the cooldown is looked at, so a draw is used even while cooling
  // down, and a failed roll leaves the cooldown untouched.
  if (self.m_randomRate < FP::One && m_context->random.Next01() > self.m_randomRate) return false;
  const FP now = m_context->time;
  // After a trigger at 10 with a cooldown of 4, the next can pass from 14 on. A cooldown of EN3 or
  // less counts as none.
  if (self.m_coolTime <= FP::EN3 || m_lastTriggerTime + self.m_coolTime <= now) {
    m_lastTriggerTime = now;
    if (SkillRepeatMgr* repeat = RepeatOf(caster)) repeat->TriggerSelfEvent(m_skillId, self.m_triggerSelfId);
  }
  return true;
}

}  // namespace BattleCore
