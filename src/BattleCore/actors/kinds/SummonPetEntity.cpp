/*
 * Creates the summons of a player's line-up and carries them from birth to timeout.
 * CallBuildSummons packs an entry of the build into create data, OnCreate copies that entry into
 * m_data, and the later lookups of model, speed and AI read from there. OnCreate also starts a
 * one-shot timer, which ends the summon through the die event, so the state change does the rest.
 */
#include "BattleCore/actors/kinds/SummonPetEntity.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/kinds/PetCfgMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// The skill list keeps the entry's order, so an index passed to GetSkillByIdx is a position in
// SummonSkillElemDatas.
bool SummonPetEntity::OnCreate(ActorEntityCreateData& createData) {
  if (createData.m_summonData) m_data = *createData.m_summonData;
  m_skillIDList.clear();
  for (const auto& skill : m_data.SummonSkillElemDatas)
    m_skillIDList.push_back(
        SummonConfigMgr::Instance().GetSummonSkillID(m_data.SummonID, skill.SkillType, skill.Level));
  // Without a timer manager no countdown starts.
  if (FTimerMgr* timers = Context().timerMgr)
    m_summonTimer =
        timers->CreateOnceTimer("SummonPetEntity SummonTimer", FP(static_cast<int32_t>(createData.m_summonCanShowTime)),
                                FTimerAction(this, &SummonPetEntity::OnSummonTimeOut));
  return true;
}

bool SummonPetEntity::OnInitActorAttr() {
  auto& summons = SummonConfigMgr::Instance();
  Data().BaseData().Set(m_data.AttrData);
  uint32_t model = summons.GetAwakeModelID(m_data.SummonID, m_data.AwakeType, m_data.AwakeLevel);
  // An awakening lookup that yields 0 falls back to the base model.
  if (model == 0) model = summons.GetBaseModelID(m_data.SummonID);
  InitModelAttr(model);
  // Written after the attribute block, so the table's speed is the one that stands.
  Data().BaseData().MoveSpeed = summons.GetSummonSpeed(m_data.SummonID);
  ConfigData().m_defaultNoCollider = true;
  ConfigData().m_noPushMoved = true;
  return true;
}

bool SummonPetEntity::OnEnterMap() {
  MoveCmpt = AddCmpt<ActorMoveCmpt>();
  AddSkillCaster();
  AddCmpt<AICmpt>();
  AddCmpt<ActorAddMpCmpt>();
  return true;
}

// An index outside the list yields 0 instead of reading past its end.
uint32_t SummonPetEntity::GetSkillByIdx(int32_t idx) const {
  return idx >= 0 && idx < static_cast<int32_t>(m_skillIDList.size()) ? m_skillIDList[idx] : 0;
}

uint32_t SummonPetEntity::GetAITaskID() const {
  const int32_t count = static_cast<int32_t>(m_skillIDList.size());
  // The last skill's index picks the AI: three skills ask for 2, while one skill or none asks for
  // 0.
  return SummonConfigMgr::Instance().GetSummonAI(m_data.SummonID, count > 0 ? count - 1 : 0);
}

void SummonPetEntity::OnSummonTimeOut() {
  // Once the battle is finished the summon is left standing, and OnDestroy releases the timer.
  if (Context().IsBattleFinish) return;
  ActorEntityEventHelper::SendStateEvent(*this, ActorStateEvent::Actor_Die);
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_summonTimer);
}

int32_t SummonPetEntity::CallBuildSummons(PlayerEntity& player) {
  const PlayerCreateParam* build = player.Build();
  if (!build) return 0;
  BattleContext& context = player.Context();
  int32_t called = 0;
  for (const PlayerSummonElemData& summon : build->summonData.m_elemDatas) {
    const SummonBaseConfig* row = SummonConfigMgr::Instance().GetSummonBaseCfg(summon.SummonID);
    if (!row) {
      BLogger::EditorFatal("summon base config cant find {0}", summon.SummonID);
      continue;
    }
    auto data = ActorEntityCreateData::CreatePetCreateData(context, nullptr, player.Side());
    data->m_actorType = ActorEntityType::eSummonPet;
    // The summon gets its own copy of the entry, so it does not point into the player's build.
    data->m_summonData = std::make_shared<PlayerSummonElemData>(summon);
    data->m_summonCanShowTime = row->FightTime;
    data->SetBornPos(player.Position() + TSVector(FP::Zero, FP::Zero, -FP::One), player.Forward());
    // A failed creation is not counted, so the result can be smaller than the line-up.
    if (context.actorMgr->CreateActorEntity(std::move(data), false)) ++called;
  }
  return called;
}

void SummonPetEntity::OnDestroy() {
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_summonTimer);
}

}  // namespace BattleCore
