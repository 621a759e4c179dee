/*
 * Implements buff functions as small objects that wait for something to happen to their owner,
 * together with the factory that picks one by type. CreateFunc returns a bare object; Create then
 * stores the buff item, the owner and the config row, and only after that calls OnCreate. There a
 * function registers with the owner's events or with the adjust hooks of its buff manager, which
 * drive it from then on. OnDestroy has to take back those registrations and stop the timers,
 * because they call into the object.
 */
#include "BattleCore/skills/buff/BuffFunc.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

using E = ActorEntityEventType;
using ImpactArgs = void(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*);

// Against a target at or below an HP share: a chance of extra attack. Draws only below the share.
class BuffTargetHpBelowAddAtkPercentFunc : public BuffBaseFunc {
 public:
  void OnCreate() override {
    m_threshold = Ratio(0);
    m_chance = Ratio(1);
    m_ratio = Ratio(2);
    m_flat = FP(static_cast<int64_t>(P(3)));
    // The lambda holds a pointer to this object, and the handle is the only way to take it out
    // again, so it must be kept until OnDestroy.
    m_handle = m_owner->BuffMgr->AddDamageAdjustFunc([this](ActorEntity* target) { return Adjust(target); });
  }
  void OnDestroy() override { m_owner->BuffMgr->RemoveDamageAdjustFunc(m_handle); }

 private:
  int32_t Adjust(ActorEntity* target) const {
    // The HP test stays ahead of the draw. Each draw moves the battle's shared random sequence on,
    // so swapping the two would change the results of later draws elsewhere in the battle.
    if (target == nullptr || target->Data().HpPercent() > m_threshold) return 0;
    // With P1 at 2500 the chance is 0.25, and a draw of 0.25 or more gives nothing.
    if (Context().random.Next(FP::Zero, FP::One) >= m_chance) return 0;
    // Attack 400 with P2 1500 and P3 10 gives 70 extra.
    return (m_owner->Data().AttrData().Damage * m_ratio + m_flat).AsInt();
  }
  FP m_threshold, m_chance, m_ratio, m_flat;
  int32_t m_handle = 0;
};

// Every hit on the living owner adds a buff.
class BuffHittedAddBuffFunc : public BuffBaseFunc {
 public:
  void OnCreate() override { m_owner->Event().AddEventListener(E::SkillImpacted, Listener(), this); }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::SkillImpacted, Listener()); }

 private:
  lumo::Callback<ImpactArgs> Listener() { return lumo::Callback<ImpactArgs>(this, &BuffHittedAddBuffFunc::OnHit); }
  void OnHit(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*) {
    // The listener can still be called for a hit on a dead owner, and such a hit adds nothing.
    if (!m_owner->IsDied()) AddOwnerBuff(static_cast<int32_t>(P(0)));
  }
};

// While the owner's HP share is at or below a threshold, a buff is added each second once the interval passed.
class BuffHpBelowTriggeAddBuffFunc : public BuffBaseFunc {
 public:
  // Nothing is checked here, so an owner that is already low gets its timer at the next HP change.
  void OnCreate() override {
    m_threshold = Ratio(0);
    m_interval = FP(static_cast<int64_t>(P(1)));
    m_nextAddTime = FP::Zero;
    m_owner->Event().AddEventListener(E::ActorHpChg, Listener(), this);
  }
  void OnDestroy() override {
    m_owner->Event().RemoveEventListener(E::ActorHpChg, Listener());
    Context().timerMgr->DestroyTimer(m_timer);
  }

 private:
  lumo::Callback<void(FP, bool)> Listener() {
    return lumo::Callback<void(FP, bool)>(this, &BuffHpBelowTriggeAddBuffFunc::OnHpChange);
  }
  void OnHpChange(FP share, bool) {
    FTimerMgr& timers = *Context().timerMgr;
    if (share <= m_threshold) {
      // Further hits below the threshold find the timer running and leave it alone; restarting it
      // each time would keep putting off the next tick.
      if (FTimer::IsNull(m_timer))
        timers.CreateLoopTimer(m_timer, "add buff func tick", FP::One,
                               FTimerAction(this, &BuffHpBelowTriggeAddBuffFunc::Tick));
    } else {
      // Only the timer goes. m_nextAddTime stays, so rising above the threshold and falling again
      // does not cut the interval short.
      timers.DestroyTimer(m_timer);
    }
  }
  void Tick() {
    const FP now = Context().time;
    // The comparison is strict. With an interval of 3 and an add at time 10, the tick at 13 is not
    // yet late enough and the one at 14 adds. The starting value of zero lets the first tick
    // through.
    if (!(m_nextAddTime < now)) return;
    AddOwnerBuff(static_cast<int32_t>(P(2)));
    m_nextAddTime = now + m_interval;
  }
  FP m_threshold, m_interval, m_nextAddTime;
  FTimerSlot m_timer;
};

// Keeps the owner alive at 1 HP while it has no-death charges.
class BuffKeepNoDeathFunc : public BuffBaseFunc {
 public:
  void OnCreate() override { m_owner->Event().AddEventListener(E::ProcessDamage, Listener(), this); }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::ProcessDamage, Listener()); }

 private:
  lumo::Callback<ImpactArgs> Listener() { return lumo::Callback<ImpactArgs>(this, &BuffKeepNoDeathFunc::OnDamage); }
  // Steps in only when the damage would take all remaining HP; smaller hits pass unchanged and
  // cost no charge. At 50 HP a hit of 80 is cut to 49 and 31 is recorded as blocked. At 1 HP the
  // damage becomes 0. The change is made in info itself, so whatever handles the hit next sees the
  // reduced amount.
  void OnDamage(ActorEntity*, DamageInfo& info, SkillImpactData*, SkillImpactSource*) {
    ActorData& data = m_owner->Data();
    const int32_t hp = data.HP();
    if (data.NoDeathCount() < 1 || m_owner->IsDied() || hp < 1 || info.damage < hp) return;
    const int32_t old = info.damage;
    info.damage = hp - 1;
    info.m_runtimeOption.m_noDeathBlock += old - hp + 1;
    data.SetNoDeathCount(data.NoDeathCount() - 1);
    m_buffItem->TriggerEffect();
    BLogger::Info("no death block: {0}, left count:{1}", old - hp + 1, data.NoDeathCount());
  }
};

// The owner's shield takes the damage first; a used-up shield ends this buff.
class BuffShieldDamageFunc : public BuffBaseFunc {
 public:
  void OnCreate() override { m_owner->Event().AddEventListener(E::ProcessDamage, Listener(), this); }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::ProcessDamage, Listener()); }

 private:
  lumo::Callback<ImpactArgs> Listener() { return lumo::Callback<ImpactArgs>(this, &BuffShieldDamageFunc::OnDamage); }
  // A shield of 100 against 30 damage drops to 70 and the hit does nothing. A shield of 30 against
  // 100 is used up and 70 gets through. When both are equal, shield and damage end at 0. Hits
  // without positive damage leave the shield alone.
  void OnDamage(ActorEntity*, DamageInfo& info, SkillImpactData*, SkillImpactSource*) {
    ActorData& data = m_owner->Data();
    const int32_t s = data.Shield();
    const int32_t d = info.damage;
    if (s < 1 || m_owner->IsDied() || d < 1) return;
    int32_t shield = 0;
    if (d < s) {
      shield = s - d;
      info.damage = 0;
    } else {
      info.damage = d - s;
    }
    data.SetShield(shield);
    // Sent only once the shield is at 0, and after SetShield, so listeners that read the owner's
    // data see the new value.
    if (shield < 1) ActorEntityEventHelper::SendShieldChg(*m_owner, m_buffItem->BuffID, shield);
    // Adds the part the shield took, which is the original damage less what remains: 30 in both
    // examples.
    info.m_runtimeOption.m_hitShield += d - info.damage;
  }
};

// Against a target at or below an HP share: a whole critical rate more.
class BuffTargetHpBelowAddCriptFunc : public BuffBaseFunc {
 public:
  void OnCreate() override {
    m_threshold = Ratio(0);
    // The target's HP is read at each query, so the bonus comes and goes with it during the fight.
    m_handle = m_owner->BuffMgr->AddCritAdjustFunc([this](ActorEntity* target) {
      return target != nullptr && target->Data().HpPercent() <= m_threshold ? FP::One : FP::Zero;
    });
  }
  void OnDestroy() override { m_owner->BuffMgr->RemoveCritAdjustFunc(m_handle); }

 private:
  FP m_threshold;
  int32_t m_handle = 0;
};

// Every few monster kills add a buff (up to its level count) and may end a buff.
class BuffFuncKillEnemyAddBuff : public BuffBaseFunc {
 public:
  void OnCreate() override { m_owner->Event().AddEventListener(E::KillEntity, Listener(), this); }
  void OnDestroy() override {
    m_count = 0;
    m_owner->Event().RemoveEventListener(E::KillEntity, Listener());
  }

 private:
  lumo::Callback<void(ActorEntity*)> Listener() {
    return lumo::Callback<void(ActorEntity*)>(this, &BuffFuncKillEnemyAddBuff::OnKill);
  }
  void OnKill(ActorEntity* victim) {
    // Kills made after the owner's death are not counted either.
    if (victim == nullptr || victim->ActorType() != ActorEntityType::eMonster || m_owner->IsDied()) return;
    // With P0 at 3, two kills only count up, and the third clears the count and acts. A P0 of 0 or
    // 1 acts on every kill.
    if (++m_count < P(0)) return;
    m_count = 0;
    BuffManger& buffs = *m_owner->BuffMgr;
    const int32_t addId = static_cast<int32_t>(P(1));
    const BuffConfigClient* config = buffs.Tables().GetBuffConfig(addId);
    // A buff without a config counts as having one level, so it is only tried while the owner has
    // no stack of it.
    const size_t levels = config != nullptr ? config->listAttrConfig.size() : 1;
    // The clamp to 0 matters because a negative stack number would turn into a huge size_t and
    // block the add. With three levels, a stack of 2 still adds and a stack of 3 does not.
    if (static_cast<size_t>(std::max(0, buffs.GetBuffStackNum(addId))) < levels) AddOwnerBuff(addId);
    const int32_t endId = static_cast<int32_t>(P(2));
    if (endId == 0) return;
    // When P2 names this very buff, its own item is used directly, so this instance is the one
    // that ends. A P2 of 0 ends nothing.
    BufferItem* end = endId == m_buffItem->BuffID ? m_buffItem : buffs.GetBuffItem(endId);
    if (end != nullptr) end->MarkToFree();
  }
  uint32_t m_count = 0;
};

// Slows the battle's bullets for the buff level's duration; the slow-down keeps its own time.
class BuffDecMonsterBulletFunc : public BuffBaseFunc {
 public:
  void OnCreate() override {
    const FP dur = m_buffItem->m_attrConfig->DurTime;
    // A level without a positive duration cannot be used, as the slow-down runs for exactly that
    // time; it is reported and nothing is added.
    if (dur <= FP::Zero) {
      BLogger::EditorFatal("invalid dec monster buff config");
      return;
    }
    const FP value = Ratio(0);
    if (BattleContextGlobalAttr* global = Context().globalAttr)
      global->AddAttrData(BattleContextAttrType::ContextAttrBulletSpeed, value, dur);
    BLogger::Info("BuffID[{0}] add global dec bullet speed: {1}, durTime:{2}", m_buffItem->BuffID, value.AsDouble(),
                  dur.AsDouble());
  }
};

// While the owner stands idle a buff is added at each interval; leaving idle removes it.
class BuffIdleAddBuff : public BuffBaseFunc {
 public:
  void OnCreate() override {
    m_owner->Event().AddEventListener(E::ActorStateChanged, Listener(), this);
    // An owner already standing idle sends no state change, so the timer has to be started here.
    if (m_owner->CurrState() == ActorStateID::Idle) StartTimer();
  }
  void OnDestroy() override {
    m_owner->Event().RemoveEventListener(E::ActorStateChanged, Listener());
    Context().timerMgr->DestroyTimer(m_timer);
  }

 private:
  lumo::Callback<void(ActorStateID, ActorStateID)> Listener() {
    return lumo::Callback<void(ActorStateID, ActorStateID)>(this, &BuffIdleAddBuff::OnStateChange);
  }
  void StartTimer() {
    // An idle state reported again while the timer runs must not start a second one or reset the
    // interval.
    if (!FTimer::IsNull(m_timer)) return;
    Context().timerMgr->CreateLoopTimer(m_timer, "add buff func tick", FP(static_cast<int64_t>(P(0))),
                                        FTimerAction(this, &BuffIdleAddBuff::Tick));
  }
  void OnStateChange(ActorStateID oldState, ActorStateID newState) {
    if (newState == ActorStateID::Idle) {
      StartTimer();
    } else if (oldState == ActorStateID::Idle) {
      Context().timerMgr->DestroyTimer(m_timer);
      // Removal is tried on every exit from idle, even if the stay was too short for a tick to
      // have added the buff.
      if (m_owner->BuffMgr != nullptr) m_owner->BuffMgr->RmvBuff(static_cast<int32_t>(P(1)));
    }
  }
  void Tick() { AddOwnerBuff(static_cast<int32_t>(P(1))); }
  FTimerSlot m_timer;
};

// While the owner's MP share lies in a range, every MP change adds a buff again; nothing is removed.
class BuffMpRangeActiveBuffFunc : public BuffBaseFunc {
 public:
  void OnCreate() override {
    m_low = Ratio(0);
    m_high = Ratio(1);
    m_owner->Event().AddEventListener(E::ActorMpChg, Listener(), this);
    // Checked once at the start, so an owner whose MP already lies in the range gets the buff
    // without waiting for a change.
    OnMpChange();
  }
  void OnDestroy() override { m_owner->Event().RemoveEventListener(E::ActorMpChg, Listener()); }

 private:
  lumo::Callback<void()> Listener() { return lumo::Callback<void()>(this, &BuffMpRangeActiveBuffFunc::OnMpChange); }
  void OnMpChange() {
    const ActorData& data = m_owner->Data();
    const FP share = data.MP() / data.AttrData().MaxMP;
    // Both ends belong to the range: with P0 3000 and P1 5000, MP of 30 or 50 out of 100 still
    // adds the buff.
    if (m_low <= share && share <= m_high) AddOwnerBuff(static_cast<int32_t>(P(2)));
  }
  FP m_low, m_high;
};

}  // namespace

BattleContext& BuffBaseFunc::Context() const { return m_owner->Context(); }

// The fields are set before OnCreate because the functions read their parameters and register on
// the owner there. The item and the owner are kept as plain pointers, so both must outlive this
// object.
void BuffBaseFunc::Create(BufferItem& item, ActorEntity& ownActor, const BuffFuncData& funcConfig) {
  m_buffItem = &item;
  m_owner = &ownActor;
  m_config = funcConfig;
  OnCreate();
}

// The new row is in place before OnStackChanged runs, so an override works with the new level's
// values.
void BuffBaseFunc::UpdateAttrOnStackChanged(const BuffFuncData& funcConfig) {
  m_config = funcConfig;
  OnStackChanged();
}

// Ratio parameters are whole numbers in ten-thousandths: 2500 becomes 0.25 and 10000 becomes 1.
FP BuffBaseFunc::Ratio(int i) const { return FP(static_cast<int64_t>(P(i))) / FP(10000); }

void BuffBaseFunc::AddOwnerBuff(int32_t buffId) const {
  if (m_owner->BuffMgr != nullptr) m_owner->BuffMgr->AddBuff(buffId, nullptr, false, 0);
}

// An unknown type gives nullptr, which the caller has to expect.
std::unique_ptr<BuffBaseFunc> BuffFuncFactory::CreateFunc(int32_t funcType) {
  switch (static_cast<BuffFuncType>(funcType)) {
    case BuffFuncType::FuncTargetHpBelowAddAtkPercent:
      return std::make_unique<BuffTargetHpBelowAddAtkPercentFunc>();
    case BuffFuncType::FuncHittdAddBuff:
      return std::make_unique<BuffHittedAddBuffFunc>();
    case BuffFuncType::FuncHpBelowTriggeAddBuff:
      return std::make_unique<BuffHpBelowTriggeAddBuffFunc>();
    case BuffFuncType::FuncDecMonsterBulletSpeed:
      return std::make_unique<BuffDecMonsterBulletFunc>();
    case BuffFuncType::FuncIdleAddBuf:
      return std::make_unique<BuffIdleAddBuff>();
    case BuffFuncType::FuncMpRangeActiveBuff:
      return std::make_unique<BuffMpRangeActiveBuffFunc>();
    case BuffFuncType::FuncKeepNoDeath:
      return std::make_unique<BuffKeepNoDeathFunc>();
    case BuffFuncType::FuncShieldDamage:
      return std::make_unique<BuffShieldDamageFunc>();
    case BuffFuncType::FuncTargetHpBelowAddCript:
      return std::make_unique<BuffTargetHpBelowAddCriptFunc>();
    case BuffFuncType::BuffFuncKillEnemyAddBuff:
      return std::make_unique<BuffFuncKillEnemyAddBuff>();
    // These types, and the skill types below, are built by other factories. A new one needs a case
    // here as well as in its own factory, or the default returns nullptr before that factory is
    // asked.
    case BuffFuncType::FuncMissAntiJury:
    case BuffFuncType::FuncAddBianShenNum:
    case BuffFuncType::BuffUseSkillAddMpFunc:
    case BuffFuncType::FuncWindEffectBuff:
      return CreateActorBuffFunc(static_cast<BuffFuncType>(funcType));
    case BuffFuncType::BuffFuncSkillAttrAdd:
    case BuffFuncType::BuffFuncSkillReplace:
    case BuffFuncType::BuffFuncSkillAdditional:
      return CreateSkillBuffFunc(static_cast<BuffFuncType>(funcType));
    default:
      return nullptr;
  }
}

}  // namespace BattleCore
