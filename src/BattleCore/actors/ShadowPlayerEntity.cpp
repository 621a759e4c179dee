/*
 * Runs a shadow actor that repeats recorded actions after a delay and carries the role's spirit
 * effects. RecordOwnerAction passes each action to ShadowActionCtrlCmpt, whose CheckAction later
 * casts, changes state or places the shadow. OnCreate resolves the weapon's skill and effect
 * paths, which OnEnterMap hands to the skill caster, so it has to run first. AfterCreated then
 * relies on that caster and its sub-skill manager when it applies buffs, spirit effects and
 * sub-skills.
 */
#include "BattleCore/actors/ShadowPlayerEntity.h"
#include "BattleCore/skills/caster/SkillCaster.h"

#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/skills/SubSkillMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace BattleCore {

// Allocates only the parameter block that matches the type and leaves the other two null. The
// creator fills in that block afterwards.
ShadowActionData::ShadowActionData(ShadowActionType type, FP time) : actionType(type), Time(time) {
  switch (type) {
    case ShadowActionType::Skill:
      SkillParam = std::make_unique<ShadowActionSkillParam>();
      break;
    case ShadowActionType::State:
      StateParam = std::make_unique<ShadowActionStateParam>();
      break;
    case ShadowActionType::Trans:
      TransParam = std::make_unique<ShadowActionTransParam>();
      break;
  }
}

// Checks only the block belonging to actionType; a value outside the three cases counts as
// invalid.
bool ShadowActionData::CheckValid() const {
  switch (actionType) {
    case ShadowActionType::Skill:
      return SkillParam != nullptr;
    case ShadowActionType::State:
      return StateParam != nullptr;
    case ShadowActionType::Trans:
      return TransParam != nullptr;
  }
  return false;
}

// Writes the position straight to the transform, so the shadow is put at the recorded place
// instead of walking there.
void ShadowPlayerMoveCmpt::SetPos(const TSVector& pos) { m_actor->transform->position(pos); }

void ShadowPlayerMoveCmpt::SetForward(const TSVector& forward) { m_actor->transform->forward(forward); }

void ShadowActionCtrlCmpt::CheckAction(FP gapTime) {
  m_tempDeleteList.clear();
  const FP now = Context().time;
  // The loop stops at the first action that is too recent, so the list must be in recording order.
  // With a gap of 1 at time 5, an action from 3.5 runs and one from 4 ends the loop.
  for (const auto& action : m_actionDatas) {
    // Strictly older than the gap: an action recorded at t runs after t + gap, never at it.
    if (now - action->Time <= gapTime) break;
    RunAction(*action);
    // Finished actions are only noted here and erased after the loop, since erasing now would
    // invalidate the iteration. The result of RunAction is not consulted, so an action that could
    // not be carried out is dropped as well, not retried.
    m_tempDeleteList.push_back(action.get());
  }
  std::erase_if(m_actionDatas, [&](const auto& action) {
    return std::find(m_tempDeleteList.begin(), m_tempDeleteList.end(), action.get()) != m_tempDeleteList.end();
  });
  // The pointers left in the list refer to actions that have just been destroyed.
  m_tempDeleteList.clear();
}

bool ShadowActionCtrlCmpt::RunAction(const ShadowActionData& data) {
  switch (data.actionType) {
    case ShadowActionType::Skill:
      // Only the destination comes from the recording. The skill is the shadow's own at index 0,
      // whatever the recorded cast was.
      if (SkillCaster* caster = m_actor->GetSkillCaster(); caster && data.SkillParam)
        caster->PlaySkillToDestPosition(m_actor->GetSkillByIdx(0), data.SkillParam->destPosition);
      break;
    case ShadowActionType::State:
      if (data.StateParam) SendStateEvent(data);
      break;
    case ShadowActionType::Trans:
      // A shadow in the skill state is not moved. The recorded place is skipped for good, and the
      // next one that runs after the cast puts the shadow back on track.
      if (!data.TransParam || m_actor->CurrState() == ActorStateID::Skill) break;
      if (ShadowPlayerMoveCmpt* move = GetMoveCmpt()) {
        move->SetPos(data.TransParam->pos);
        move->SetForward(data.TransParam->forward);
      }
      break;
  }
  return false;
}

void ShadowActionCtrlCmpt::SendStateEvent(const ShadowActionData& data) {
  // Only moving and idling are copied. Other recorded states, such as stun or death, are ignored,
  // so they do not carry over to the shadow. Both cases send an event, and the shadow's own
  // transition table decides whether the state changes.
  switch (static_cast<ActorStateID>(data.StateParam->newVal)) {
    case ActorStateID::Move:
      ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Move);
      break;
    case ActorStateID::Idle:
      ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Arrived);
      break;
    default:
      break;
  }
}

ShadowPlayerMoveCmpt* ShadowActionCtrlCmpt::GetMoveCmpt() {
  // The component is looked up once and then cached; while it is not found, each call tries again.
  if (m_moveCmpt == nullptr && !IsNoneActor(m_actor)) m_moveCmpt = m_actor->GetCmpt<ShadowPlayerMoveCmpt>();
  return m_moveCmpt;
}

uint32_t ShadowPlayerEntity::GetAITaskID() const {
  return static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(FuncIdDef::ShadowPlayerAIID));
}

ActorEntity* ShadowPlayerEntity::GetOwnerEntity() { return m_ownerEntity.Get(); }

void ShadowPlayerEntity::SetOwnerEntity(PlayerEntity* owner) { m_ownerEntity = owner; }

// No weapon is a valid case and returns true with the weapon fields untouched. A nonzero weapon id
// must have both an equipment row and a weapon row, or the method returns false.
bool ShadowPlayerEntity::OnCreate(ActorEntityCreateData& createData) {
  const uint32_t weaponId = createData.m_playerParam ? createData.m_playerParam->weaponID : 0;
  if (weaponId == 0) return true;
  auto& items = ItemConfigMgr::Instance();
  const EquipConfig* equip = items.GetEquipCfg(weaponId);
  if (equip == nullptr) return false;
  const WeaponSkillConfig* weapon = items.GetWeaponConfig(equip->EquipModelID);
  if (weapon == nullptr) {
    BLogger::EditorFatal("invalid weapon confg, weapon type: {0}, WeaponId:{1}", equip->WeaponType, weaponId);
    return false;
  }
  m_weaponSkillId = weapon->ActiveSkillID;
  m_attackID = weapon->ActiveSkillID;
  // The model row is optional: without it the skill ids are still set and the bullet and hit paths
  // keep their earlier values.
  if (const WeaponClothModelConfig* look = ModelConfigMgr::Instance().GetWeaponModelConfig(equip->EquipModelID)) {
    m_weaponBulletPath = look->WeaponBullet;
    m_mainBulletPath = look->WeaponBullet;
    m_mainHitPath = look->WeaponHitPath;
  }
  return true;
}

bool ShadowPlayerEntity::OnInitActorAttr() {
  const PlayerCreateParam* param = CreateData()->m_playerParam.get();
  // The spirit's attributes, not the role's m_baseAttrData, become the shadow's base. They are set
  // before RefreshAttr so that the refresh works from them.
  if (param != nullptr) Data().BaseData().Set(param->ShadowData.CurShadowEntry.m_attrData);
  Data().RefreshAttr();
  const bool female = param != nullptr && param->bodyType == 2;
  const auto bodyParam = female ? FuncIdDef::FemaleDefaultBodyID : FuncIdDef::MaleDefaultBodyID;
  const auto modelId = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(bodyParam));
  const EquipConfig* equip = ItemConfigMgr::Instance().GetEquipCfg(param != nullptr ? param->weaponID : 0);
  if (equip == nullptr) return false;
  m_weaponType = equip->WeaponType;
  InitModelAttr(modelId);
  return true;
}

bool ShadowPlayerEntity::OnEnterMap() {
  AddCmpt<AICmpt>();
  if (ShadowPlayerMoveCmpt* move = AddCmpt<ShadowPlayerMoveCmpt>()) {
    MoveCmpt = move;
    // The shadow neither pushes enemies, blocks others nor flocks with its own side, so it does
    // not disturb the movement of real actors.
    move->CanPushOtherEnemy(false);
    move->CanBlockOther(false);
    move->NeedFlockWithSelfSide(false);
  }
  AddCmpt<ActorAddMpCmpt>();
  AddSkillCaster();
  if (SkillCaster* caster = GetSkillCaster()) {
    // The sub-skill manager has to be created first, because the next line dereferences it without
    // a check.
    caster->CreateSubSkillMgr();
    caster->GetSubSkillMgr()->SetMainSkillId(m_attackID, m_mainBulletPath, m_mainHitPath);
    caster->MainSkillId(m_attackID);
  }
  ActionCtrlCmpt = AddCmpt<ShadowActionCtrlCmpt>();
  return true;
}

void ShadowPlayerEntity::AfterCreated() {
  // Every shadow carries its own buff row.
  constexpr int32_t kShadowBuffId = 13020;
  if (BuffMgr) BuffMgr->AddBuff(kShadowBuffId, nullptr, false, 0);
  // Spirit effects come before ApplyAllSubSkill, so library skills they bring in have been
  // processed by the time sub-skills are applied.
  if (const PlayerCreateParam* param = CreateData()->m_playerParam.get()) ApplySpirit(*param);
  if (SkillCaster* caster = GetSkillCaster(); caster && caster->GetSubSkillMgr())
    caster->GetSubSkillMgr()->ApplyAllSubSkill();
}

void ShadowPlayerEntity::ApplySpirit(const PlayerCreateParam& param) {
  auto& spirits = SpiritConfigMgr::Instance();
  for (const ShadowSkillEntry& skill : param.ShadowData.SkillList) {
    if (skill.SkillID == 0) continue;
    const SpiritSkillLvUpConfig* row = spirits.GetSpiritSkillLvUpConfig(skill.SkillID, skill.SkillLevel);
    // A ReferSkillID of 0 means no condition. Otherwise the role must have selected that skill: a
    // row referring to 1201 applies with the selection 1201, 1305 but not with 1305 alone.
    if (row && (row->ReferSkillID == 0 ||
                std::ranges::find(param.SelectSkillList, row->ReferSkillID) != param.SelectSkillList.end()))
      ApplySpiritEffect(row->EffectID);
  }
  const ShadowEntry& spirit = param.ShadowData.CurShadowEntry;
  const SpiritUpStarLvConfig* star = spirits.GetSpiritUpStarLvConfig(spirit.SpiritID, spirit.StarLevel);
  // Without a star row there is neither a star skill nor a special buff, but the effects applied
  // in the loop above stay.
  if (!star) return;
  const auto skillId = static_cast<uint32_t>(star->SkillID);
  const ShadowSkillEntry* entry = param.GetShadowSkillEntry(skillId);
  // The star skill uses the level from the role's spirit skill list, or level 1 if it is not
  // listed there.
  if (const SpiritSkillLvUpConfig* row = spirits.GetSpiritSkillLvUpConfig(skillId, entry ? entry->SkillLevel : 1))
    ApplySpiritEffect(row->EffectID);
  if (star->SpecialBuffID != 0 && BuffMgr) BuffMgr->AddBuff(star->SpecialBuffID, this, false, 0);
}

// One effect may bring a skill library, a buff or both; an id of 0 means that part is absent. An
// unknown effect id does nothing.
void ShadowPlayerEntity::ApplySpiritEffect(int32_t effectId) {
  const SpiritSkillEffectConfig* effect = SpiritConfigMgr::Instance().GetSpiritSkillEffectConfig(effectId);
  if (!effect) return;
  if (effect->SkillLibraryID != 0)
    if (RandomSkillCmpt* random = GetRandomSkillCmpt()) random->ProcessLibrarySkill(effect->SkillLibraryID, true);
  if (effect->BuffID != 0 && BuffMgr) BuffMgr->AddBuff(static_cast<int32_t>(effect->BuffID), this, false, 0);
}

void ShadowPlayerEntity::RecordOwnerAction(std::unique_ptr<ShadowActionData> data) {
  // Takes ownership of the action. Until OnEnterMap has added the control component, the action is
  // discarded when this method returns.
  if (ActionCtrlCmpt != nullptr) ActionCtrlCmpt->AddAction(std::move(data));
}

}  // namespace BattleCore
