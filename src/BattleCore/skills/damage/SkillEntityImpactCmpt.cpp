/*
 * Receives an actor's hits as events and turns each into a change of MP or HP, then into
 * presentation, movement and kill credit. The DamageInfo is shared along this path and rewritten
 * on the way: the HP step replaces the predicted damage and death flag with what really happened,
 * and the later steps rely on that. Casters who did damage collect in assistList until a kill is
 * credited. World boss reports take a separate route and change HP by the difference between two
 * server reports.
 */
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {

void SkillEntityImpactCmpt::Awake() {
  AddEventListener(ActorEntityEventType::SkillImpacted, &SkillEntityImpactCmpt::OnSkillImpact);
  if (m_actor->ActorType() == ActorEntityType::eMonster && m_actor->IsWorldBoss())
    AddEventListener(ActorEntityEventType::UpdateWorldBossHP, &SkillEntityImpactCmpt::OnUpdateWorldBossHP);
  // Cached once, so the movement component must be set before Awake; with a null pointer no
  // knock-back starts.
  m_moveCmpt = m_actor->MoveCmpt;
}

// The timer's action points at this component, so it must not outlive it.
void SkillEntityImpactCmpt::OnDestroy() { StopBackOff(); }

void SkillEntityImpactCmpt::OnVisualReady() {
  // The visual side gets a pointer to this member, which is valid only while the component lives.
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
  // After the battle ends damage is dropped, while heals and MP gains still pass.
  if (Context().IsBattleFinish && damage.damage > 0) return;
  // A hit that carries MP is an MP gain only; its damage value is not applied to HP.
  if (damage.addMP > FP::Zero)
    ProcessAddMp(damage);
  else
    ProcessDamage(caster, damage, impactData, source);
  // Runs after the HP step, so the hook sees the corrected damage and death flag.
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
  // Reports the real gain. With MP 90 of 100, a gain of 20 and an extra ratio of 0.5, 30 is
  // offered and addMP becomes 10.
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
      // A hit inside the interval is voided and does not restart it. With the last hit at 10 and
      // an interval of 0.5, a hit at 10.25 is voided and one at 10.5 counts.
      if (m_lastImpactTime + m_minImpactDurTime > Context().time) {
        damage.damage = 0;
        damage.isDead = false;
        return;
      }
      m_lastImpactTime = Context().time;
    }
    ActorEntityEventHelper::SendProcessDamage(*m_actor, caster, damage, impactData, source);
    // The listeners may change both the damage and the HP, so both are read again.
    d = damage.damage;
    hp1 = data.HP();
  }
  // A heal is negative damage and raises HP here: 50 with -20 becomes 70. There is no cap at this
  // point.
  const int32_t newHp = hp0 - d;
  if (newHp > 0) {
    data.SetHP(newHp);
    damage.damage = hp1 - newHp;
    damage.isDead = false;
  } else {
    ApplyLethal(caster, damage, hp1, -newHp);
  }
  // Uses the rewritten damage, so voided hits and heals earn neither statistics nor an assist.
  // Each caster is listed once.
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
  // One bar is gone already and k more are eaten by the overflow. With 3 bars of 100 and an
  // overflow of 120, k is 1, one bar is left and its HP is 80.
  const int32_t left = barsBefore - k - 1;
  if (left > 0) {
    data.SetHpCount(left);
    data.SetHP(maxHp - (overflow - k * maxHp));
    damage.isDead = false;
    return;
  }
  // HP and bars are cleared before the death event, so its listeners already see an empty actor.
  data.SetHP(0);
  data.SetHpCount(0);
  m_actor->KillCasterId = caster != nullptr ? caster->ActorID() : 0;
  ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Die);
  // Counts the HP that was there, without overkill: 40 left plus one bar of 100 behind it gives
  // 140.
  damage.damage = hp1 + maxHp * std::max(0, barsBefore - 1);
  if (m_actor->ActorType() == ActorEntityType::eMonster && ActorEntityHelper::IsPlayerActor(caster) &&
      !caster->IsDied()) {
    // Through the property, which tells the player's visual: the battle screen's kill count follows it.
    auto* player = static_cast<PlayerEntity*>(caster);
    player->killMonsterNumber(player->killMonsterNumber() + 1);
  }
  damage.isDead = true;
}

void SkillEntityImpactCmpt::CreditKill(ActorEntity* caster, SkillImpactData* impactData, SkillImpactSource* source) {
  if (caster == nullptr) return;
  ActorEntityEventHelper::SendKillEntity(*caster, m_actor);
  if (ActorEntityMgr* mgr = Context().actorMgr) mgr->OnActorKill(caster, m_actor, &assistList);
  // The manager got a pointer to this list, so it can be cleared only after that call.
  assistList.clear();
  // Kill triggers need a skill and a caster that is still alive; the kill itself has been credited
  // above.
  if (source == nullptr || source->m_skillId == 0 || IsNoneActor(caster) || caster->IsDied()) return;
  SkillCaster* skills = caster->GetSkillCaster();
  SkillRepeatMgr* repeat = skills != nullptr ? skills->RepeatTriggerMgr() : nullptr;
  if (repeat != nullptr)
    repeat->TriggerKillTargetEvent(source->m_skillId, impactData != nullptr ? impactData->m_shootId : 0, m_actor);
}

void SkillEntityImpactCmpt::ProcessImpactEffect(DamageInfo& damage, SkillImpactData* impactData, ActorEntity* caster,
                                                SkillImpactSource* source) {
  if (impactData == nullptr) return;
  const SkillImpactType type = impactData->m_ImpactType;
  // A lethal hit tries the knock-back whatever its impact type. Hits voided by the interval have
  // damage 0 and land in the next branch.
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

// The server's boss HP is the truth: the boss loses what the server says it lost since the last report.
void SkillEntityImpactCmpt::OnUpdateWorldBossHP(int32_t svrBossHP, int32_t svrBossHPCnt) {
  auto* boss = dynamic_cast<MonsterEntity*>(m_actor);
  if (boss == nullptr || boss->IsDied()) return;
  // Ignored when neither the HP nor the bar count has dropped since the last report.
  if (svrBossHP >= boss->m_BossLastUpdateHP && svrBossHPCnt >= boss->m_BossLastUpdateHPCnt) return;
  // Measured against the last report, not the local HP, so it must be taken before the stored
  // values are replaced.
  const int32_t delta = boss->m_BossLastUpdateHP - svrBossHP;
  const int32_t barChange = svrBossHPCnt - boss->m_BossLastUpdateHPCnt;
  boss->m_BossLastUpdateHP = svrBossHP;
  boss->m_BossLastUpdateHPCnt = svrBossHPCnt;
  ActorData& data = boss->Data();
  const int32_t hp = data.HP();
  const int32_t count = data.HpCount();
  // The difference is negative when the server moved to a new bar: from 10 to 90 with one bar
  // fewer it is -80, so a local 15 becomes 95 and the count drops by one.
  if (hp - delta > 0) {
    data.SetHP(hp - delta);
    data.SetHpCount(count + barChange);
  } else if (count + barChange < 1) {
    data.SetHP(0);
    data.SetHpCount(0);
    ActorEntityEventHelper::SendStateEvent(*boss, ActorStateEvent::Actor_Die);
  } else if (hp > 0) {
    if (count < 2) {
      data.SetHP(0);
      ActorEntityEventHelper::SendStateEvent(*boss, ActorStateEvent::Actor_Die);
    } else {
      data.SetHpCount(count - 1);
      // The rest of the loss comes out of the next bar: with bars of 100, HP 20 and a loss of 30,
      // 90 remains.
      data.SetHP(boss->Cfg().Hp + hp - delta);
    }
  }
  if (BattleLevelLogic* logic = Context().logic) {
    // The visual receives the HP difference, not the new HP.
    logic->SendVisualEvent(LEVEL_WORLD_BOSS_SYNC_HP, std::vector<int32_t>{static_cast<int32_t>(boss->ActorID()), delta},
                           true, false);
  }
}

}  // namespace BattleCore
