/*
 * Creates the logic object for a level type and carries it through its life: Init, Start,
 * GameStart, Update, GameEnd and Destroy do the common work and then call a hook for the concrete
 * level. Init has to come first, because it stores the battle that reviving and the end event
 * read. The rest serves running levels: reviving players, summoning a ShenJi NPC for an actor, and
 * teaching skills to players found by role id.
 */
#include "BattleCore/levels/BattleLevelLogic.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/born/LevelBronHelp.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/logic/BattleMysticalGrottoLevelLogic.h"
#include "BattleCore/levels/logic/BattleSkillEditorLogic.h"
#include "BattleCore/levels/logic/BattleWorldBossLevelLogic.h"
#include "BattleCore/levels/logic/BattleWuGuanLevelLogic.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/SubSkillMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// The caller owns the result and has to check it, since a type without a case yields null.
std::unique_ptr<BattleLevelLogic> BattleLevelLogic::Create(LevelLogicType type) {
  switch (type) {
    case LevelLogicType::NormalLevelType:
      return std::make_unique<NormalLevelLogic>();
    case LevelLogicType::WuJinLevelType:
      return std::make_unique<WuJinLevelLogic>();
    case LevelLogicType::WorldBossLevelType:
      return std::make_unique<BattleWorldBossLevelLogic>();
    case LevelLogicType::WuGuanZhengBaLevelType:
      return std::make_unique<BattleWuGuanLevelLogic>();
    case LevelLogicType::MysticalGrottoLevelType:
      return std::make_unique<BattleMysticalGrottoLevelLogic>();
    case LevelLogicType::XianDaoXunDanLevelType:
      return std::make_unique<BattleXianDaoLevelLogic>();
    case LevelLogicType::GodTreeLevelType:
      return std::make_unique<BattleGodTreeLevelLogic>();
    case LevelLogicType::SkillEditorType:
      return std::make_unique<BattleSkillEditorLogic>();
    default:
      return nullptr;
  }
}

BattleLevelLogic::BattleLevelLogic() = default;
BattleLevelLogic::~BattleLevelLogic() = default;

bool BattleLevelLogic::Init(Battle& battle) {
  m_battle = &battle;
  InitEntity(battle.Context());
  CreateVisual();
  m_levelStatus = LevelStatus::levelInit;
  m_battleLogicData.Reset();
  // The hook runs last so that it finds the battle, the visual and freshly reset logic data, and
  // may fill that data without it being cleared again. Its result is the result of Init.
  return OnInit();
}

bool BattleLevelLogic::Start(uint32_t levelId, const StartLevelParam& startParam) {
  m_levelID = levelId;
  m_startParam = startParam;
  m_levelStatus = LevelStatus::levelAppear;
  m_curLevelBaseCfg = LevelCfgMgr::Instance().GetLevelBaseCfg(levelId);
  // The hook gets the stored copy of the parameters, and the level id and base config are already
  // in place when it runs.
  return OnStart(levelId, m_startParam);
}

void BattleLevelLogic::GameStart() {
  m_levelStatus = LevelStatus::levelStart;
  OnGameStart();
  // levelStart lasts only while OnGameStart runs; a status set inside that hook is overwritten
  // here.
  m_levelStatus = LevelStatus::levelRunning;
}

void BattleLevelLogic::Update() {
  // Flushing comes before the level's own step, so visual events that the step leaves pending wait
  // for the next Update.
  FlushVisualEvent();
  OnUpdate();
}

void BattleLevelLogic::GameEnd() {
  m_levelStatus = LevelStatus::levelEnd;
  OnAfterBattleEnd();
}

void BattleLevelLogic::Destroy() {
  // The visual goes first, so OnDestroy cannot count on it any more.
  DestoryVisual();
  OnDestroy();
}

void BattleLevelLogic::SendEndEvent() {
  // The reason travels in its own shared object, so a receiver that keeps the pointer can still
  // read it later.
  auto param = std::make_shared<BattleEndReasonParam>();
  param->m_endReason = m_battle->GetBattleEndReason();
  SendVisualEvent(LEVEL_END, std::shared_ptr<const VisualParamObject>(param), true, false);
}

bool BattleLevelLogic::GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo,
                                            const TSVector2& castVector, uint32_t castActorId,
                                            TSVector& reflectNormal) {
  // The output is set even though no intersection is reported, so the caller never reads a
  // leftover normal.
  reflectNormal = TSVector::zero;
  return false;
}

void BattleLevelLogic::DestroyItem(LevelItemEntity& item) {
  BLogger::EditorFatal("call base DestroyItem. pls override");
}

LevelItemEntity* BattleLevelLogic::GetItemEntityByCfgId(uint32_t cfgId) {
  BLogger::EditorFatal("call base GetItemEntityByCfgId. pls override");
  return nullptr;
}

// Does nothing for a living actor, so a repeated call neither counts a second revival nor adds HP
// again once the actor is alive.
void BattleLevelLogic::RelivePlayer(ActorEntity& entity, FP hpPercent, uint32_t cmdReliveType) {
  if (!entity.IsDied()) return;
  ActorData& data = entity.Data();
  ++data.TotalReliveCnt;
  // Sent before the HP is added, so a listener called during the send still sees the old HP.
  ActorEntityEventHelper::SendStateEvent(entity, ActorStateEvent::Actor_Relive);
  // hpPercent is a fraction, not a number out of 100: a MaxHP of 1000 with 0.5 adds 500.
  ActorEntityHelper::DirectAddHp(entity, (FP(data.AttrData().MaxHP) * hpPercent).AsInt());
  BLogger::Info("relive player now: {0}, frameId:{1} hpPercent:{2} currHP:{3}", entity.ActorID(),
                m_battle->CurrFrameId(), hpPercent.AsFloat(), data.HP());
  auto& params = ParamConfigMgr::Instance();
  // Buff and skill ids come from the parameter config. An actor without a buff manager or skill
  // caster is still revived, just without that extra.
  if (auto* buffs = entity.GetCmpt<BuffManger>())
    buffs->AddBuff(params.GetIntParam(FuncIdDef::UnDeadBuffId), &entity, false, 0);
  if (SkillCaster* caster = entity.GetSkillCaster())
    caster->PlaySkill(static_cast<uint32_t>(params.GetIntParam(FuncIdDef::ActorRelivePlaySkillID)), false, false,
                      false);
  SendVisualEvent(LEVEL_PLAYER_ENTITY_RELIVE, static_cast<Entity*>(&entity), true);
}

void BattleLevelLogic::HandelActorOperateOrder(ActorEntity& ownEntity, uint32_t operateID, uint32_t operateType,
                                               FP param1, FP param2, FP param3) {
  if (m_levelLogicType == LevelLogicType::GodTreeLevelType) {
    HandelActorOperate(ownEntity, operateID, operateType, param1, param2, param3);
    return;
  }
  // Outside the god tree level only the low byte names the operation, so 0x0302 is compared as
  // 0x02. Other operations are ignored, and the three parameters are not passed on.
  if (static_cast<ActorOperateType>(operateType & 0xFF) == ActorOperateType::CreateShenJi)
    HandelCreateShenJiOperate(ownEntity, operateID);
}

namespace {

// The NPC of a ShenJi entry, from its base, refit and refit-star rows; none when the base row is missing.
std::shared_ptr<NpcCreateParam> ShenJiNpcParam(BattleContext& context, const ShenJiEntry& entry,
                                               const ActorEntity& owner) {
  auto& cfg = ShenJiCfgMgr::Instance();
  const ShenJiBaseConfig* base = cfg.GetBaseCfg(entry.ShenJiID);
  if (!base) return nullptr;
  // The base row supplies defaults that later rows replace in part: a refit row changes only the
  // model, and a refit-star row changes the skill, id and AI task. An entry with a refit row but
  // no star row therefore gets the new model with the base skill.
  uint32_t skillId = base->SkillID, aiTaskId = base->AITaskID, id = base->ShenJiID, modelId = base->ModelID;
  if (const auto* refit = cfg.GetRefitCfg(entry.RefitID)) modelId = refit->ModelID;
  if (const auto* refitStar = cfg.GetRefitUpStarCfg(entry.RefitID, entry.RefitStarLv)) {
    skillId = refitStar->SkillID;
    id = refitStar->RefitID;
    aiTaskId = refitStar->AITaskID;
  }
  std::shared_ptr<NpcCreateParam> param(context.Pools().Pool<NpcCreateParam>().Alloc());
  param->ID = id;
  param->AITaskID = aiTaskId;
  param->ModelID = modelId;
  // Only the address is kept, so the entry in the owner's player parameters has to outlive this
  // parameter object.
  param->m_shenJiParam = &entry;
  param->AddSkillId(skillId);
  // The attributes are computed once from the owner's values at this moment and do not follow
  // later changes. An owner MaxHP of 1000 with InheritHpVal 0.5 gives 500. Without a row for this
  // stage, neither attributes nor a life time are set here.
  if (const auto* upStar = cfg.GetUpStarCfg(entry.ShenJiID, entry.StageLv)) {
    const ActorAttrData& attrs = owner.Data().AttrData();
    param->BaseAttrData.Damage = attrs.Damage * upStar->InheritAtkVal;
    param->BaseAttrData.MaxHP = (FP(attrs.MaxHP) * upStar->InheritHpVal).AsInt();
    param->BaseAttrData.DamageReduce = attrs.DamageReduce * upStar->InheritDamageReduceVal;
    param->HaveLifeCycle = true;
    param->LifeCycleTime = FP(static_cast<int64_t>(upStar->KeepTime));
  }
  return param;
}

}  // namespace

// A dead owner, an actor without player parameters, an unknown id or a missing base row ends the
// call silently; only a failed creation is reported.
void BattleLevelLogic::HandelCreateShenJiOperate(ActorEntity& ownEntity, uint32_t shenJiId) {
  if (ownEntity.IsDied() || !ownEntity.CreateData() || !ownEntity.CreateData()->m_playerParam) return;
  const ShenJiEntry* entry = ownEntity.CreateData()->m_playerParam->GetShenJiEntity(shenJiId);
  if (!entry) return;
  BattleContext& context = Context();
  auto param = ShenJiNpcParam(context, *entry, ownEntity);
  if (!param) return;
  auto& cfg = ShenJiCfgMgr::Instance();
  // The configured Y offset goes into the third component, the vertical one stays zero. The offset
  // is added in world axes and does not turn with the owner's facing.
  TSVector offset(cfg.GetFloatParam(ShenJiFuncID::SHENJI_FUNC_CREATE_POS_X_OFFSET), FP::Zero,
                  cfg.GetFloatParam(ShenJiFuncID::SHENJI_FUNC_CREATE_POS_Y_OFFSET));
  auto data = ActorEntityCreateData::CreateShenJiCreateData(context, param, ActorEntitySide::SideAtk);
  data->SetBornPos(ownEntity.Position() + offset, TSVector::forward);
  // The cast yields null both when creation fails and when the new actor is not an NpcEntity, so
  // one check covers both.
  auto* npc = dynamic_cast<NpcEntity*>(context.actorMgr->CreateActorEntity(std::move(data), false));
  if (!npc) {
    BLogger::EditorFatal("create shenJi fail. 神机ID: {0},改装ID: {1}", entry->ShenJiID, entry->RefitID);
    return;
  }
  // The owner is set only after creation has returned, so code that runs during creation cannot
  // rely on it.
  npc->SetOwnerEntity(&ownEntity);
}

PlayerEntity* BattleLevelLogic::FindPlayer(uint64_t roleId) const {
  return Context().actorMgr ? Context().actorMgr->FindPlayerEntityByRoleId(roleId) : nullptr;
}

// Returns 0 for an actor that carries no player parameters; LearnStartSkills treats 0 as no role.
uint64_t BattleLevelLogic::RoleIdOf(const ActorEntity& actor) {
  const ActorEntityCreateData* data = actor.CreateData();
  return data && data->m_playerParam ? data->m_playerParam->roleId : 0;
}

// 0 covers an unknown player, a player without the random skill component and a skill not learnt;
// callers cannot tell these apart.
int32_t BattleLevelLogic::GetPlayerSkillLevel(uint64_t roleID, uint32_t skillID) const {
  PlayerEntity* player = FindPlayer(roleID);
  if (!player || !player->GetRandomSkillCmpt()) return 0;
  for (const auto& learnt : player->GetRandomSkillCmpt()->m_learnSkillsList)
    if (learnt->m_randomSkillId == skillID) return learnt->m_level;
  return 0;
}

namespace {

// Shared last step of the skill methods below; a player without a caster or sub-skill manager is
// left as is.
void ReapplySubSkills(PlayerEntity& player) {
  if (SkillCaster* caster = player.GetSkillCaster(); caster && caster->GetSubSkillMgr())
    caster->GetSubSkillMgr()->ApplyAllSubSkill();
}

}  // namespace

bool BattleLevelLogic::SyncPlayerSkillImpl(uint64_t roleID, uint32_t skillID) {
  PlayerEntity* player = FindPlayer(roleID);
  if (!player) return false;
  bool learnt = player->LearnSkill(skillID);
  // Runs even when LearnSkill returned false, so false from this method does not mean that nothing
  // was applied.
  ReapplySubSkills(*player);
  return learnt;
}

void BattleLevelLogic::SyncPlayerSkillImpllevel(uint64_t roleID, uint32_t skillID, int32_t level) {
  PlayerEntity* player = FindPlayer(roleID);
  if (!player) return;
  player->LearnSkill(skillID, level);
  ReapplySubSkills(*player);
}

bool BattleLevelLogic::LearnStartSkills(const ActorEntity& actor, const std::vector<uint32_t>& skills) {
  const uint64_t roleId = RoleIdOf(actor);
  if (roleId == 0 || HasTakenStartSkills(roleId)) return false;
  // The role is recorded before any skill is learnt, so the start skills count as taken even if
  // the list is empty or a skill is refused. A second call for the same role returns false and
  // teaches nothing.
  m_startSkillRoles.push_back(roleId);
  for (uint32_t skill : skills) SyncPlayerSkillImpl(roleId, skill);
  return true;
}

bool BattleLevelLogic::HasTakenStartSkills(uint64_t roleId) const {
  return std::ranges::find(m_startSkillRoles, roleId) != m_startSkillRoles.end();
}

void BattleLevelLogic::SyncPlayerSkillsImpl(uint64_t roleId, const std::vector<EndlessSkillData>& skills) {
  PlayerEntity* player = FindPlayer(roleId);
  if (!player) return;
  // The whole list is learnt first and the sub-skills are reapplied once, so five skills cost one
  // pass instead of the five that SyncPlayerSkillImpl would make.
  player->LearnSkills(skills);
  ReapplySubSkills(*player);
}

}  // namespace BattleCore
