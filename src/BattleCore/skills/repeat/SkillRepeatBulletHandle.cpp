/*
 * Fires bullets in answer to an event: a self trigger, targets being hit or a hit on the scene.
 * Each event method works out where the bullet starts, which way it heads and whom it aims at,
 * puts this into a parameter from CreateFlyParam and hands it to CreateBulletInst. There the group
 * goes out in one call or begins a timed sequence, whose state lies in m_baseParam, m_flyParam and
 * the m_seq members. A handle has room for one sequence, so a new one overwrites the state of one
 * still running.
 */
#include "BattleCore/skills/repeat/SkillRepeatBulletHandle.h"

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/elements/SkillBulletHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// The range is read through ElemData(), not the parameter: the base is built first and has already
// moved the pointer out of it.
SkillRepeatBulletHandle::SkillRepeatBulletHandle(std::shared_ptr<SkillElemBullet> elemData)
    : SkillTemplateRepeatHandle(std::move(elemData)),
      m_rangeEnemy(ElemData().m_bulletData->m_position->m_distanceEnemy) {}

std::optional<std::string> SkillRepeatBulletHandle::CheckElementConfig(std::string& errorField) const {
  const SkillRepeatTriggleParam& trigger = *ElemData().m_triggleRepeat;
  const bool listens = trigger.m_eventType == SkillRepeatTriggleEvent::ShootEvent ||
                       trigger.m_eventType == SkillRepeatTriggleEvent::HitSceneEvent ||
                       trigger.m_eventType == SkillRepeatTriggleEvent::KillTarget;
  // Such a follow-up would trigger itself.
  if (listens && trigger.m_shootId == ElemData().m_impactData->m_shootId) {
    errorField = "m_shootId";
    return "无效的shootid, 触发的shootid和产生的shootid不能一样";
  }
  return std::nullopt;
}

// An interval below FP::EN4, zero included, means no shared limit. Otherwise the limit comes from
// the follow-up record, not from this handle.
SkillShootPointNumLimit* SkillRepeatBulletHandle::GetShareBulletFireLimit() {
  const FP interval = ElemData().m_impactData->m_shareFireInterval;
  if (interval < FP::EN4 || m_ownPlayData == nullptr) return nullptr;
  return m_ownPlayData->TryGetOrCreateShareLimit(interval);
}

CreatFlyBulletParam SkillRepeatBulletHandle::CreateFlyParam() {
  return CreatFlyBulletParam::CreateParam(m_elemData, GetShareBulletFireLimit());
}

// The actor may be the caster or a target that was hit. Without dummy points the offset is added
// unrotated: position (10, 0, 5) and offset (0, 1, 0) give (10, 1, 5).
TSVector SkillRepeatBulletHandle::FirePosition(const ActorEntity& actor) const {
  const SkillBulletPosition& pos = *ElemData().m_bulletData->m_position;
  if (actor.DmPoint == nullptr) return actor.Position() + pos.m_posOffset;
  return actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint), pos.m_posOffset, pos.m_isGlobalPos);
}

void SkillRepeatBulletHandle::OnSelfTrigger(ActorEntity* caster) {
  if (IsNoneActor(caster)) return;
  CreatFlyBulletParam fly = CreateFlyParam();
  fly.initPos = FirePosition(*caster);
  fly.initForward = caster->Forward();
  fly.fromCastBullet = true;
  CreateBulletInst(caster, fly);
}

// FromTarget fires once from each target that passes CanTriggerTarget. FromCaster with
// FireToTarget fires once at each such target, all from the same point, so three targets with one
// refused make two shots. FromCaster with another direction fires straight ahead without looking
// at the targets at all.
void SkillRepeatBulletHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  if (IsNoneActor(caster)) return;
  const SkillBulletPosition& pos = *ElemData().m_bulletData->m_position;
  const SkillRepeatTriggleParam& trigger = *ElemData().m_triggleRepeat;
  if (pos.m_type == SkillElemPositionType::FromTarget) {
    for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
      const SkillShootTargetData& record = shootData.m_listTarget[i];
      if (SkillShootUtil::CanTriggerTarget(trigger, record)) FireFromTarget(caster, record);
    }
    return;
  }
  if (pos.m_type != SkillElemPositionType::FromCaster) return;
  const TSVector from = FirePosition(*caster);
  if (pos.m_fireDir != SkillBulletFireDir::FireToTarget) {
    // One volley for the event, however many targets it has.
    CreatFlyBulletParam fly = CreateFlyParam();
    fly.initPos = from;
    fly.initForward = caster->Forward();
    fly.fromCastBullet = true;
    CreateBulletInst(caster, fly);
    return;
  }
  for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
    const SkillShootTargetData& record = shootData.m_listTarget[i];
    ActorEntity* target = record.m_target.Get();
    if (!SkillShootUtil::CanTriggerTarget(trigger, record) || IsNoneActor(target)) continue;
    CreatFlyBulletParam fly = CreateFlyParam();
    fly.initPos = from;
    fly.initForward = MoveUtil::GetXZForward(target->Position(), from);
    fly.hasDestPos = true;
    fly.destPos = target->Position();
    fly.target = target;
    fly.fromCastBullet = true;
    CreateBulletInst(caster, fly);
  }
}

// The bullet starts at the actor just hit, so that actor is left out of the enemy search and
// passed as firstIgnorActor. It keeps the incoming direction unless the nearest enemy is wanted;
// then no enemy in range means no shot. Both damage ratios are set to m_hitActorDamageRatio.
void SkillRepeatBulletHandle::FireFromTarget(ActorEntity* caster, const SkillShootTargetData& record) {
  ActorEntity* hit = record.m_target.Get();
  if (IsNoneActor(hit)) return;
  const SkillBulletData& data = *ElemData().m_bulletData;
  const TSVector from = FirePosition(*hit);
  TSVector direction = record.m_inDir;
  ActorEntity* aim = nullptr;
  if (data.m_position->m_fireDir == SkillBulletFireDir::FireAsNearEnemy) {
    aim = FindNearEnemyDir(ActorEntityHelper::GetEnemySide(*caster), from, m_rangeEnemy, hit, direction);
    if (aim == nullptr) return;
  }
  CreatFlyBulletParam fly = CreateFlyParam();
  fly.initPos = from;
  fly.initForward = direction;
  fly.target = aim;
  fly.damageRatio = data.m_hitActorDamageRatio;
  fly.fiveEleDamageRatio = data.m_hitActorDamageRatio;
  fly.firstIgnorActor = hit;
  fly.fromCastBullet = false;
  CreateBulletInst(caster, fly);
}

// The start is the caster's fire point or the hit point pushed out along the normal: a hit at x 4
// with normal (-1, 0, 0) and offset 0.5 starts at x 3.5. The bullet leaves along the normal unless
// m_fireDir chooses otherwise. A sphere-cast bullet from the hit point then moves two radii along
// its direction, 0.6 for a radius of 0.3.
void SkillRepeatBulletHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit) {
  if (IsNoneActor(caster)) return;
  const SkillBulletData& data = *ElemData().m_bulletData;
  const SkillBulletPosition& pos = *data.m_position;
  TSVector from;
  bool fromCaster = false;
  if (pos.m_type == SkillElemPositionType::FromCaster) {
    from = FirePosition(*caster);
    fromCaster = true;
  } else if (pos.m_type == SkillElemPositionType::FromHitPoint) {
    from = hit.hitPos + hit.hitNormal * pos.m_posOffsetNormal;
  } else {
    BLogger::EditorFatal("Invalid skill fire type: {0}, SkillId[{1}]", static_cast<int32_t>(pos.m_type), m_skillId);
    return;
  }
  TSVector direction = hit.hitNormal;
  std::optional<TSVector> dest;
  ActorEntity* aim = nullptr;
  switch (pos.m_fireDir) {
    case SkillBulletFireDir::FireAsNearEnemy:
      aim = FindNearEnemyDir(ActorEntityHelper::GetEnemySide(*caster), from, m_rangeEnemy, nullptr, direction);
      if (aim == nullptr) return;
      break;
    case SkillBulletFireDir::FireFromCasterToPoint:
      direction = hit.hitPos - from;
      dest = TSVector(hit.hitPos.x, MoveUtil::GroundHeight, hit.hitPos.z);
      break;
    // Mirrors the incoming direction at the wall: (1, 0, -1) against normal (0, 0, 1) becomes (1,
    // 0, 1).
    case SkillBulletFireDir::FireAsReflect:
      direction = TSVector::Reflect(hit.hitInDir, hit.hitNormal);
      break;
    default:
      break;
  }
  // A sphere-cast bullet starts clear of the wall.
  if (!fromCaster && ElemData().m_bulletTestParam->m_type == SkillBulletTestType::SphereRay)
    from = from + direction.Normalized() * ElemData().m_bulletTestParam->m_radius * FP(2);
  CreatFlyBulletParam fly = CreateFlyParam();
  fly.initPos = from;
  fly.initForward = direction;
  fly.hasDestPos = dest.has_value();
  if (dest) fly.destPos = *dest;
  // Without m_lockTarget the enemy found has only set the starting direction, and the bullet gets
  // no target.
  fly.target = data.m_lockTarget ? aim : nullptr;
  fly.fromCastBullet = fromCaster;
  CreateBulletInst(caster, fly);
}

// On failure direction is still overwritten, with TSVector::forward, so callers must go by the
// null result; both give up the shot.
ActorEntity* SkillRepeatBulletHandle::FindNearEnemyDir(const ActorEntitySideFilter& side, const TSVector& centre,
                                                       FP maxDistance, ActorEntity* ignoreActor,
                                                       TSVector& direction) const {
  ActorEntityMgr* actors = Context().actorMgr;
  std::optional<ActorList> found =
      actors != nullptr ? actors->FindNearActor(centre, side, maxDistance, 1, ignoreActor, false) : std::nullopt;
  if (!found || found->empty()) {
    direction = TSVector::forward;
    return nullptr;
  }
  ActorEntity* enemy = found->front();
  direction = MoveUtil::GetXZForward(enemy->Position(), centre);
  return enemy;
}

void SkillRepeatBulletHandle::CreateBulletInst(ActorEntity* caster, CreatFlyBulletParam& flyParam) {
  BulletMgr* bullets = Context().bulletMgr;
  if (bullets == nullptr) return;
  CreateBulletBaseParam base = bullets->CreateBaseParam(caster, m_skillId, m_damageAttr);
  const SkillBulletGroup& group = *ElemData().m_bulletData->m_fireGroup;
  // Fewer than two bullets, or no sequence wanted, means one call with index 0. A sequence also
  // fires index 0 at once and leaves the later indices to the timer.
  if (group.m_autoDegreeCount < 2 || !group.m_needSeqFire) {
    SkillBulletHandle::CreateBullet(base, flyParam, {}, 0);
    return;
  }
  m_baseParam = base;
  m_flyParam = flyParam;
  // Actors can go away between two shots, so they are held through references that FireForDirSeq
  // resolves again, not through the raw pointers in the stored parameters.
  m_seqCaster = caster;
  m_seqTarget = flyParam.target;
  m_seqIgnore = flyParam.firstIgnorActor;
  m_seqFireIndex = 0;
  if (SkillBulletHandle::CreateBullet(m_baseParam, m_flyParam, {}, 0) < 1) return;
  m_seqFireIndex = 1;
  // A sequence still running refuses a second timer and goes on with the records just stored.
  Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "Bullet", ElemData().m_bulletData->m_seqTimeBulletInterval,
                                      FTimerAction(this, &SkillRepeatBulletHandle::FireForDirSeq));
}

// Fires one step of the sequence per timer tick. Position and heading are read anew, so later
// shots follow a caster that moves or turns. The timer ends when the caster is gone or
// CreateBullet returns less than 1.
void SkillRepeatBulletHandle::FireForDirSeq() {
  ActorEntity* caster = m_seqCaster.Get();
  if (IsNoneActor(caster)) {
    DestroySeqTimer();
    return;
  }
  m_baseParam.caster = caster;
  m_flyParam.target = m_seqTarget.Get();
  m_flyParam.firstIgnorActor = m_seqIgnore.Get();
  m_flyParam.initPos = FirePosition(*caster);
  m_flyParam.initForward = caster->Forward();
  const int32_t left = SkillBulletHandle::CreateBullet(m_baseParam, m_flyParam, {}, m_seqFireIndex);
  ++m_seqFireIndex;
  if (left < 1) DestroySeqTimer();
}

void SkillRepeatBulletHandle::DestroySeqTimer() {
  // Tests m_context itself because Context() dereferences it, which would fail on a handle that
  // Init has not yet bound.
  if (m_context != nullptr && m_context->timerMgr != nullptr) m_context->timerMgr->DestroyTimer(m_fireSeqTimer);
}

}  // namespace BattleCore
