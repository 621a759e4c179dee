/*
 * Runs an element's rule through m_comm, directly or on timers. OnStart picks the path: a self
 * trigger fires once or in a loop, a random enemy selection runs as one loop or as bursts with
 * pauses, and other types fire at once. Loop waits are shortened by cooldown reduction, after the
 * buffs have adjusted the base value. The paths share counters, start time and timer slots, which
 * works because an element has a single event type.
 */
#include "BattleCore/skills/elements/SkillRuleEventHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

const FP kDelayEpsilon = FP::EN4;
// Marks a minimum duration as not set; it is compared for exact equality.
const FP kNoValue = FP::NegativeOne;

FP AttrOf(ActorEntity* actor, ActorAttrDataType type) { return actor->Data().AttrData().GetAttr(type); }

}  // namespace

void SkillRuleEventHandle::OnInit() {
  m_triggerCount = 0;
  m_triggerMaxCount = 0;
  m_innerLayerCallCnt = 0;
  m_comm.Init(Context(), m_skillId);
  const SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(m_skillId);
  m_curSkillNotEffectByAttr = row && row->NotAffectByAttr == 1;
}

bool SkillRuleEventHandle::CasterDead() const { return ActorEntityHelper::IsDied(CasterActor()); }

// Adds up shares of the wait to remove: 0.2 from the caster and 0.1 from the pet attribute make
// 0.3, so 10 seconds become 7. A pet counts both its own pet attribute and its owner's. The sum is
// not clamped here; a configured minimum duration bounds the wait later.
FP SkillRuleEventHandle::Reduction() const {
  ActorEntity* caster = CasterActor();
  if (IsNoneActor(caster)) return FP::Zero;
  FP r = GetAttrUpdateVal(AttrOf(caster, ActorAttrDataType::SkillCDReduceRatio));
  if (caster->ActorType() == ActorEntityType::ePet) {
    r = r + GetAttrUpdateVal(AttrOf(caster, ActorAttrDataType::PetFuShenSkillCDReduce));
    ActorEntity* owner = caster->GetOwnerEntity();
    if (!IsNoneActor(owner)) r = r + GetAttrUpdateVal(AttrOf(owner, ActorAttrDataType::PetFuShenSkillCDReduce));
  }
  return r;
}

FP SkillRuleEventHandle::BuffAdjusted(FP value) const {
  ActorEntity* caster = CasterActor();
  if (caster && caster->BuffMgr)
    caster->BuffMgr->ProcessSkillAttr(m_skillId, static_cast<int32_t>(ActorAttrDataType::SkillCDReduceRatio), value);
  return value;
}

// Buffs come first, then the reduction, then the minimum: 10 with a reduction of 0.4 gives 6,
// which a minimum of 7 raises to 7.
FP SkillRuleEventHandle::OuterInterval() const {
  const SkillRuleEventSelectRandomEnemy& select = *ElemData().m_selectRandomEnemy;
  FP interval = BuffAdjusted(select.m_outerLayerDurTime) * (FP::One - Reduction());
  if (select.m_outerLayerMinDurTime != kNoValue && interval < select.m_outerLayerMinDurTime)
    interval = select.m_outerLayerMinDurTime;
  return interval;
}

void SkillRuleEventHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  const SkillElemRuleEvent& elem = ElemData();
  FTimerMgr& timers = *Context().timerMgr;
  switch (elem.m_eventType) {
    case SkillRuleEventType::RuleSelfTrigger: {
      const SkillRuleEventSelfTrigger& self = *elem.m_selfTriggerEvent;
      // Every loop type other than Loop fires exactly once, without a timer.
      if (self.m_loopType != SkillSelfTriggerLoopType::Loop) {
        TriggerEvent();
      } else if (self.m_delayStartTime > kDelayEpsilon) {
        m_delayTimer = timers.CreateOnceTimer("DelayRuleTimer", self.m_delayStartTime,
                                              FTimerAction(this, &SkillRuleEventHandle::StartLoopSelfTrigger));
      } else {
        StartLoopSelfTrigger();
      }
      break;
    }
    case SkillRuleEventType::RuleSelectRandomEnemy: {
      const SkillRuleEventSelectRandomEnemy& select = *elem.m_selectRandomEnemy;
      if (select.m_loopType == SkillElemRuleLoopType::DoubleLayer) {
        // The double layer loop lives in m_delayTimer, so the m_timer check inside
        // RandomSelectEnemy does not end it.
        timers.CreateLoopFrameTimer(m_delayTimer, "RuleSelectRandomEnemyByDouble",
                                    FTimerAction(this, &SkillRuleEventHandle::RandomSelectEnemyByDouble));
      } else if (select.m_loopType == SkillElemRuleLoopType::SingleLayer) {
        // With a single layer, the outer count serves as the limit that RandomSelectEnemy tests; 0
        // or less means no limit.
        m_innerLayerCallCnt = select.m_outerLayerCallCnt;
        // Computed once, so later changes of the reduction do not alter a running single loop.
        const FP interval = OuterInterval();
        RandomSelectEnemy();
        timers.CreateLoopTimer(m_timer, "RuleSelectRandomEnemy", interval,
                               FTimerAction(this, &SkillRuleEventHandle::RandomSelectEnemy));
      }
      break;
    }
    default:
      m_comm.Trigger(CasterActor(), &play, elem);
      break;
  }
}

// A dead caster neither fires nor counts, but the timer stays. A negative tick count means no
// limit; otherwise the trigger that reaches the count also stops the timers.
void SkillRuleEventHandle::TriggerEvent() {
  if (CasterDead()) return;
  m_comm.Trigger(CasterActor(), m_playData, ElemData());
  const int32_t tickCount = ElemData().m_selfTriggerEvent->m_tickCount;
  if (tickCount >= 0 && ++m_triggerCount >= tickCount) StopTimer();
}

void SkillRuleEventHandle::StartLoopSelfTrigger() {
  // When the delay timer led here it has already fired, so its slot is emptied before TriggerEvent
  // can reach StopTimer.
  m_delayTimer = nullptr;
  const SkillRuleEventSelfTrigger& self = *ElemData().m_selfTriggerEvent;
  if (self.m_runWhenTrigger) TriggerEvent();
  m_currInternalTime = BuffAdjusted(self.m_intervalTime) * (FP::One - Reduction());
  if (self.m_miniIntervalTime != kNoValue) m_miniInternalTime = self.m_miniIntervalTime;
  // With m_runWhenTrigger and a tick count of 1, the trigger above has used up the count.
  // StopTimer had no loop timer to end at that moment, so none may be created now.
  if (self.m_tickCount >= 0 && m_triggerCount >= self.m_tickCount) return;
  BLogger::EditorAssert(FTimer::IsNull(m_timer));
  m_startTimerTime = Context().time;
  Context().timerMgr->CreateLoopFrameTimer(m_timer, "RuleTimerTick",
                                           FTimerAction(this, &SkillRuleEventHandle::SelfTrigger));
}

// Polls the elapsed time each frame instead of using a fixed interval, which lets the wait be
// worked out again after each trigger.
void SkillRuleEventHandle::SelfTrigger() {
  const SkillRuleEventSelfTrigger& self = *ElemData().m_selfTriggerEvent;
  FP wait = m_currInternalTime;
  if (self.m_miniIntervalTime != kNoValue) wait = FP::Max(m_currInternalTime, m_miniInternalTime);
  const FP now = Context().time;
  if (now - m_startTimerTime < wait) return;
  TriggerEvent();
  // TriggerEvent may just have ended the loop through StopTimer, and then there is no next wait to
  // prepare.
  if (FTimer::IsNull(m_timer)) return;
  m_startTimerTime = now;
  // The buffs are asked again, but only the first wait takes their adjustment.
  BuffAdjusted(self.m_intervalTime);
  m_currInternalTime = self.m_intervalTime * (FP::One - Reduction());
}

void SkillRuleEventHandle::RandomSelectEnemy() {
  if (CasterDead()) return;
  // Tested before firing: in a single loop with a limit of 3, the start and two ticks fire, and
  // the third tick only ends the timer.
  if (m_innerLayerCallCnt > 0 && m_triggerCount >= m_innerLayerCallCnt) {
    if (!FTimer::IsNull(m_timer)) Context().timerMgr->DestroyTimer(m_timer);
    return;
  }
  ++m_triggerCount;
  ++m_triggerMaxCount;
  m_comm.Trigger(CasterActor(), m_playData, ElemData());
}

// Fires bursts of the inner count, spaced by the inner duration, with OuterInterval between
// bursts. An inner count of 3 and an outer count of 2 give six triggers in all.
void SkillRuleEventHandle::RandomSelectEnemyByDouble() {
  if (CasterDead()) return;
  const SkillRuleEventSelectRandomEnemy& select = *ElemData().m_selectRandomEnemy;
  m_innerLayerCallCnt = select.m_innerLayerCallCnt;
  const int32_t outer = select.m_outerLayerCallCnt;
  // m_triggerMaxCount runs on across bursts, while m_triggerCount restarts with each one. An outer
  // count below 1 never ends the loop here.
  if (outer >= 1 && m_triggerMaxCount >= m_innerLayerCallCnt * outer && !FTimer::IsNull(m_delayTimer)) {
    Context().timerMgr->DestroyTimer(m_delayTimer);
    return;
  }
  m_currInternalTime = select.m_innerLayerDurTime;
  if (m_triggerCount >= m_innerLayerCallCnt) {
    // Worked out again on each frame of the pause, so a change in reduction takes effect while
    // waiting.
    m_currInternalTime = OuterInterval();
    m_inCD = true;
  }
  const FP now = Context().time;
  if (now - m_startTimerTime < m_currInternalTime) return;
  if (m_inCD) {
    // Must be reset before the call below, since RandomSelectEnemy would otherwise find its limit
    // reached and return without firing.
    m_triggerCount = 0;
    m_inCD = false;
  }
  RandomSelectEnemy();
  m_startTimerTime = now;
}

// Covers both slots, because the delay, the loops and the double layer polling are spread over
// them.
void SkillRuleEventHandle::StopTimer() {
  FTimerMgr* timers = Context().timerMgr;
  if (!timers) return;
  if (!FTimer::IsNull(m_timer)) timers->DestroyTimer(m_timer);
  if (!FTimer::IsNull(m_delayTimer)) timers->DestroyTimer(m_delayTimer);
}

}  // namespace BattleCore
