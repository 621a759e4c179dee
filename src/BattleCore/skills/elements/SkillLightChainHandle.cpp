/*
 * Fires chain volleys from OnStart and then from a loop timer. Each one passes through
 * CreateBulletInst, which checks the target, to the static CreateBullet, which takes the context
 * and all data as arguments and so needs no handle. That method either makes a single chain or
 * walks the enemy side and gives each accepted enemy a chain of its own.
 */
#include "BattleCore/skills/elements/SkillLightChainHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {

// An empty result means the config is accepted. Otherwise the message is returned and errorField
// names the path of the rejected field.
std::string SkillLightChainHandle::CheckElementConfig(std::string& errorField) const {
  if (ElemData().m_chainData->m_position->m_type != SkillElemPositionType::FromCaster) {
    errorField = "m_chainData.m_position.m_type";
    return "只能caster类型的发射";
  }
  return {};
}

void SkillLightChainHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  CreateBulletInst(play, m_damageAttr);
  const SkillLightChainData& chain = *ElemData().m_chainData;
  if (chain.m_seqTimeBulletNum > 0)
    Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "LightChainHandle", chain.m_seqTimeBulletInterval,
                                        FTimerAction(this, &SkillLightChainHandle::FireForFullSeq));
}

void SkillLightChainHandle::FireForFullSeq() {
  if (m_playData) CreateBulletInst(*m_playData, m_damageAttr);
  ++m_seqFireIndex;
  // The start volley is not counted: with a count of 2 the ticks raise the index to 1 and 2, the
  // second ends the timer, and three volleys were due. A volley skipped for a dead target still
  // uses up one tick.
  if (m_seqFireIndex >= ElemData().m_chainData->m_seqTimeBulletNum) DestroySeqTimer();
}

void SkillLightChainHandle::DestroySeqTimer() {
  if (!FTimer::IsNull(m_fireSeqTimer)) Context().timerMgr->DestroyTimer(m_fireSeqTimer);
}

void SkillLightChainHandle::CreateBulletInst(SkillPlayData& play, SkillDamageAttrs damageAttr) {
  ActorEntity* target = play.TargetActor();
  // Only a chain tied to the locked target needs that target alive; other target types go on
  // without this check.
  if (ElemData().m_chainData->m_position->m_targetType == SkillLightChainFireTarget::SkillLockTarget &&
      ActorEntityHelper::IsDied(target))
    return;
  // A cast has no hit point and nobody to leave out, hence the zero vector and the null.
  CreateBullet(Context(), m_skillId, m_elemData, damageAttr, CasterActor(), target, TSVector::zero, nullptr);
}

TSVector SkillLightChainHandle::ChainCentre(const SkillLightChainPosition& pos, ActorEntity* caster,
                                            ActorEntity* target, const TSVector& hitPos) {
  TSVector centre;
  switch (pos.m_type) {
    case SkillElemPositionType::FromHitPoint:
      centre = hitPos;
      break;
    case SkillElemPositionType::FromTarget:
      if (!IsNoneActor(target)) centre = target->Position();
      break;
    case SkillElemPositionType::FromCaster:
      if (!IsNoneActor(caster)) centre = caster->Position();
      break;
    default:
      break;
  }
  // Levelled to the ground so that the height of an actor or hit point does not enter the distance
  // test through the centre.
  centre.y = MoveUtil::GroundHeight;
  return centre;
}

void SkillLightChainHandle::CreateChain(const CreateBulletBaseParam& base,
                                        const std::shared_ptr<const SkillElemLightChain>& elem, ActorEntity* target,
                                        const TSVector& hitPos, ActorEntity* firstSelectActor) {
  CreatLightChainBulletParam param = CreatLightChainBulletParam::CreateParam(elem);
  param.initPos = hitPos;
  param.target = target;
  param.firstSelectActor = firstSelectActor;
  param.damageRatio = FP::One;
  base.bulletMgr->CreateLightChainBullet(base, param);
}

void SkillLightChainHandle::CreateBullet(BattleContext& context, uint32_t skillId,
                                         const std::shared_ptr<const SkillElemLightChain>& elem,
                                         SkillDamageAttrs damageAttr, ActorEntity* caster, ActorEntity* target,
                                         const TSVector& hitPos, const ActorEntity* ignoreActor) {
  if (!context.bulletMgr || !elem) return;
  const CreateBulletBaseParam base = context.bulletMgr->CreateBaseParam(caster, skillId, damageAttr);
  const SkillLightChainPosition& pos = *elem->m_chainData->m_position;
  const bool parallelRandom = pos.m_selectTargetMode == SkillLightChainSelectTargetMode::Parallel &&
                              pos.m_targetType == SkillLightChainFireTarget::RandomTarget;
  if (!parallelRandom) {
    CreateChain(base, elem, target, hitPos, nullptr);
    return;
  }
  // The enemy side is derived from the caster, so parallel chains cannot be made without one.
  if (IsNoneActor(caster)) return;
  // Reused between calls to save allocations, and cleared at both ends so that no actor pointers
  // stay behind. Creating a chain must not lead back into this branch on the same thread, as that
  // would reset the list during the walk.
  static thread_local FMultiList<ActorEntity*> m_listResult;
  m_listResult.Clear();
  context.actorMgr->GetAllActorsBySide(ActorEntityHelper::GetEnemySide(*caster), m_listResult);
  const TSVector centre = ChainCentre(pos, caster, target, hitPos);
  const bool limited = pos.m_chainFirstSelectDist > FP::Zero;
  // Squared to match DistanceSquare: a distance of 5 gives 25, and an enemy at exactly 25 is still
  // accepted. A distance of zero or less switches the limit off.
  const FP limit = pos.m_chainFirstSelectDist * pos.m_chainFirstSelectDist;
  int32_t made = 0;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (ActorEquals(actor, ignoreActor)) continue;
    if (limited && TSVector::DistanceSquare(centre, actor->Position()) > limit) continue;
    CreateChain(base, elem, target, hitPos, actor);
    // A maximum below 1 means no cap. Skipped enemies are not counted, and the list is not sorted
    // here, so the cap keeps the first matches in list order and not the nearest.
    if (pos.m_maxSelectTargetCount >= 1 && ++made >= pos.m_maxSelectTargetCount) break;
  }
  m_listResult.Clear();
}

}  // namespace BattleCore
