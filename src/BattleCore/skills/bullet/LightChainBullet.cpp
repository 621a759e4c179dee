/*
 * Runs a chain of links as a small state machine driven by Update. Create fixes the start point
 * and delay, UpdateWaitFly picks the first target, and UpdateFlying stretches the newest link
 * until it arrives, deals the hit and opens the next link from its end. When no further link is
 * allowed or found, UpdateReached holds the chain for its lifetime. Actors already linked are kept
 * in m_reflectedList, which steers the search towards new ones. Links come from a pool and go back
 * to it in OnDestroy.
 */
#include "BattleCore/skills/bullet/LightChainBullet.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

namespace {

TSVector RootPoint(ActorEntity& actor) {
  return actor.DmPoint ? actor.DmPoint->GetDummyPosition(DummyPoint::DM_ACTOR_S_ROOT) : actor.Position();
}

}  // namespace

LightChainBullet::LightChainBullet() {
  m_damageInfo.sourceType = static_cast<int32_t>(DamageSourceType::SourceLightChain);
}

void LightChainBullet::SelfDestroy(std::unique_ptr<Bullet> self) {
  ReturnToPool<LightChainBullet>(Context(), std::move(self));
}

// Goes through here for each change so that m_statusTime is stamped too; UpdateReached counts the
// lifetime from it.
void LightChainBullet::SetStatus(ChainBulletStatus status) {
  m_status = status;
  m_statusTime = Context().time;
}

bool LightChainBullet::InReflectedList(const ActorEntity* actor) const {
  return std::any_of(m_reflectedList.begin(), m_reflectedList.end(), [actor](const auto& a) { return a == actor; });
}

// Fails without a caster or element data, or when the start needs an actor that is gone.
// BindPosition reads m_bulletData and m_lockTarget and may add to m_reflectedList, so those are
// set or cleared before it is called.
bool LightChainBullet::Create(const CreateBulletBaseParam& baseParam,
                              const CreatLightChainBulletParam& lightChainParam) {
  if (!baseParam.caster || !lightChainParam.elemData) return false;
  const SkillElemLightChain& elem = *lightChainParam.elemData;
  if (!BaseCreateAgainstEnemies(baseParam, elem.m_impactData->m_shootId)) return false;
  m_elemData = lightChainParam.elemData;
  m_bulletData = elem.m_chainData;
  m_damageInfo.sourceType = static_cast<int32_t>(DamageSourceType::SourceLightChain);
  m_reflectedList.clear();
  m_firstSelectActor = lightChainParam.firstSelectActor;
  m_lastHitActor.Reset();
  m_lastHitActorTime = FP::Zero;
  m_impcatMinInteravl = elem.m_impactData->m_impcatMinInteravl;
  m_damageRatio = elem.m_impactData->m_damageRatio * lightChainParam.damageRatio;
  m_lockTarget = lightChainParam.target;
  if (!BindPosition(lightChainParam.initPos)) return false;
  m_startFlyTime = Context().time + m_bulletData->m_delayMove;
  SetStatus(ChainBulletStatus::WaitFly);
  CreateVisual();
  if (VisualInter.CreateStartEffect) VisualInter.CreateStartEffect();
  return true;
}

bool LightChainBullet::BindPosition(const TSVector& initPos) {
  ActorEntity* actor = nullptr;
  switch (Pos().m_type) {
    case SkillElemPositionType::FromTarget:
      actor = m_lockTarget.Get();
      // The chain starts at this actor, so it counts as visited and the search prefers others.
      if (actor) m_reflectedList.emplace_back(actor);
      break;
    case SkillElemPositionType::FromCaster:
      actor = GetCaster();
      break;
    default:
      // A fixed start point needs no actor and is not bound to one.
      m_startPos = initPos;
      return true;
  }
  if (!actor) return false;
  if (Pos().m_moveType == SkillLightChainPosMoveType::FollowActor) m_bindActor = actor;
  SetStartPos(*actor);
  return true;
}

void LightChainBullet::SetStartPos(ActorEntity& actor) {
  const SkillLightChainPosition& pos = Pos();
  if (pos.m_type == SkillElemPositionType::FromTarget) {
    m_startPos = RootPoint(actor);
  } else if (pos.m_type == SkillElemPositionType::FromCaster) {
    SetCasterFirePosition(actor, pos);
  }
}

// Without dummy points the offset is added as it stands, not turned with the actor.
void LightChainBullet::SetCasterFirePosition(ActorEntity& actor, const SkillLightChainPosition& posData) {
  m_startPos = actor.DmPoint ? actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(posData.m_shootPoint),
                                                               posData.m_posOffset, posData.m_isWorldAxis)
                             : actor.Position() + posData.m_posOffset;
}

// False ends the bullet. FlyDestroy is seen at the start of an update, so a chain that enters it
// ends on the following one; a missing caster ends it at once.
bool LightChainBullet::Update(FP now, FP) {
  if (!GetCaster()) return false;
  switch (m_status) {
    case ChainBulletStatus::WaitFly:
      UpdateWaitFly();
      break;
    case ChainBulletStatus::Flying:
      UpdateFlying();
      break;
    case ChainBulletStatus::FlyReached:
      UpdateReached();
      break;
    case ChainBulletStatus::FlyDestroy:
      return false;
  }
  (void)now;
  return true;
}

void LightChainBullet::UpdateWaitFly() {
  if (Context().time < m_startFlyTime) return;
  ActorEntity* target = nullptr;
  // A preselected actor goes before the configured target type and is used once.
  if (ActorEntity* first = m_firstSelectActor.Get()) {
    target = first;
    m_firstSelectActor.Reset();
  } else {
    switch (Pos().m_targetType) {
      case SkillLightChainFireTarget::SkillLockTarget:
      case SkillLightChainFireTarget::TriggerTarget:
        target = m_lockTarget.Get();
        break;
      case SkillLightChainFireTarget::RandomTarget:
        // RandomTarget resolves to the living enemy nearest to the start point, within
        // m_chainFirstSelectDist.
        target = FindNextNearEnemyActor(ActorEntityHelper::GetEnemySide(m_casterSide), m_startPos,
                                        Pos().m_chainFirstSelectDist, nullptr);
        break;
    }
  }
  if (!ActorEntityHelper::IsDied(target)) {
    StartNewNode(m_startPos, target);
    SetStatus(ChainBulletStatus::Flying);
  } else {
    SetStatus(ChainBulletStatus::FlyDestroy);
  }
}

void LightChainBullet::UpdateFlying() {
  if (m_listChain.empty()) return SetStatus(ChainBulletStatus::FlyDestroy);
  // Keeps the chain's start on the followed actor; links already made keep their own m_startPos.
  if (ActorEntity* bind = m_bindActor.Get()) SetStartPos(*bind);
  LightChainNode& node = *m_listChain.back();
  ActorEntity* target = node.m_target.Get();
  // A lost target ends the chain without the FlyReached wait.
  if (!target) return SetStatus(ChainBulletStatus::FlyDestroy);
  const SkillLightChainData& chain = *m_bulletData;
  FP t = FP::One;
  // With a node time of 0.2 and a link made at 3.0, t is 0.5 at 3.1 and is held at 1 from 3.2 on.
  // A node time of EN4 or less skips the division and arrives at once.
  if (chain.m_moveNodeTime > FP::EN4) t = (Context().time - node.m_createTime) / chain.m_moveNodeTime;
  const bool arrived = t >= FP::One;
  if (arrived) t = FP::One;
  // Read anew on each update, so the end of the growing link follows a moving target.
  const TSVector p = RootPoint(*target);
  node.m_endPos = TSVector::Lerp(node.m_startPos, p, t);
  if (VisualInter.UpdateNodePos) VisualInter.UpdateNodePos(node.m_nodeId, node.m_endPos);
  if (!arrived) return;
  ProcessHitActor(Context().time, *target, p - node.m_startPos);
  // m_reflectCount is compared with the links made so far, the first included: 3 allows the first
  // link and two jumps, while 0 or 1 still gives one link.
  if (FP(static_cast<int32_t>(m_listChain.size())) < chain.m_reflectCount) {
    if (ActorEntity* next = FindNextNearEnemyActor(*target, m_battleSide, Pos().m_chainReflectDistance)) {
      StartNewNode(node.m_endPos, next);
      return;
    }
  }
  SetStatus(ChainBulletStatus::FlyReached);
}

void LightChainBullet::UpdateReached() {
  // The comparison is strict: a chain that reached its end at 4.0 with a lifetime of 0.5 is still
  // kept at 4.5.
  if (m_statusTime + m_bulletData->m_lifeTime < Context().time) SetStatus(ChainBulletStatus::FlyDestroy);
}

// Takes the nearest living actor in range, preferring any not in m_reflectedList; visited ones are
// the fallback, so a chain can return to them. A maxDist of zero or less sets no limit. The result
// list is a shared member, so a nested call would overwrite the one being walked.
ActorEntity* LightChainBullet::FindNextNearEnemyActor(const ActorEntitySideFilter& sides, const TSVector& centerPos,
                                                      FP maxDist, const ActorEntity* ignoreActor) {
  m_listResult.Clear();
  Context().actorMgr->GetAllActorsBySide(sides, m_listResult);
  if (m_listResult.IsEmpty()) return nullptr;
  ActorEntity* bestNew = nullptr;
  ActorEntity* bestOld = nullptr;
  FP bestNewD2;
  FP bestOldD2;
  const FP maxD2 = maxDist * maxDist;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (actor == ignoreActor || actor->IsDied()) continue;
    const FP d2 = TSVector::DistanceSquare(actor->Position(), centerPos);
    if (maxDist > FP::Zero && d2 > maxD2) continue;
    if (!InReflectedList(actor)) {
      if (!bestNew || d2 < bestNewD2) bestNew = actor, bestNewD2 = d2;
    } else if (!bestOld || d2 < bestOldD2) {
      bestOld = actor, bestOldD2 = d2;
    }
  }
  m_listResult.Clear();
  return bestNew ? bestNew : bestOld;
}

// Measures from the actor just hit and leaves it out, since it would otherwise be the nearest at
// distance zero.
ActorEntity* LightChainBullet::FindNextNearEnemyActor(ActorEntity& centerActor, const ActorEntitySideFilter& sides,
                                                      FP maxDist) {
  return FindNextNearEnemyActor(sides, centerActor.transform->m_position, maxDist, &centerActor);
}

void LightChainBullet::StartNewNode(const TSVector& startPos, ActorEntity* target) {
  // The target is marked when its link starts, not when it is hit, and is listed once even if the
  // chain returns to it.
  if (!InReflectedList(target)) m_reflectedList.emplace_back(target);
  LightChainNode& node = CreateNewNode(target);
  node.m_startPos = startPos;
  if (VisualInter.CreateLightNode) VisualInter.CreateLightNode(node.m_nodeId, startPos);
}

LightChainNode& LightChainBullet::CreateNewNode(ActorEntity* target) {
  auto node = Context().Pools().Pool<LightChainNode>().Alloc();
  // The id is taken before the push, so the first link gets 1.
  node->Init(static_cast<uint32_t>(m_listChain.size()) + 1, Context().time, target);
  m_listChain.push_back(std::move(node));
  // The vector holds pointers, so this reference stays valid when later links make the vector
  // grow.
  return *m_listChain.back();
}

// A repeat hit on the same last actor within the interval deals nothing, yet UpdateFlying still
// carries the chain on.
bool LightChainBullet::ProcessHitActor(FP now, ActorEntity& actor, const TSVector& dir) {
  if (m_lastHitActor == &actor && m_lastHitActorTime + m_impcatMinInteravl > now) return true;
  m_lastHitActor = &actor;
  m_lastHitActorTime = now;
  OnHitTarget(actor, dir);
  return true;
}

// Without damage data the shoot event goes out with a null info and no impact is sent.
void LightChainBullet::OnHitTarget(ActorEntity& actor, const TSVector& dir) {
  if (actor.IsDied()) return;
  const SkillImpactData& impact = *m_elemData->m_impactData;
  DamageInfo* info = nullptr;
  const SkillAttrDamageData* attr =
      impact.m_ImpactType != SkillImpactType::IMPACT_NONE ? DamageAttr(impact.m_damageIndex) : nullptr;
  ActorEntity* caster = GetCaster();
  if (attr) {
    info = &m_damageInfo;
    FillHitInfo(m_hitInfo, actor, impact);
    Context().damageHelper->CalWeaponDamage(m_hitInfo, *info, m_damageRatio, *attr, FP::One);
  }
  SkillTriggleShootData shootData(&actor, m_shootId, dir, info);
  if (SkillRepeatMgr* mgr = RepeatMgr()) mgr->TriggerShootEvent(m_skillId, shootData);
  if (!info) return;
  info->impactDir = dir;
  ActorEntityEventHelper::SendSkillImpacted(actor, caster, *info, const_cast<SkillImpactData*>(&impact), &m_source);
}

void LightChainBullet::OnDestroy() {
  // The pools are reached through the context. Without one, the clear below lets the unique_ptrs
  // delete the links instead.
  if (HasContext())
    for (auto& node : m_listChain) Context().Pools().Pool<LightChainNode>().Free(std::move(node));
  m_listChain.clear();
  m_reflectedList.clear();
  VisualInter.Clear();
  m_bindActor.Reset();
  m_firstSelectActor.Reset();
  m_lastHitActor.Reset();
  m_elemData.reset();
  m_bulletData.reset();
}

}  // namespace BattleCore
