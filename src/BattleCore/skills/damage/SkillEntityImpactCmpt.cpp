#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {

namespace {

// The payload of ACTOR_BIND_SKILLIMPACT.
struct EntityBindSkillImpactParam : VisualParamObject {
  explicit EntityBindSkillImpactParam(SkillEntityImpactVisualInter* inter) : visualInter(inter) {}
  SkillEntityImpactVisualInter* visualInter;
};

}  // namespace

void SkillEntityImpactCmpt::Awake() {
  AddEventListener(ActorEntityEventType::SkillImpacted, &SkillEntityImpactCmpt::OnSkillImpact);
  // TODO(world boss): for a world-boss monster also listen to UpdateWorldBossHP with OnUpdateWorldBossHP.
  m_moveCmpt = m_actor->MoveCmpt;
}

void SkillEntityImpactCmpt::OnDestroy() { StopBackOff(); }

void SkillEntityImpactCmpt::OnVisualReady() {
  m_actor->SendVisualEvent(ACTOR_BIND_SKILLIMPACT, std::make_shared<const EntityBindSkillImpactParam>(&m_visualInter),
                           false, true);
}

void SkillEntityImpactCmpt::InitPlayer() {
  m_enableBackoff = true;
  m_minImpactDurTime = ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::PlayerMinImpactDurTime);
}

void SkillEntityImpactCmpt::OnSkillImpact(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData,
                                          SkillImpactSource* source) {
  if (m_actor->IsDied()) return;
  m_caster = caster;
  if (Context().IsBattleFinish && damage.damage > 0) return;
  if (damage.addMP > FP::Zero)
    ProcessAddMp(damage);
  else
    ProcessDamage(caster, damage, impactData, source);
  if (m_visualInter.OnSkillImpact)
    m_visualInter.OnSkillImpact(caster != nullptr ? caster->ActorID() : 0, damage, impactData, source);
  ProcessImpactEffect(damage, impactData, caster, source);
  if (damage.isDead) CreditKill(caster, impactData, source);
}

void SkillEntityImpactCmpt::ProcessAddMp(DamageInfo& damage) {
  ActorData& data = m_actor->Data();
  const FP old = data.MP();
  FP v = old + damage.addMP * (FP::One + data.AttrData().ExtraMpRatio);
  v = FP::Min(v, data.AttrData().MaxMP);
  damage.addMP = v - old;
  data.SetMP(v);
}

void SkillEntityImpactCmpt::ProcessDamage(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData,
                                          SkillImpactSource* source) {
  ActorData& data = m_actor->Data();
  const int32_t hp0 = data.HP();
  int32_t d = damage.damage;
  int32_t hp1 = hp0;
  if (damage.damage >= 1) {
    if (m_minImpactDurTime > FP::Zero) {
      if (m_lastImpactTime + m_minImpactDurTime > Context().time) {
        damage.damage = 0;
        damage.isDead = false;
        return;
      }
      m_lastImpactTime = Context().time;
    }
    ActorEntityEventHelper::SendProcessDamage(*m_actor, caster, damage, impactData, source);
    d = damage.damage;
    hp1 = data.HP();
  }
  const int32_t newHp = hp0 - d;
  if (newHp > 0) {
    data.SetHP(newHp);
    damage.damage = hp1 - newHp;
    damage.isDead = false;
  } else {
    ApplyLethal(caster, damage, hp1, -newHp);
  }
  if (damage.damage > 0 && caster != nullptr) {
    caster->SumSkillDamage(source, damage.damage);
    if (std::find(assistList.begin(), assistList.end(), caster) == assistList.end()) assistList.push_back(caster);
  }
}

// The current bar is used up: the overflow runs into the bars behind it, or the actor dies.
void SkillEntityImpactCmpt::ApplyLethal(ActorEntity* caster, DamageInfo& damage, int32_t hp1, int32_t overflow) {
  ActorData& data = m_actor->Data();
  const int32_t maxHp = data.AttrData().MaxHP;
  const int32_t barsBefore = data.HpCount();
  // A bar of no HP holds nothing, so an actor without maximum HP has no bars left to fall back on.
  const int32_t k = maxHp > 0 ? overflow / maxHp : barsBefore;
  const int32_t left = barsBefore - k - 1;
  if (left > 0) {
    data.SetHpCount(left);
    data.SetHP(maxHp - (overflow - k * maxHp));
    damage.isDead = false;
    return;
  }
  data.SetHP(0);
  data.SetHpCount(0);
  m_actor->KillCasterId = caster != nullptr ? caster->ActorID() : 0;
  ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Die);
  damage.damage = hp1 + maxHp * std::max(0, barsBefore - 1);
  if (m_actor->ActorType() == ActorEntityType::eMonster && ActorEntityHelper::IsPlayerActor(caster) &&
      !caster->IsDied())
    ++static_cast<PlayerEntity*>(caster)->m_killMonsterNumber;
  damage.isDead = true;
}

void SkillEntityImpactCmpt::CreditKill(ActorEntity* caster, SkillImpactData* impactData, SkillImpactSource* source) {
  if (caster == nullptr) return;
  ActorEntityEventHelper::SendKillEntity(*caster, m_actor);
  if (ActorEntityMgr* mgr = Context().actorMgr) mgr->OnActorKill(caster, m_actor, &assistList);
  assistList.clear();
  // TODO(follow-ups): when source->m_skillId is not 0 and the caster lives and has a skill caster, its
  // SkillRepeatMgr.TriggerKillTargetEvent(skill id, impactData->m_shootId, this actor).
}

void SkillEntityImpactCmpt::ProcessImpactEffect(DamageInfo& damage, SkillImpactData* impactData, ActorEntity* caster,
                                                SkillImpactSource* source) {
  if (impactData == nullptr) return;
  const SkillImpactType type = impactData->m_ImpactType;
  if (damage.isDead) {
    OnHitBackOffEffect(damage, *impactData, caster, source);
  } else if (damage.damage < 1) {
    if (type == SkillImpactType::HIT_MOVE_NO_IMPACT && m_enableBackoff) OnImpactHitMove(damage, *impactData);
  } else if (type == SkillImpactType::HIT_MOVE) {
    OnImpactHitMove(damage, *impactData);
  } else if (type == SkillImpactType::HIT_BACKOFF) {
    OnHitBackOffEffect(damage, *impactData, caster, source);
  }
}

}  // namespace BattleCore
