// Buff functions that react to the owner's hits and special moves and change how it moves: the missed-bullet
// counter-attack, the transformation count, MP per special move and the wind.

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/buff/BuffFunc.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

namespace {

using E = ActorEntityEventType;
using ImpactArgs = void(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*);
using SkillUseArgs = void(uint32_t, const UseActiveSkillEventParam&);

// The none check comes first, and the short circuit keeps IsDied from being called on a none
// actor.
bool Lives(const ActorEntity* actor) { return !IsNoneActor(actor) && !actor->IsDied(); }

// A bullet that misses the owner is answered with a hit on its shooter, at most once per cooldown. Only hits of
// at least 1 damage reach the damage listeners and a miss carries none, so in a battle it never answers.
class BuffMissAntiJuryFunc : public BuffBaseFunc {
 public:
  void OnCreate() override {
    m_ratio = Ratio(0);
    m_flat = FP(static_cast<int64_t>(P(1)));
    m_cooldown = FP(static_cast<int64_t>(P(2)));
    // The cooldown counts from battle time zero, not from the moment the buff is added: with P2 at
    // 5 the gate stays shut until time 5.
    m_lastTrigger = FP::Zero;
    m_damage.sourceType = static_cast<int32_t>(DamageSourceType::SourceBullet);
    m_impact.m_ImpactType = SkillImpactType::HIT_NO_IMPACT;
    m_source.m_buffId = m_buffItem->BuffID;
    // OnDestroy unregisters with a freshly built callback, so both calls must go through
    // Listener() to name the same object and method.
    m_owner->Event().AddEventListener(E::ProcessDamage, Listener(), this);
  }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::ProcessDamage, Listener()); }

 private:
  lumo::Callback<ImpactArgs> Listener() { return lumo::Callback<ImpactArgs>(this, &BuffMissAntiJuryFunc::OnDamage); }
  void OnDamage(ActorEntity* attacker, DamageInfo& info, SkillImpactData*, SkillImpactSource*) {
    if (!info.isMiss || info.sourceType != static_cast<int32_t>(DamageSourceType::SourceBullet)) return;
    const FP now = Context().time;
    if (!Lives(m_owner) || !Lives(attacker) || m_lastTrigger + m_cooldown > now) return;
    // The time is stamped before the answer is sent, so with a positive cooldown a ProcessDamage
    // event raised while the answer is being handled finds the gate shut.
    m_lastTrigger = now;
    // Attack 200 with P0 5000 (a ratio of 0.5) and P1 30 gives 130.
    int32_t value = (m_owner->Data().AttrData().Damage * m_ratio + m_flat).AsInt();
    // No return value is used here, so an adjustment can only come back through value, which is
    // stored in m_damage afterwards.
    Context().damageHelper->CalcBuffDamage(*attacker, SkillImpactType::HIT_NO_IMPACT, value);
    // One DamageInfo serves every answer. It is reset before the amount goes in, because a later
    // reset could wipe that amount.
    m_damage.Reset();
    m_damage.damage = value;
    // The roles are swapped: the shooter takes the hit and the owner is passed as the attacker,
    // with m_source carrying this buff's id.
    ActorEntityEventHelper::SendSkillImpacted(*attacker, m_owner, m_damage, &m_impact, &m_source);
  }

  FP m_ratio, m_flat, m_cooldown, m_lastTrigger;
  DamageInfo m_damage;
  SkillImpactData m_impact;
  SkillImpactSource m_source;
};

// Special moves fill the owner's transformations of one type: every P0 moves give P1 more, up to P3 added.
class BuffAddBianShenNumFunc : public BuffBaseFunc {
 public:
  // Looks for entries of type P2 that have skills and are still below the P3 cap. If none fits,
  // m_activeType stays empty and OnUseSkill ignores every move for as long as the buff lasts.
  void OnCreate() override {
    m_owner->Event().AddEventListener(E::UseActiveSkill, Listener(), this);
    for (const auto& entry : m_owner->Data().BianShenEntrys) {
      if (!entry || entry->m_allSkillIdList.empty() || entry->m_bianShenType != static_cast<int32_t>(P(2)) ||
          entry->m_addBianShenCount >= static_cast<int32_t>(P(3)))
        continue;
      entry->m_maxTotalUseZhaoShiNum = static_cast<int32_t>(P(0));
      m_activeType = entry->m_bianShenType;
    }
  }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::UseActiveSkill, Listener()); }

 private:
  lumo::Callback<SkillUseArgs> Listener() {
    return lumo::Callback<SkillUseArgs>(this, &BuffAddBianShenNumFunc::OnUseSkill);
  }
  // A move counts for an entry only while that entry has no transformation left, so progress
  // pauses until the last one is spent. With P0 3, P1 1 and P3 2, the third move brings the total
  // to 3, raises left and added to 1 and puts the total back to 0; after a second round added is 2
  // and the entry is skipped.
  void OnUseSkill(uint32_t, const UseActiveSkillEventParam& param) {
    if (!param.isZhaoShi || !m_activeType) return;
    const auto resetCount = static_cast<int32_t>(P(0));
    const auto addCount = static_cast<int32_t>(P(1));
    ActorData& data = m_owner->Data();
    for (const auto& entry : data.BianShenEntrys) {
      if (!entry || entry->m_leftBianShenCount >= 1 || entry->m_addBianShenCount >= static_cast<int32_t>(P(3)) ||
          entry->m_bianShenType != *m_activeType)
        continue;
      // The running total lives in ActorData, not in this buff, and OnDestroy leaves it as it
      // stands.
      data.SetTotalUseZhaoShiNum(data.TotalUseZhaoShiNum() + 1);
      entry->m_maxTotalUseZhaoShiNum = resetCount;
      if (data.TotalUseZhaoShiNum() >= resetCount) {
        entry->m_leftBianShenCount += addCount;
        entry->m_addBianShenCount += addCount;
        // P0 is subtracted instead of clearing the total, so a surplus is kept: a total of 4
        // against 3 leaves 1.
        data.SetTotalUseZhaoShiNum(data.TotalUseZhaoShiNum() - resetCount);
      }
      // Sent for each counted move, not just when a transformation is gained.
      m_owner->SendVisualEvent(ACTOR_BIANSHEN_LEFT_COUNT_CHANGE, static_cast<Entity*>(m_owner), true, false);
    }
  }

  std::optional<int32_t> m_activeType;
};

// Every special move gives MP.
class BuffUseSkillAddMpFunc : public BuffBaseFunc {
 public:
  void OnCreate() override { m_owner->Event().AddEventListener(E::UseActiveSkill, Listener(), this); }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::UseActiveSkill, Listener()); }

 private:
  lumo::Callback<SkillUseArgs> Listener() {
    return lumo::Callback<SkillUseArgs>(this, &BuffUseSkillAddMpFunc::OnUseSkill);
  }
  void OnUseSkill(uint32_t, const UseActiveSkillEventParam& param) {
    if (!param.isZhaoShi) return;
    ActorData& data = m_owner->Data();
    const ActorAttrData& attr = data.AttrData();
    // The bonus scales the gain, and the sum is cut at MaxMP: 80 MP of 100 with P0 20 and an extra
    // ratio of 0.5 would reach 110 and is set to 100.
    data.SetMP(FP::Min(attr.MaxMP, data.MP() + FP(static_cast<int64_t>(P(0))) * (FP::One + attr.ExtraMpRatio)));
  }
};

// A wind that bends the owner's moves: direction P0 (1 forward, 2 left, 3 back, 4 right), speed P1 hundredths.
class BuffWindEffectFunc : public BuffBaseFunc {
 public:
  void OnCreate() override {
    // A direction above 4 still counts as set but maps to the zero vector, so the wind then adds
    // nothing to the velocity.
    m_hasDir = P(0) != 0;
    m_windDir = WindVector(P(0));
    m_windSpeed = FP(static_cast<int64_t>(P(1))) * FP::EN2;
    if (m_owner->MoveCmpt) m_owner->MoveCmpt->SetWindState(true);
  }
  void OnDestroy() override {
    if (m_owner->MoveCmpt) m_owner->MoveCmpt->SetWindState(false);
    m_hasDir = false;
    m_windDir = TSVector::zero;
  }
  // Adds the wind to the move as velocities, then splits the sum back into direction and speed.
  // Moving forward at 4 with a wind of 3 to the left gives speed 5, pointing 0.8 forward and 0.6
  // left. On false, dir and speed are left untouched.
  bool CheckSpeedChangeByScene(TSVector& dir, FP& speed) override {
    if (!m_hasDir || m_windSpeed == FP::Zero) return false;
    const TSVector v = dir * speed + m_windDir * m_windSpeed;
    dir = v.Normalized();
    speed = v.Magnitude();
    return true;
  }

 private:
  // The directions are fixed axes and do not turn with the owner's facing.
  static TSVector WindVector(uint32_t direction) {
    switch (direction) {
      case 1:
        return TSVector::forward;
      case 2:
        return TSVector::left;
      case 3:
        return TSVector::back;
      case 4:
        return TSVector::right;
      default:
        return TSVector::zero;
    }
  }

  bool m_hasDir = false;
  TSVector m_windDir;
  FP m_windSpeed;
};

}  // namespace

// The classes above are local to their namespace block, so this is how other code gets one. The
// object has no owner or parameters until BuffBaseFunc::Create has run on it.
std::unique_ptr<BuffBaseFunc> CreateActorBuffFunc(BuffFuncType funcType) {
  switch (funcType) {
    case BuffFuncType::FuncMissAntiJury:
      return std::make_unique<BuffMissAntiJuryFunc>();
    case BuffFuncType::FuncAddBianShenNum:
      return std::make_unique<BuffAddBianShenNumFunc>();
    case BuffFuncType::BuffUseSkillAddMpFunc:
      return std::make_unique<BuffUseSkillAddMpFunc>();
    case BuffFuncType::FuncWindEffectBuff:
      return std::make_unique<BuffWindEffectFunc>();
    default:
      return nullptr;
  }
}

}  // namespace BattleCore
