/*
 * Turns a pooled parameter into an actor that fights on a side. OnCreate copies the ids, skills
 * and lifetime out of the parameter and must run first, because the attribute and map steps branch
 * on the copied kind, model, AI task and skill list. Entering the map adds just the components
 * those values ask for and starts the lifetime timer. When that timer ends, the actor dies through
 * the same state event as KillMe sends.
 */
#include "BattleCore/actors/kinds/NpcEntity.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/damage/ColliderDamageCmpt.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"

namespace BattleCore {

void NpcCreateParam::InitFromPool() {
  ID = 0;
  AITaskID = 0;
  m_shenJiParam = nullptr;
  HaveLifeCycle = false;
  LifeCycleTime = FP::Zero;
  BaseAttrData = ActorAttrData();
}

// The skill list is dropped here rather than in InitFromPool; AddSkillId makes a new one on the
// next use.
void NpcCreateParam::Destroy() { SkillList.reset(); }

// Order matters, because NpcEntity copies the list as it stands and GetSkillByIdx answers by
// position. Adding 7, 9, 7 leaves 7 at index 0 and 9 at index 1.
void NpcCreateParam::AddSkillId(uint32_t skillId) {
  if (!SkillList) SkillList = std::make_unique<std::vector<uint32_t>>();
  if (std::find(SkillList->begin(), SkillList->end(), skillId) == SkillList->end()) SkillList->push_back(skillId);
}

bool NpcEntity::OnCreate(ActorEntityCreateData& createData) {
  // Taken before the early return, since ActorType() answers from this field even for an actor
  // without a parameter.
  m_actorType = static_cast<int32_t>(createData.m_actorType);
  const NpcCreateParam* param = createData.m_npcParam.get();
  // Creation still succeeds here; with no skills, AI task or lifetime copied, OnEnterMap adds no
  // caster, AI or timer.
  if (!param) return true;
  ID = param->ID;
  m_aiTaskId = param->AITaskID;
  ModelID = param->ModelID;
  m_haveLifeCycle = param->HaveLifeCycle;
  m_lifeTime = param->LifeCycleTime;
  if (param->SkillList) SkillList.assign(param->SkillList->begin(), param->SkillList->end());
  return true;
}

bool NpcEntity::OnInitActorAttr() {
  if (const NpcCreateParam* param = CreateData()->m_npcParam.get()) Data().BaseData().Set(param->BaseAttrData);
  InitModelAttr(ModelID);
  if (ActorType() == ActorEntityType::eShenJi) {
    ConfigData().m_noPushMoved = true;
    ConfigData().m_noMove = true;
  }
  return true;
}

bool NpcEntity::OnEnterMap() {
  if (ActorType() == ActorEntityType::eShenJi) {
    AddShenJiMove();
    AddCmpt<ColliderDamageCmpt>();
    AddCmpt<SkillEntityImpactCmpt>();
  }
  if (HaveSkill()) AddSkillCaster();
  if (m_aiTaskId != 0) AICmptRef = AddCmpt<AICmpt>();
  ActorEntityHelper::EnableGridRecord(*this, ActorEntityHelper::SideGridLayer(Side()));
  // The lifetime counts from entering the map, not from creation. The null check keeps a second
  // entry from starting a second timer.
  if (m_haveLifeCycle && FTimer::IsNull(m_lifeTimer) && Context().timerMgr)
    m_lifeTimer = Context().timerMgr->CreateOnceTimer("NpcSelfLifeTimer," + GetActorName(), m_lifeTime,
                                                      FTimerAction(this, &NpcEntity::DestroySelfByTimerEnd));
  EnterBattleTime = Context().time;
  return true;
}

uint32_t NpcEntity::GetSkillByIdx(int32_t idx) const {
  return idx >= 0 && idx < static_cast<int32_t>(SkillList.size()) ? SkillList[idx] : 0;
}

// The check makes repeated calls harmless: an actor that is already dead is not sent a second
// death event.
void NpcEntity::KillMe() {
  if (!IsDied()) ActorEntityEventHelper::SendStateEvent(*this, ActorStateEvent::Actor_Die);
}

void NpcEntity::DestroySelfByTimerEnd() {
  ClearTimer();
  KillMe();
}

void NpcEntity::ClearTimer() {
  if (!FTimer::IsNull(m_lifeTimer) && Context().timerMgr) Context().timerMgr->DestroyTimer(m_lifeTimer);
}

void NpcEntity::RemoveColliderInfo() { transform->DisableGridRecord(); }

void NpcEntity::AddShenJiMove() {
  // A machine blocks others and pushes enemies, flocks with its side and is never pushed.
  MoveCmpt = AddCmpt<ActorMoveCmpt>();
  if (!MoveCmpt) return;
  MoveCmpt->CanBlockOther(true);
  MoveCmpt->CanPushOtherEnemy(true);
  if (MoveCmpt->Agent()) MoveCmpt->Agent()->m_canBePushMoved = false;
  MoveCmpt->NeedFlockWithSelfSide(true);
}

void NpcEntity::OnDestroy() {
  RemoveColliderInfo();
  SkillList.clear();
  ID = 0;
  m_aiTaskId = 0;
  ModelID = 0;
  m_actorType = static_cast<int32_t>(ActorEntityType::eNpc);
  m_ownActor = nullptr;
  SetTarget(nullptr);
  m_haveLifeCycle = false;
  m_lifeTime = FP::Zero;
  // The timer's callback is bound to this entity, so it must not outlive it.
  ClearTimer();
}

}  // namespace BattleCore
