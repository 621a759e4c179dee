/*
 * Runs a timed transformation between a start event and an end. The start spends one use, attaches
 * the form's skills and computes the duration; a repeating timer then counts that down and ends
 * the form at zero. An end event takes the same path through ActorBianShenEnd at once. Skills
 * learned for the duration are remembered in m_duringSkillList, since the end uses that list alone
 * to stop them.
 */
#include "BattleCore/actors/kinds/BianShenCmpt.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {

void BianShenCmpt::Awake() {
  AddEventListener(ActorEntityEventType::ActorBianShenStart, &BianShenCmpt::OnActorBianShenStart);
  AddEventListener(ActorEntityEventType::ActorBianShenEnd, &BianShenCmpt::OnActorBianShenEnd);
  // Read once here, so the same id is used to add and to remove the buff.
  m_bianShenUnDeadBuffId = BianShenCfgMgr::Instance().GetIntParam(BianShenFuncID::BianShenUnDeadBuffID);
}

// The timer calls back into this object, so it must go before the object does. The end skills are
// not run here.
void BianShenCmpt::OnDestroy() {
  m_inited = false;
  StopTimer();
  if (m_actor->BuffMgr) m_actor->BuffMgr->RmvBuff(m_bianShenUnDeadBuffId);
}

void BianShenCmpt::OnActorBianShenStart(uint32_t type) {
  m_bianShenType = type;
  auto& forms = BianShenCfgMgr::Instance();
  const BianShenBaseConfig* base = forms.GetBianShenBaseConfig(type);
  if (!base) return;
  if (m_actor->BuffMgr) m_actor->BuffMgr->AddBuff(m_bianShenUnDeadBuffId, nullptr, false, 0);
  SetAttachSkill(type, BianShenSkillTriggerType::BianShenStartTrigger);
  SetAttachSkill(type, BianShenSkillTriggerType::BianShenDuringTrigger);
  uint32_t starLv = 1;
  bool matched = false;
  // Every slot of this form pays one use, and the last match decides the star level.
  for (const auto& slot : m_actor->Data().BianShenEntrys) {
    // The count is not checked against 0: a form may be used below it.
    if (!slot || slot->m_bianShenType != static_cast<int32_t>(type)) continue;
    --slot->m_leftBianShenCount;
    starLv = slot->m_bianShenStarLv;
    matched = true;
  }
  if (!matched) starLv = 1;
  m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_BIANSHEN_START, type, true, false);
  const BianShenUpStarLvConfig* star = forms.GetBianShenUpStarLvConfig(type, starLv);
  // A base of 10, a star bonus of 2 and an attribute bonus of 1.5 give 13.5; each tick takes off
  // 1, so the form ends on tick 14.
  m_bianShenTime =
      base->BianShenTime + (star ? star->BianShenAddTime : FP::Zero) + m_actor->Data().AttrData().HuaShenSkillAddTime;
  StartTimer();
}

// A row may carry a learned skill, a buff and a skill played at once; an id of 0 means none.
// Actors that are not players get only the latter two.
void BianShenCmpt::SetAttachSkill(uint32_t type, BianShenSkillTriggerType trigger) {
  BianShenEntry* entry = m_actor->Data().GetBianShenEntry(static_cast<int32_t>(type));
  if (!entry) return;
  auto* player = dynamic_cast<PlayerEntity*>(m_actor);
  for (uint32_t id : entry->m_allSkillIdList) {
    const BianShenSkillIDConfig* row = BianShenCfgMgr::Instance().GetBianShenSkillIDConfig(id);
    if (!row || row->BianShenSkillTriggerType == 0 || row->BianShenSkillTriggerType != static_cast<uint8_t>(trigger))
      continue;
    if (row->SkillID != 0 && player) {
      if (trigger == BianShenSkillTriggerType::BianShenDuringTrigger) {
        player->LearnBianShenSkill(row->SkillID, false, true);
        // RmvDuringSkillList finds the skill through this entry; without it the skill would not be
        // stopped with the form.
        AddDuringSkillList(row->SkillID);
      } else if (trigger == BianShenSkillTriggerType::BianShenEndTrigger ||
                 trigger == BianShenSkillTriggerType::BianShenStartTrigger) {
        player->LearnBianShenSkill(row->SkillID, true, true);
      }
    }
    if (row->BuffID != 0 && m_actor->BuffMgr)
      m_actor->BuffMgr->AddBuff(static_cast<int32_t>(row->BuffID), m_actor, false, 0);
    if (row->ActiveSkillID != 0)
      if (SkillCaster* caster = m_actor->GetSkillCaster()) caster->PlaySkill(row->ActiveSkillID, false, true, false);
  }
}

void BianShenCmpt::AddDuringSkillList(uint32_t skillId) {
  if (std::find(m_duringSkillList.begin(), m_duringSkillList.end(), skillId) == m_duringSkillList.end())
    m_duringSkillList.push_back(skillId);
}

// Stops the attached skill, its repeats and its bullets, each where the service exists, then
// empties the list for the next form.
void BianShenCmpt::RmvDuringSkillList() {
  SkillCaster* caster = m_actor->GetSkillCaster();
  SkillRepeatMgr* repeat = caster ? caster->RepeatTriggerMgr() : nullptr;
  BulletMgr* bullets = Context().bulletMgr;
  for (uint32_t skillId : m_duringSkillList) {
    if (caster) caster->StopAttachSkill(skillId);
    if (repeat) repeat->DestroyRepeatSkill(skillId);
    if (bullets) bullets->ForceDestroySkillBullet(m_actor->ActorID(), skillId);
  }
  m_duringSkillList.clear();
}

void BianShenCmpt::StartTimer() {
  m_inited = true;
  FTimerMgr* timers = Context().timerMgr;
  if (!timers) return;
  // A start during a running form replaces the timer, so the time is not counted down twice a
  // second.
  timers->DestroyTimer(m_bossBuffStartTimer);
  timers->CreateLoopTimer(m_bossBuffStartTimer, "BianShenStart timer", m_internalTime,
                          FTimerAction(this, &BianShenCmpt::UpdateTime));
}

void BianShenCmpt::StopTimer() {
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_bossBuffStartTimer);
}

void BianShenCmpt::UpdateTime() {
  if (m_inited) {
    m_bianShenTime -= FP::One;
    if (m_bianShenTime > FP::Zero) return;
    m_bianShenTime = FP::Zero;
    ActorBianShenEnd();
  }
  StopTimer();
}

void BianShenCmpt::ActorBianShenEnd() {
  // Saved before the field is cleared, because the end skills and the visual event still need the
  // form.
  const uint32_t type = m_bianShenType;
  m_bianShenType = 0;
  if (m_actor->BuffMgr) m_actor->BuffMgr->RmvBuff(m_bianShenUnDeadBuffId);
  SetAttachSkill(type, BianShenSkillTriggerType::BianShenEndTrigger);
  RmvDuringSkillList();
  m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_BIANSHEN_END, type, true, true);
}

void BianShenCmpt::OnActorBianShenEnd() {
  m_bianShenTime = FP::Zero;
  StopTimer();
  ActorBianShenEnd();
}

}  // namespace BattleCore
