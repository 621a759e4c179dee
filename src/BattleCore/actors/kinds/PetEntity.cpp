/*
 * Runs pets as actors and ties them to the player that owns them. PetMgrCmpt creates each pet from
 * the owner's build, stands it beside the owner and then links the two; the pet sets up its own
 * components and its one skill during creation. Damage flows the other way: a pet adds it to its
 * own total, then to its owner's, then to the owner's total for that pet id. The component's
 * references can turn null when a pet is gone, so each use checks them.
 */
#include "BattleCore/actors/kinds/PetEntity.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// Dereferences without a check, relying on OnCreate having refused creation data that carries no
// pet parameter.
const PetCreateParam& PetEntity::Param() const { return *CreateData()->m_petParam; }

bool PetEntity::OnCreate(ActorEntityCreateData& createData) {
  const int32_t petId = createData.m_petParam ? createData.m_petParam->m_petID : 0;
  m_baseConfig = createData.m_petParam ? PetCfgMgr::Instance().GetPetCfg(static_cast<uint32_t>(petId)) : nullptr;
  if (!m_baseConfig) {
    BLogger::EditorFatal("pet base config cant find {0}", petId);
    return false;
  }
  return true;
}

bool PetEntity::OnInitActorAttr() {
  const PetCreateParam& param = Param();
  Data().BaseData().Set(param.m_attrData);
  const PetHuanHuaConfig* look = PetCfgMgr::Instance().GetPetHuanHuaCfg(param.m_petID, param.m_huanHuaId);
  // The chosen look replaces the base model; a look id without a row falls back to the base row's
  // model.
  InitModelAttr(look ? look->ModelID : m_baseConfig->ModelID);
  // Written after Set, so the table's speed holds whatever the parameter's attributes carry.
  Data().BaseData().MoveSpeed = m_baseConfig->MoveSpeed;
  ConfigData().m_noPushMoved = true;
  return true;
}

bool PetEntity::OnEnterMap() {
  MoveCmpt = AddCmpt<ActorMoveCmpt>();
  AddSkillCaster();
  AddCmpt<AICmpt>();
  if (MoveCmpt) {
    MoveCmpt->CanBlockOther(true);
    MoveCmpt->NeedFlockWithSelfSide(true);
  }
  ActorEntityHelper::EnableGridRecord(*this, ActorEntityHelper::SideGridLayer(Side()));
  return true;
}

void PetEntity::AfterCreated() {
  const PetCreateParam& param = Param();
  m_skillID = PetCfgMgr::Instance().GetSkillID(param.m_petID, param.m_quality);
  // The caster comes from OnEnterMap. The sub-skill manager must exist before it is given the main
  // skill, and the main skill is set on both manager and caster before the sub-skills are applied
  // and the skill is played.
  if (SkillCaster* caster = GetSkillCaster()) {
    caster->CreateSubSkillMgr();
    caster->GetSubSkillMgr()->SetMainSkillId(m_skillID, "", "");
    caster->MainSkillId(m_skillID);
    caster->GetSubSkillMgr()->ApplyAllSubSkill();
    caster->PlaySkill(m_skillID, false, true, false);
  }
}

void PetEntity::OnDestroy() { transform->DisableGridRecord(); }

void PetEntity::SetOwnerEntity(ActorEntity* playerEntity) {
  m_ownerEntity = playerEntity;
  SetTarget(playerEntity);
}

void PetEntity::StandBeside(const ActorEntity& owner) {
  // For a pet the birth position is an offset from the owner, not a place on the map. With the
  // owner at (10, 0, 5) and an offset of (-1, 0, 0), the pet aims for (9, 0, 5).
  const TSVector offset = CreateData() ? CreateData()->m_bornPos : TSVector::zero;
  MoveAgent* agent = MoveCmpt ? MoveCmpt->Agent() : nullptr;
  if (!agent) {
    SetPosition(owner.Position() + offset);
    return;
  }
  // The wall distance is added to the walk radius, so the pet keeps clear of a wall rather than
  // touching it.
  const FP radius = ConfigData().RuntimeWalkRadius + ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::CheckWallDist);
  SetPosition(agent->WalkableAlong(owner.Position(), offset, radius, MoveColliderMask()));
}

void PetEntity::SumSkillDamage(const SkillImpactSource* source, int32_t damage) {
  SetRealTotalDamage(RealTotalDamage() + damage);
  ActorEntity* owner = m_ownerEntity.Get();
  if (!owner) return;
  owner->SumSkillDamage(source, damage);
  // The per-pet totals are kept just for a real player; for another kind of owner the damage ends
  // in the owner's own total.
  if (owner->ActorType() != ActorEntityType::eGamePlayer) return;
  if (auto* pets = owner->GetCmpt<PetMgrCmpt>()) pets->SumPetSkillDamage(ActorCfgID(), source, damage);
}

// Runs at the component's start and again on relive. It appends to the list, so FreePets has to
// empty it in between or the pets would double.
void PetMgrCmpt::OnActorPet() {
  const auto* createData = m_actor->CreateData();
  const PlayerCreateParam* build = createData ? createData->m_playerParam.get() : nullptr;
  if (!build) return;
  const bool ownerIsPlayer = m_actor->ActorType() == ActorEntityType::eGamePlayer;
  for (int32_t i = 0; i < build->GetPetCnt(); ++i) {
    // Offsets from the owner: the first pet on its left, every later one on its right.
    const TSVector born(i == 0 ? FP::NegativeOne : FP::One, FP::Zero, FP::Zero);
    auto data = ActorEntityCreateData::CreatePetCreateData(Context(), build->GetPetParam(i), ActorEntitySide::SideAtk);
    data->SetBornPos(born, TSVector::forward);
    auto* pet = static_cast<PetEntity*>(Context().actorMgr->CreateActorEntity(std::move(data), true));
    // A pet whose creation failed has no place in the list.
    if (!pet) continue;
    // Born beside its owner, wherever the owner stands (it relives where it fell), not at the offset itself.
    pet->StandBeside(*m_actor);
    // Pets of an actor that is not a real player get no owner and no target, so their damage stays
    // in their own total.
    pet->SetOwnerEntity(ownerIsPlayer ? m_actor : nullptr);
    m_petList.push_back(pet);
    // Adding 0 opens the pet's entry before it has dealt damage. On relive the entry already
    // exists and keeps its total.
    SumPetSkillDamage(pet->ActorCfgID(), nullptr, 0);
  }
}

// The damage totals are left alone, so they carry on across death and relive; OnDestroy clears
// them.
void PetMgrCmpt::FreePets() {
  for (auto& pet : m_petList)
    if (PetEntity* alive = pet.Get()) ActorEntityEventHelper::SendStateEvent(*alive, ActorStateEvent::Actor_Die);
  m_petList.clear();
}

void PetMgrCmpt::ProcessLearnSkill() {
  for (auto& pet : m_petList) {
    SkillCaster* caster = pet.Get() ? pet.Get()->GetSkillCaster() : nullptr;
    if (caster && caster->GetSubSkillMgr()) caster->GetSubSkillMgr()->ApplyAllSubSkill();
  }
}

void PetMgrCmpt::RefreshPetSkill() {
  // The refresh reads a pet parameter from its own actor's creation data, which a player's does not carry.
  const auto* createData = m_actor->CreateData();
  if (!createData || !createData->m_petParam) return;
  const PetCreateParam& param = *createData->m_petParam;
  const uint32_t skillId = PetCfgMgr::Instance().GetSkillID(param.m_petID, param.m_quality);
  // A skill without a level 1 row in the library cannot be processed by the random skill
  // component, so nothing is refreshed.
  if (SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillId, 1) == nullptr) return;
  for (auto& pet : m_petList) {
    PetEntity* alive = pet.Get();
    if (alive == nullptr) continue;
    if (RandomSkillCmpt* random = alive->GetRandomSkillCmpt()) random->ProcessLibrarySkill(skillId, false);
    SkillCaster* caster = alive->GetSkillCaster();
    if (caster && caster->GetSubSkillMgr()) caster->GetSubSkillMgr()->ApplyAllSubSkill();
  }
}

// Totals are kept by pet id, not by actor, so a pet created again after relive goes on with the
// total of the one before it.
void PetMgrCmpt::SumPetSkillDamage(uint32_t pet, const SkillImpactSource* source, int32_t damage) {
  SkillDamageCache* cache = m_petDamageCaches.Find(pet);
  if (!cache) {
    m_petDamageCaches.Set(pet, SkillDamageCache(0));
    cache = m_petDamageCaches.Find(pet);
  }
  cache->AddDamage(damage);
}

void PetMgrCmpt::OnDestroy() {
  m_petList.clear();
  m_petDamageCaches.Clear();
}

}  // namespace BattleCore
