/*
 * Turns the damage term of a buff level into a repeating effect on the buff's carrier. Init stores
 * the parties and calls RefreshAttr, which picks an impact type and an amount. Only when that
 * reports a tick does Init start the loop timer, which then calls Dot to send the hit. The one-off
 * kinds act inside RefreshAttr and need no timer. Destroy has to run before the object goes away,
 * since the timer calls back into it.
 */
#include "BattleCore/skills/buff/BuffDot.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

BuffDot::BuffDot() {
  m_damageInfo.sourceType = static_cast<int32_t>(DamageSourceType::SourceBuffer);
  m_impactData.m_ImpactType = SkillImpactType::IMPACT_NONE;
}

BattleContext* BuffDot::Context() const { return m_target != nullptr ? &m_target->Context() : nullptr; }

void BuffDot::Init(BufferItem& buff, ActorEntity* target, ActorEntity* caster, int32_t buffId,
                   const SkillAttrDamageData& damageConfig, const BuffDotTickConfig& tickConfig, bool fromRandomSkill,
                   FP promoteVal) {
  m_buff = &buff;
  m_target = target;
  m_caster = lumo::Ref<ActorEntity>(caster);
  m_fromRandomSkill = fromRandomSkill;
  m_source.m_buffId = buffId;
  if (!RefreshAttr(damageConfig, tickConfig, promoteVal) || m_target == nullptr) return;
  if (m_impactData.m_ImpactType == SkillImpactType::ADD_MP) {
    m_damageInfo.addMP = FP(m_dotVal);
  } else {
    m_damageInfo.magicType = damageConfig.MagicType;
    m_damageInfo.damage = m_dotVal;
  }
  // This tick comes on top of the timer's ticks, and the amount must already be in m_damageInfo
  // because Dot does not refill it for every kind.
  if (tickConfig.TickWhenAdd != 0) Dot();
  m_target->Context().timerMgr->CreateLoopTimer(m_dotTimer, "BuffDot", tickConfig.TickTime,
                                                FTimerAction(this, &BuffDot::Dot));
}

// floor(attack × P1 + P2 + promote) with an attacker; floor(P2 + promote) without one.
int32_t BuffDot::AttackTerm(const ActorEntity* attacker, const SkillAttrDamageData& config, FP promoteVal) const {
  // Attack 300 with P1 0.5, P2 10 and promote 5 gives 165, or 15 when the caster is gone. The
  // caster is tested even when the attacker passed in is the target, as for kinds 1 and 2.
  if (m_caster.Get() == nullptr || attacker == nullptr) return (config.Param2 + promoteVal).AsInt();
  return (attacker->Data().AttrData().Damage * config.Param1 + config.Param2 + promoteVal).AsInt();
}

void BuffDot::SetTick(SkillImpactType type, int32_t value) {
  m_impactData.m_ImpactType = type;
  m_dotVal = value;
}

bool BuffDot::RefreshAttr(const SkillAttrDamageData& config, const BuffDotTickConfig& tickConfig, FP promoteVal) {
  // Everything from the previous row is cleared first, so a kind without a tick, or a null target,
  // leaves type IMPACT_NONE and amount 0.
  m_impactData.m_ImpactType = SkillImpactType::IMPACT_NONE;
  m_dotVal = 0;
  m_isHaveDefend = m_isNoAttrImpact = m_isHPNaturalRecovery = false;
  m_removeAfterDot = tickConfig.RemoveAfterDot == 1;
  m_damageInfo.Reset();
  const int32_t kind = config.AttrType;
  // For these kinds Dot passes the amount through CalcBuffDamage at every tick.
  m_isHaveDefend = kind == 1 || kind == 4 || kind == 5 || kind == 11;
  if (m_target == nullptr) return false;
  const ActorAttrData& t = m_target->Data().AttrData();
  // MaxHP 1000 with P1 0.05, P2 20 and no promote value gives 70.
  const FP hpTerm = FP(t.MaxHP) * config.Param1 + config.Param2 + promoteVal;
  switch (kind) {
    case 1:
    case 2:
      SetTick(SkillImpactType::HIT_NO_IMPACT, AttackTerm(m_target, config, promoteVal));
      return true;
    case 3:
      SetTick(SkillImpactType::HIT_NO_IMPACT, hpTerm.AsInt());
      return true;
    case 4:
      SetTick(SkillImpactType::ADD_HP, AttackTerm(m_caster.Get(), config, promoteVal));
      return true;
    case 5:
      SetTick(SkillImpactType::ADD_HP, hpTerm.AsInt());
      return true;
    case 7:
      SetTick(SkillImpactType::ADD_HP, hpTerm.AsInt());
      m_isNoAttrImpact = true;
      return true;
    case 8:
      SetTick(SkillImpactType::ADD_MP, (t.MaxMP * config.Param1 + config.Param2).AsInt());
      return true;
    case 11:
    case 14:
      SetTick(SkillImpactType::HIT_NO_IMPACT, AttackTerm(m_caster.Get(), config, promoteVal));
      return true;
    case 12:
    case 13:
      // Such a tick carries no amount, but returning true still starts the timer, so
      // RemoveAfterDot can end the buff.
      SetTick(SkillImpactType::IMPACT_NONE, 0);
      return true;
    case 16:
      // Param1 is a flat amount here, not a share: MaxHP 1000, a recovery ratio of 0.02 and Param1
      // 5 give 25.
      SetTick(SkillImpactType::ADD_HP, (FP(t.MaxHP) * t.BattleRecoveryHpRatio + config.Param1).AsInt());
      m_isHPNaturalRecovery = true;
      return true;
    case 6:
    case 9:
    case 10:
    case 15:
      SetOnce(kind, config);
      return false;
    default:
      return false;
  }
}

// The one-off kinds: a relive count, a no-death count or a shield, set on every refresh.
void BuffDot::SetOnce(int32_t kind, const SkillAttrDamageData& config) {
  if (m_fromRandomSkill) return;
  ActorData& data = m_target->Data();
  const ActorAttrData& t = data.AttrData();
  if (kind == 6) data.AutoReliveCnt = config.Param1.AsInt();
  if (kind == 9) data.SetNoDeathCount(config.Param1.AsInt());
  if (kind == 10) data.SetShield((FP(t.MaxHP) * config.Param1 + config.Param2).AsInt());
  if (kind == 15) data.SetShield((t.Damage * config.Param1 + config.Param2).AsInt());
  data.MarkBaseImpactDirty();
}

void BuffDot::Dot() {
  if (m_fromRandomSkill || m_target == nullptr) return;
  ActorEntity* caster = m_caster.Get();
  // A dead caster stops the tick, while one that no longer exists does not. This return also skips
  // the RemoveAfterDot step at the end.
  if (caster != nullptr && caster->IsDied()) return;
  if (!m_target->IsDied()) {
    const SkillImpactType type = m_impactData.m_ImpactType;
    SkillDamageHelper& helper = *m_target->Context().damageHelper;
    int32_t& damage = m_damageInfo.damage;
    if (m_isHaveDefend && type != SkillImpactType::ADD_MP) {
      // The amount starts from m_dotVal at each tick, because the last calculation and the last
      // hit's listeners may have changed it.
      damage = m_dotVal;
      helper.CalcBuffDamage(*m_target, type, damage);
    } else if (m_isNoAttrImpact && type != SkillImpactType::ADD_MP) {
      damage = m_dotVal;
      helper.CalcBuffDamageNoAttrImpact(*m_target, type, damage);
    }
    bool send = true;
    if (m_isHPNaturalRecovery && type == SkillImpactType::ADD_HP && m_dotVal >= 1) {
      const ActorData& data = m_target->Data();
      // Healing is limited to the missing HP and sent as negative damage: a tick of 25 at 990 of
      // 1000 HP sends -10. At full HP nothing is sent.
      const int32_t v = std::min(m_dotVal, data.AttrData().MaxHP - data.HP());
      damage = -v;
      send = v != 0;
    }
    if (send) {
      // Only a positive amount is held back, so the negative one of natural recovery still goes
      // through.
      if (m_target->BuffMgr != nullptr && !m_target->BuffMgr->CanBeDamaged() && damage > 0) return;
      if (type == SkillImpactType::ADD_MP) m_damageInfo.addMP = FP(m_dotVal);
      // The hit may remove this buff while its listeners still run (a sleeping target wakes), so they get copies
      // that outlive it; what they write back is kept for the next tick.
      const lumo::Ref<BuffDot> self(this);
      DamageInfo info = m_damageInfo;
      SkillImpactData impact = m_impactData;
      SkillImpactSource source = m_source;
      ActorEntityEventHelper::SendSkillImpacted(*m_target, caster, info, &impact, &source);
      if (!self) return;  // the hit removed this buff
      m_damageInfo = info;
    }
  }
  // Reached also when the target is dead or nothing had to be sent, so a one-tick buff ends in
  // those cases too.
  if (m_removeAfterDot && m_buff != nullptr) m_buff->MarkToFree();
}

void BuffDot::Destroy() {
  if (m_dotTimer && m_target != nullptr) m_target->Context().timerMgr->DestroyTimer(m_dotTimer);
  m_fromRandomSkill = m_isHPNaturalRecovery = m_isNoAttrImpact = false;
}

}  // namespace BattleCore
