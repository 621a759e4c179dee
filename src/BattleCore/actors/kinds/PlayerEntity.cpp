/*
 * Builds the player actor from its creation build and keeps its skills, damage totals and shadows
 * up to date. OnCreate resolves the weapon into skill ids and effect paths, OnInitActorAttr fills
 * the attributes, OnEnterMap adds the components, and AfterCreated learns the skills and buffs,
 * which need the caster and components added before. Skills take two routes: library skills go
 * through the random skill component, the others are played directly by the caster.
 * PlayerActionRelayCmpt copies the player's movement, active skills and state changes to its
 * shadow players.
 */
#include "BattleCore/actors/kinds/PlayerEntity.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ShadowPlayerEntity.h"
#include "BattleCore/actors/TeamGainCmpt.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/BianShenCmpt.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/PetEntity.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/damage/ColliderDamageCmpt.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

SkillCaster* CasterOf(const ActorEntity& actor) { return actor.GetSkillCaster(); }

}  // namespace

// Null without creation data or a player parameter. Callers check for that, except
// OnInitActorAttr, which relies on OnCreate having refused such data.
const PlayerCreateParam* PlayerEntity::Build() const {
  return CreateData() ? CreateData()->m_playerParam.get() : nullptr;
}

uint32_t PlayerEntity::GetAITaskID() const {
  return static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(FuncIdDef::PlayerAIID));
}

uint32_t PlayerEntity::GetTitleID() const {
  const PlayerCreateParam* build = Build();
  return build ? build->TitleID : 0;
}

void PlayerEntity::killMonsterNumber(uint64_t value) {
  // An unchanged count sends no visual event.
  if (value == m_killMonsterNumber) return;
  m_killMonsterNumber = value;
  SendVisualEvent(static_cast<int32_t>(EntityVisualEvent::ACTOR_KILL_MONSTER), value, true, false);
}

bool PlayerEntity::OnCreate(ActorEntityCreateData& createData) {
  const PlayerCreateParam* build = createData.m_playerParam.get();
  if (!build) return false;
  m_roleId = build->roleId;
  // The weapon id leads to the equipment row, whose model id leads to both the skill row and the
  // look row. A missing equipment or skill row refuses the creation; a missing look row just
  // leaves the bullet and hit paths unset.
  if (build->weaponID != 0) {
    auto& items = ItemConfigMgr::Instance();
    const EquipConfig* equip = items.GetEquipCfg(build->weaponID);
    if (!equip) return false;
    const WeaponSkillConfig* weapon = items.GetWeaponConfig(equip->EquipModelID);
    if (!weapon) {
      BLogger::EditorFatal("invalid weapon confg, modleId:{0}. weapon ID: {1}", build->ModelID, build->weaponID);
      return false;
    }
    m_originSkillId = weapon->ActiveSkillID;
    m_originAttackSkillId = weapon->AttackSkillID;
    if (const WeaponClothModelConfig* look = ModelConfigMgr::Instance().GetWeaponModelConfig(equip->EquipModelID)) {
      m_originBulletPath = look->WeaponBullet;
      m_originHitPath = look->WeaponHitPath;
    }
  }
  m_actorName = build->roleName;
  return true;
}

bool PlayerEntity::OnInitActorAttr() {
  const PlayerCreateParam& build = *Build();
  ActorData& data = Data();
  data.BaseData().Set(build.m_baseAttrData);
  data.RefreshAttr();
  // Battle level and experience start afresh at 1 and 0, while HP, MP and shield come from the
  // build, so a player can enter wounded.
  data.SetExpLevel(1);
  data.SetExp(0);
  data.SetHP(build.HP);
  data.SetHpCount(1);
  data.SetMP(build.MP);
  data.AutoReliveCnt = build.AutoReliveNum;
  data.SetShield(build.Shield);
  data.SetNoDeathCount(build.NoDeathCount);
  data.SetTotalUseZhaoShiNum(build.TotalUseZhaoShiNum);
  data.CurSummonIndex = build.m_curSummonUseIndex;
  data.SetSummonTime(build.m_curSummonUseTime, FP(build.m_curSummonFightTime));
  SetBianShenData(build.GetFightingBianShenData());
  // Initialisation goes on after the event, so a player that enters dead still gets its weapon
  // type and model.
  if (data.HP() == 0) ActorEntityEventHelper::SendStateEvent(*this, ActorStateEvent::Actor_Die);
  // Body type 2 picks the female model; every other value, 0 included, picks the male one.
  const auto body = build.bodyType == 2 ? FuncIdDef::FemaleDefaultBodyID : FuncIdDef::MaleDefaultBodyID;
  const auto modelId = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(body));
  const EquipConfig* equip = ItemConfigMgr::Instance().GetEquipCfg(build.weaponID);
  if (!equip) return false;
  m_weaponType = equip->WeaponType;
  killMonsterNumber(0);
  InitModelAttr(modelId);
  return true;
}

void PlayerEntity::SetBianShenData(const std::vector<std::shared_ptr<BianShenEntry>>& list) {
  auto& slots = Data().BianShenEntrys;
  // Each slot gets a fresh entry first, so a slot the build does not fill holds an empty entry and
  // never null or an earlier form.
  for (auto& slot : slots) slot = std::make_shared<BianShenEntry>();
  // A build that lines up more forms than there are slots keeps the first four.
  if (list.size() > slots.size())
    BLogger::Warning("player {0} lines up {1} forms, {2} are kept", m_roleId, list.size(), slots.size());
  for (size_t i = 0; i < list.size() && i < slots.size(); ++i) {
    // The values are copied into the slot's own entry instead of sharing the build's pointer, so
    // changes to the slot's counts during battle do not reach the build.
    BianShenEntry& slot = *slots[i];
    slot.m_bianShenType = list[i]->m_bianShenType;
    slot.m_leftBianShenCount = list[i]->m_leftBianShenCount;
    slot.m_addBianShenCount = list[i]->m_addBianShenCount;
    slot.m_bianShenStarLv = list[i]->m_bianShenStarLv;
    for (uint32_t id : list[i]->m_allSkillIdList) slot.m_allSkillIdList.push_back(id);
  }
}

bool PlayerEntity::OnEnterMap() {
  MoveCmpt = AddCmpt<ActorMoveCmpt>();
  // The skill editor's player goes without AI, drops, pets and team gains. Later calls through
  // m_petMgr and m_teamGainCmpt check for null for this reason.
  if (!Context().IsSkillEditor) {
    AddCmpt<AICmpt>();
    AddCmpt<ActorBootyCmpt>();
    AddCmpt<ActorAddMpCmpt>();
    AddCmpt<PlayerActionRelayCmpt>();
    AddCmpt<ActorCollectCmpt>();
    m_petMgr = AddCmpt<PetMgrCmpt>();
    m_teamGainCmpt = AddCmpt<TeamGainCmpt>();
    if (!Context().IsPvpBattle) AddCmpt<BianShenCmpt>();
  }
  AddSkillCaster();
  // Must come before ChangeMainSkill, which hands the main skill to this manager if there is one.
  if (SkillCaster* caster = CasterOf(*this)) caster->CreateSubSkillMgr();
  // Only the buffs of the FaBao are added here; their skills wait for AfterCreated.
  HandelFaBaoSkillBuffFunc();
  // The attack skill is passed as 0 and so is not learnt yet; AfterCreated learns it.
  ChangeMainSkill(m_originSkillId, 0, m_originBulletPath, m_originHitPath);
  if (auto* impact = AddCmpt<SkillEntityImpactCmpt>()) impact->InitPlayer();
  AddCmpt<ColliderDamageCmpt>();
  // Needs the MoveCmpt set at the top of this method.
  SetMoveAgentParam();
  ConfigData().m_isFly = false;
  ActorEntityHelper::EnableGridRecord(*this, ActorEntityHelper::SideGridLayer(Side()));
  return true;
}

void PlayerEntity::AfterCreated() {
  if (Context().IsSkillEditor) return;
  // Learnt before the selected skills. This id is also what ChangeMainSkill later removes when the
  // attack skill changes.
  m_curAttackSkillId = m_originAttackSkillId;
  LearnSkill(m_curAttackSkillId);
  ProcessLearnSkill();
  ProcessEquipBuff();
  ProcessHorseSkill();
  ProcessFiveElemSkill();
  ProcessBianShenSkill();
  HandelFaBaoSkillBuffFuncBySkillId();
  AddRecoveryHPBuff();
  if (Context().input) Context().input->CreatePlayerCmdMgr(ActorID());
}

// Swaps the main skill and the attack skill together. An attack id of 0 leaves the player without
// an attack skill.
void PlayerEntity::ChangeMainSkill(uint32_t mainSkillId, uint32_t attackSkillId, const std::string& mainBulletPath,
                                   const std::string& mainHitPath) {
  m_curSkillID = mainSkillId;
  m_curBulletPath = mainBulletPath;
  m_curHitPath = mainHitPath;
  if (SkillCaster* caster = CasterOf(*this)) {
    if (SubSkillMgr* subSkills = caster->GetSubSkillMgr())
      subSkills->SetMainSkillId(mainSkillId, mainBulletPath, mainHitPath);
    caster->MainSkillId(mainSkillId);
  }
  // The old attack skill is removed before the field is overwritten, as the field is the only
  // record of which one to remove. Passing the current id again removes the skill and learns it
  // anew.
  if (m_curAttackSkillId != 0) RemoveSkill(m_curAttackSkillId);
  m_curAttackSkillId = attackSkillId;
  BattleLevelLogic* logic = Context().logic;
  const bool godTree = logic && logic->m_levelLogicType == LevelLogicType::GodTreeLevelType;
  // In a god tree level the id is recorded above but the skill is not learnt.
  if (attackSkillId != 0 && !godTree) LearnSkill(attackSkillId);
}

// Raises the skill by one level. A skill held at level 2 looks for the level 3 row; without that
// row the call returns false and the skill stays at level 2.
bool PlayerEntity::LearnSkill(uint32_t skillId) {
  RandomSkillCmpt* random = GetRandomSkillCmpt();
  if (random == nullptr) return false;
  const int32_t next = random->GetSkillLv(skillId) + 1;
  if (SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillId, next) == nullptr) return false;
  return random->ProcessLibrarySkill(skillId, false);
}

// Unlike the overload above, this asks for the given level itself, whatever level is held. A level
// without a library row changes nothing.
void PlayerEntity::LearnSkill(uint32_t skillId, int32_t level) {
  RandomSkillCmpt* random = GetRandomSkillCmpt();
  if (random == nullptr || SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillId, level) == nullptr)
    return;
  random->ProcessLibrarySkill(skillId, level, false);
}

void PlayerEntity::LearnSkills(const std::vector<EndlessSkillData>& list) {
  for (const EndlessSkillData& skill : list) LearnSkill(skill.SkillId, skill.Level);
}

void PlayerEntity::LearnWeaponSkillAtLevel(int32_t level) {
  m_curAttackSkillId = m_originAttackSkillId;
  LearnSkill(m_curAttackSkillId, level);
}

void PlayerEntity::ProcessWeaponAttackSkill() {
  m_curAttackSkillId = m_originAttackSkillId;
  LearnSkill(m_curAttackSkillId);
}

// Goes straight to the random skill component without looking up the next level's row first, as
// LearnSkill does. The id is recorded even when there is no such component.
void PlayerEntity::LearnFiveElemSkill(uint32_t librarySkillId, bool needRecord, bool forceCalcByClient) {
  if (RandomSkillCmpt* random = GetRandomSkillCmpt()) random->ProcessLibrarySkill(librarySkillId, forceCalcByClient);
  if (needRecord) Data().AddLearnFiveElemSkillId(librarySkillId);
}

// These skills are played by the caster and never enter the random skill library, so RemoveSkill
// does not find them there.
void PlayerEntity::LearnBianShenSkill(uint32_t skillId, bool needRecord, bool forceCalcByClient) {
  if (SkillCaster* caster = CasterOf(*this)) caster->PlaySkill(skillId, forceCalcByClient, true, false);
  if (needRecord) Data().AddLearnBianShenSkillId(skillId);
}

void PlayerEntity::RemoveSkill(uint32_t skillId) {
  RandomSkillCmpt* random = GetRandomSkillCmpt();
  // The held level picks the library row to check. A skill that is not held, or has no row at its
  // level, is left as it is.
  const RandomSkillData* held = random != nullptr ? random->GetSkillData(skillId) : nullptr;
  if (held == nullptr || SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillId, held->m_level) == nullptr)
    return;
  random->RemoveLibrarySkill(skillId);
}

void PlayerEntity::ProcessLearnSkill() {
  const PlayerCreateParam* build = Build();
  if (!build || build->SelectSkillList.empty()) return;
  // Each entry asks for one level above the one held, so an id listed twice goes through two level
  // steps as long as the library has the rows.
  for (uint32_t id : build->SelectSkillList) LearnSkill(id);
  // The sub-skills are applied once, after the whole list is learnt, and the pets' follow. An
  // empty selection returns earlier and skips both.
  if (SkillCaster* caster = CasterOf(*this); caster && caster->GetSubSkillMgr())
    caster->GetSubSkillMgr()->ApplyAllSubSkill();
  if (m_petMgr) m_petMgr->ProcessLearnSkill();
}

void PlayerEntity::ProcessEquipBuff() {
  const PlayerCreateParam* build = Build();
  if (!build || !BuffMgr) return;
  for (int32_t id : build->EquipBuffList) BuffMgr->AddBuff(id, this, false, 0);
}

void PlayerEntity::ProcessHorseSkill() {
  const PlayerCreateParam* build = Build();
  // A horse id or star of 0 means there is no horse skill to learn.
  if (!build || build->horse.HorseID == 0 || build->horse.FashionStar == 0) return;
  const FashionUpQualityConfig* step =
      ItemConfigMgr::Instance().GetFashionUpQualityConfig(build->horse.HorseID, build->horse.FashionStar);
  if (!step) return;
  for (int32_t skill : step->PassiveSkillID) {
    // The first 0 ends the list: with 101, 0, 103 only 101 is played.
    if (skill == 0) break;
    BLogger::Info("start learn horse skill, horseId:{0}, fashionStar:{1}, Skill:{2}", build->horse.HorseID,
                  build->horse.FashionStar, skill);
    if (SkillCaster* caster = CasterOf(*this)) caster->PlaySkill(static_cast<uint32_t>(skill), false, true, false);
  }
}

void PlayerEntity::ProcessFiveElemSkill() {
  const PlayerCreateParam* build = Build();
  if (!build) return;
  for (uint32_t id : build->m_activeFiveElemSkillIdList)
    if (id != 0) LearnFiveElemSkill(id, true, true);
}

void PlayerEntity::ProcessBianShenSkill() {
  const PlayerCreateParam* build = Build();
  if (!build) return;
  // Skills already learnt are played and recorded again in the actor's data; those granted by the
  // forms below are played without being recorded.
  for (uint32_t id : build->m_learnBianShenSkillIdList)
    if (id != 0) LearnBianShenSkill(id, true, true);
  for (const auto& form : build->m_allBianShenList) {
    for (uint32_t id : form->m_allSkillIdList) {
      const BianShenSkillIDConfig* row = BianShenCfgMgr::Instance().GetBianShenSkillIDConfig(id);
      if (!row) continue;
      const auto trigger = static_cast<BianShenSkillTriggerType>(row->BianShenSkillTriggerType);
      // A row with the active trigger applies for each form in the build, whether it fights or
      // not; one with the fighting trigger applies only while its form is marked as fighting. Rows
      // with other triggers do nothing here.
      const bool applies = trigger == BianShenSkillTriggerType::ActiveTrigger ||
                           (trigger == BianShenSkillTriggerType::FightingTrigger && form->m_isFighting);
      if (!applies) continue;
      // One row can grant up to three things, a skill, a buff and an active skill, and 0 in a
      // field means it grants none of that kind.
      if (row->SkillID != 0) LearnBianShenSkill(row->SkillID, false, false);
      if (row->BuffID != 0 && BuffMgr) BuffMgr->AddBuff(static_cast<int32_t>(row->BuffID), this, false, 0);
      if (row->ActiveSkillID != 0)
        if (SkillCaster* caster = CasterOf(*this)) caster->PlaySkill(row->ActiveSkillID, false, true, false);
    }
  }
}

void PlayerEntity::AddRecoveryHPBuff() {
  // A player that entered with no HP must not be given the recovery buff.
  if (IsDied()) return;
  const int32_t buffId = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::ActorBattleHPRecoveryBuffId);
  if (BuffMgr) BuffMgr->AddBuff(buffId, this, false, 0);
}

// Walks the effect rows of one FaBao at one star and handles either the skills or the buffs, as
// the flag says. The two are separate passes because OnEnterMap adds the buffs before the main
// skill is set and AfterCreated plays the skills afterwards.
void PlayerEntity::ForEachFaBaoEffect(uint32_t faBaoId, uint32_t faBaoStar, bool skills) {
  auto& config = SkillConfigMgr::Instance();
  // The star is cut to eight bits for the lookup, so it has to stay below 256.
  const auto* rows = config.GetSkillEffectFuncCfgs(config.GetSkillEffectId(faBaoId, static_cast<uint8_t>(faBaoStar)));
  if (!rows) return;
  for (const SkillEffectFuncConfg* row : *rows) {
    if (skills) {
      if (row->SkillID != 0)
        if (SkillCaster* caster = CasterOf(*this)) caster->PlaySkill(row->SkillID, false, true, false);
    } else if (row->BuffID != 0 && BuffMgr) {
      BuffMgr->AddBuff(static_cast<int32_t>(row->BuffID), nullptr, false, 0);
    }
  }
}

void PlayerEntity::FaBaoLearnEffectBuffFuncInfo(uint32_t faBaoId, uint32_t faBaoStar) {
  ForEachFaBaoEffect(faBaoId, faBaoStar, false);
}

void PlayerEntity::FaBaoLearnEffectSkill(uint32_t faBaoId, uint32_t faBaoStar) {
  ForEachFaBaoEffect(faBaoId, faBaoStar, true);
}

void PlayerEntity::HandelFaBaoSkillBuffFunc() {
  if (const PlayerCreateParam* build = Build())
    for (const FaBaoEntry& entry : build->m_fabaoList) {
      FaBaoLearnEffectBuffFuncInfo(entry.FaBaoID, entry.Star);
      // The resonance has its own id and star and is looked up like a FaBao of its own.
      FaBaoLearnEffectBuffFuncInfo(entry.ResonanceID, entry.ResonanceStar);
    }
}

void PlayerEntity::HandelFaBaoSkillBuffFuncBySkillId() {
  if (const PlayerCreateParam* build = Build())
    for (const FaBaoEntry& entry : build->m_fabaoList) {
      FaBaoLearnEffectSkill(entry.FaBaoID, entry.Star);
      FaBaoLearnEffectSkill(entry.ResonanceID, entry.ResonanceStar);
    }
}

void PlayerEntity::RefreshPetSkill() {
  if (m_petMgr) m_petMgr->RefreshPetSkill();
}

void PlayerEntity::SumPetSkillDamage(ActorEntity& pet, const SkillImpactSource* source, int32_t damage) {
  if (m_petMgr) m_petMgr->SumPetSkillDamage(pet.ActorCfgID(), source, damage);
}

// Null means the player has no pet component, as in the skill editor; an empty map means it has
// one but no pet has been entered.
const lumo::OrderedMap<uint32_t, SkillDamageCache>* PlayerEntity::GetPetDamages() const {
  return m_petMgr ? &m_petMgr->GetPetDamagesByActor() : nullptr;
}

// The total grows even when the source is unknown. A known source is offered to the random skill
// component first, and only what that does not claim goes to the other totals, so no hit is booked
// in both. Damage from the player's pets arrives here too.
void PlayerEntity::SumSkillDamage(const SkillImpactSource* source, int32_t damage) {
  SetRealTotalDamage(RealTotalDamage() + damage);
  if (!source) return;
  RandomSkillCmpt* random = GetRandomSkillCmpt();
  if (random == nullptr || random->AddSkillDamgeByDamageSource(source, damage)) return;
  GetSkillDataByDamageSource(source->m_skillId, source->m_buffId).AddDamage(damage);
}

SkillDamageCache& PlayerEntity::GetSkillDataByDamageSource(uint32_t skillId, int32_t buffId) {
  // A buff id of 1 or more takes precedence over the skill id. Skill 300 with buff 0 is booked
  // under 300; with buff 45 it is booked under 45.
  const int32_t key = buffId >= 1 ? buffId : static_cast<int32_t>(skillId);
  for (SkillDamageCache& cache : m_otherSkillDamages)
    if (cache.SkillId == key) return cache;
  return m_otherSkillDamages.emplace_back(key);
}

void PlayerEntity::CheckTeamGain() {
  if (m_teamGainCmpt) m_teamGainCmpt->CheckTeamGain();
}

// Freeing the pets here empties the component's list, which OnRelive relies on when it creates
// them again.
void PlayerEntity::OnDie() {
  if (m_petMgr) m_petMgr->FreePets();
  if (RandomSkillCmpt* random = GetRandomSkillCmpt()) random->StopAllSkill();
}

void PlayerEntity::OnRelive() {
  if (m_petMgr) m_petMgr->OnActorPet();
}

void PlayerEntity::OnDestroy() { transform->DisableGridRecord(); }

void PlayerEntity::SetMoveAgentParam() {
  if (!MoveCmpt || !MoveCmpt->Agent()) return;
  MoveAgent& agent = *MoveCmpt->Agent();
  // The player flocks with enemies but, as set below, not with its own side; pets do the opposite
  // and ask to flock with their side.
  agent.m_needFlockWithEnemy = true;
  agent.m_pushOtherEnemyScale = ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::PlayerPushMonsterSpeedScale);
  MoveCmpt->CanPushOtherEnemy(true);
  MoveCmpt->CanBlockOther(true);
  MoveCmpt->NeedFlockWithSelfSide(false);
}

void PlayerActionRelayCmpt::Awake() {
  // The handlers cast the actor to PlayerEntity, so they are registered only for a real player.
  if (m_actor->ActorType() != ActorEntityType::eGamePlayer) return;
  AddEventListener(ActorEntityEventType::UseActiveSkill, &PlayerActionRelayCmpt::OnUseActiveSkill);
  AddEventListener(ActorEntityEventType::ActorStateChanged, &PlayerActionRelayCmpt::OnStateChanged);
}

void PlayerActionRelayCmpt::FixedUpdate(FP deltaTime) {
  if (m_actor->ActorType() != ActorEntityType::eGamePlayer) return;
  // Each fixed step queues one position and facing for each shadow, stamped with the battle time.
  for (ShadowPlayerEntity* shadow : static_cast<PlayerEntity*>(m_actor)->m_shadowPlayerList) {
    auto* ctrl = shadow->GetCmpt<ShadowActionCtrlCmpt>();
    if (!ctrl) continue;
    // Built inside the loop because AddAction takes ownership, so each shadow needs an action of
    // its own.
    auto action = std::make_unique<ShadowActionData>(ShadowActionType::Trans, Context().time);
    action->TransParam = std::make_unique<ShadowActionTransParam>();
    action->TransParam->pos = m_actor->Position();
    action->TransParam->forward = m_actor->Forward();
    ctrl->AddAction(std::move(action));
  }
}

void PlayerActionRelayCmpt::OnUseActiveSkill(uint32_t skillId, const UseActiveSkillEventParam& param) {
  // ZhaoShi uses and skills without a destination are not relayed. What is passed on is the
  // destination alone, not the skill id.
  if (param.isZhaoShi || !param.haveDest) return;
  for (ShadowPlayerEntity* shadow : static_cast<PlayerEntity*>(m_actor)->m_shadowPlayerList) {
    auto* ctrl = shadow->GetCmpt<ShadowActionCtrlCmpt>();
    if (!ctrl) continue;
    auto action = std::make_unique<ShadowActionData>(ShadowActionType::Skill, Context().time);
    action->SkillParam = std::make_unique<ShadowActionSkillParam>();
    action->SkillParam->destPosition = param.destPos;
    ctrl->AddAction(std::move(action));
  }
}

void PlayerActionRelayCmpt::OnStateChanged(ActorStateID oldState, ActorStateID newState) {
  for (ShadowPlayerEntity* shadow : static_cast<PlayerEntity*>(m_actor)->m_shadowPlayerList) {
    auto* ctrl = shadow->GetCmpt<ShadowActionCtrlCmpt>();
    if (!ctrl) continue;
    auto action = std::make_unique<ShadowActionData>(ShadowActionType::State, Context().time);
    action->StateParam = std::make_unique<ShadowActionStateParam>();
    // Only the state entered is relayed; the one left is not.
    action->StateParam->newVal = static_cast<int32_t>(newState);
    ctrl->AddAction(std::move(action));
  }
}

}  // namespace BattleCore
