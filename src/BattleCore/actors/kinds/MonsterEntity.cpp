/*
 * Turns a monster's config row into a fighting actor and changes its behaviour as its HP falls or
 * rises. OnCreate finds the row that nearly everything else reads; OnInitActorAttr then derives
 * base values and registers bonus sets from the row, the wave and the level mode. OnEnterMap adds
 * movement, skills, AI and collision, which AfterCreated relies on for the attached skill, the
 * boss values and the birth buffs. During the fight OnCheckHpPercentChange selects a
 * transformation, which replaces the skill list, the AI and some buffs. The skill editor gets
 * neither AI nor level scaling.
 */
#include "BattleCore/actors/kinds/MonsterEntity.h"

#include <string>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/ai/ActorHatredCmpt.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/logic/BattleMysticalGrottoLevelLogic.h"
#include "BattleCore/levels/logic/BattleWorldBossLevelLogic.h"
#include "BattleCore/levels/logic/BattleWuGuanLevelLogic.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"
#include "GameProto/battle/Level.h"

namespace BattleCore {

namespace {

// Only 1 counts as on; any other value in a table flag reads as off.
bool IsSet(uint8_t flag) { return flag == 1; }

}  // namespace

// An unknown monster id fails here. The later methods use m_cfg without a null test, so they
// depend on this success; the transformation list, in contrast, may stay null.
bool MonsterEntity::OnCreate(ActorEntityCreateData& createData) {
  m_cfg = MonsterCfgMgr::Instance().GetMonsterCfg(createData.m_monsterID);
  if (!m_cfg) return false;
  m_transformConfigs = MonsterCfgMgr::Instance().GetMonsterTransformConfigs(createData.m_monsterID);
  m_actorName = std::to_string(createData.m_monsterID);
  return true;
}

// Null when there is no creation data or it holds no monster part, so callers test the result.
MonsterCreateParam* MonsterEntity::CreateParam() const {
  return CreateData() ? CreateData()->m_monsterParam.get() : nullptr;
}

TSVector MonsterEntity::BornCentrePos() const {
  const MonsterCreateParam* param = CreateParam();
  return param ? param->m_bronCentrPos : TSVector::zero;
}

// Fences, destructibles and the none type do not count.
bool MonsterEntity::IsRealMonster() const {
  const auto type = static_cast<MonsterType>(m_cfg->Type);
  return type == MonsterType::MonsterNormalType || type == MonsterType::MonsterBossType;
}

// An active transformation replaces the whole skill list, so an index can change meaning or run
// out during a fight. With three skills, index 3 or -1 gives 0.
uint32_t MonsterEntity::GetSkillByIdx(int32_t idx) const {
  const auto& skills = m_curTransCfg ? m_curTransCfg->Skills : m_cfg->Skills;
  if (idx < 0 || idx >= static_cast<int32_t>(skills.size())) return 0;
  return skills[idx];
}

uint32_t MonsterEntity::GetAITaskID() const { return Context().IsSkillEditor ? EditorAiID : m_cfg->AITaskID; }

bool MonsterEntity::OnInitActorAttr() {
  ScaleBaseAttrs();
  RegisterImpactSets();
  InitModelAttr(m_cfg->ModelID);
  ActorConfigData& config = ConfigData();
  config.m_diedDestroyTime = m_cfg->DiedDestroyTime;
  // These flags are assigned outright, while ApplyConfigFlags later only raises the two movement
  // flags.
  config.m_noMove = IsSet(m_cfg->NoMove);
  config.m_noPushMoved = IsSet(m_cfg->NoPushMoved);
  config.m_hasColliderDamage = IsSet(m_cfg->CanColliderDamage);
  config.m_colliderDamageAttr = m_cfg->ColliderDamage;
  return true;
}

// The level rate is a share added to 1, while the wave rate is a plain factor. With 1000 HP, a
// level rate of 0.5 gives 1500, and a wave rate of 2 then gives 3000. Damage goes through the same
// two steps and is made a whole number in the second.
void MonsterEntity::ScaleBaseAttrs() {
  ActorAttrData& base = Data().BaseData();
  if (const LevelBaseConfig* level = LevelRow()) {
    base.MaxHP = std::max(1, (FP(m_cfg->Hp) * (FP::One + level->HpAddRate)).AsInt());
    base.Damage = FP(m_cfg->Atk) * (FP::One + level->AttackAddRate);
  } else {
    base.MaxHP = m_cfg->Hp;
    base.Damage = FP(m_cfg->Atk);
  }
  base.HpCount = m_cfg->HpCount;
  const MonsterCreateParam* param = CreateParam();
  // Both wave rates must be set; one of them at 0 leaves both values unscaled.
  if (param && param->m_hpAddRate != FP::Zero && param->m_atkAddRate != FP::Zero) {
    base.MaxHP = (FP(base.MaxHP) * param->m_hpAddRate).AsInt();
    base.Damage = FP((base.Damage * param->m_atkAddRate).AsInt());
  }
  base.MoveSpeed = m_cfg->MoveSpeed;
}

void MonsterEntity::RegisterImpactSets() {
  auto& pool = Context().Pools().Pool<ActorAttrImpactMgr>();
  auto makeSet = [&](const char* name) {
    auto set = pool.Alloc();
    set->Init(name);
    return set;
  };
  // The first entry decides for the whole list: if it is empty, later entries are not looked at.
  if (m_cfg->DefaultAttr[0].DataType != 0) {
    auto set = makeSet("MonsterDefault");
    for (const auto& impact : m_cfg->DefaultAttr)
      if (impact.DataType != 0) set->AddAttrImpact(impact);
    Data().RegAttrImpact(std::move(set));
  }
  auto extra = makeSet("MonsterExtAddAttr");
  for (const auto& impact : m_cfg->AddAttr)
    if (impact.DataType != 0) extra->AddAttrImpact(impact);
  Data().RegAttrImpact(std::move(extra));
  if (const MonsterCreateParam* param = CreateParam()) {
    // With the row's own entry this makes a damage reduction end at the wave's rate times its value.
    auto scaled = makeSet("MonsterParamAddAttr");
    // The row's own entry already counts once, so only the difference is added. With a value of
    // 0.2, a rate of 1.5 adds 0.1 for a total of 0.3; a rate of 0 or less adds -0.2 and cancels
    // it.
    const FP rate = FP::Max(FP::Zero, param->m_damageReduceRate) - FP::One;
    for (const auto& impact : m_cfg->AddAttr) {
      if (impact.DataType == 0) continue;
      const auto type = static_cast<ActorAttrDataType>(impact.DataType);
      // Other attributes enter with 0, so the wave's reduction rate does not touch them.
      const FP value = type == ActorAttrDataType::DamageReduce ? rate * impact.Value : FP::Zero;
      scaled->AddAttrImpact(type, static_cast<ActorAttrAddType>(impact.AddType), value);
    }
    Data().RegAttrImpact(std::move(scaled));
  }
  RegisterLevelSets();
}

// Null in the skill editor or without level logic; ScaleBaseAttrs then takes the row's plain
// values and no level set is registered.
const LevelBaseConfig* MonsterEntity::LevelRow() const {
  const BattleLevelLogic* logic = Context().logic;
  return !Context().IsSkillEditor && logic ? logic->GetCurLevelBaseCfg() : nullptr;
}

// Adds what the level and its mode give on top of the row. The mode is recognised by the type of
// the level logic, and a mode whose parameters are absent adds nothing.
void MonsterEntity::RegisterLevelSets() {
  auto& pool = Context().Pools().Pool<ActorAttrImpactMgr>();
  auto register3 = [&](const char* name, FP damage, FP maxHp, FP reduce) {
    auto set = pool.Alloc();
    set->Init(name);
    set->AddAttrImpact(ActorAttrDataType::Damage, ActorAttrAddType::SUM_PERCENT_VAL, damage);
    set->AddAttrImpact(ActorAttrDataType::MaxHp, ActorAttrAddType::SUM_PERCENT_VAL, maxHp);
    set->AddAttrImpact(ActorAttrDataType::DamageReduce, ActorAttrAddType::SUM_PERCENT_VAL, reduce);
    Data().RegAttrImpact(std::move(set));
  };
  if (const LevelBaseConfig* level = LevelRow()) {
    auto set = pool.Alloc();
    set->Init("LevelAddAttrToMonster");
    // The level's HP and attack rates are already in the base values from ScaleBaseAttrs, so only
    // the damage reduction is left, and it is added as an absolute value rather than a percentage.
    set->AddAttrImpact(ActorAttrDataType::DamageReduce, ActorAttrAddType::ABSOLUTE_VAL, level->DamageReduceAddRate);
    Data().RegAttrImpact(std::move(set));
  }
  BattleLevelLogic* logic = Context().logic;
  if (!logic) return;
  if (auto* hall = dynamic_cast<BattleWuGuanLevelLogic*>(logic); hall && hall->GetWuGuanZhengBaParam()) {
    const WuGuanZhengBaParam& p = *hall->GetWuGuanZhengBaParam();
    register3("WuGuanLevelAddAttrToMonster", p.AtkAddRatio, p.HPAddRatio, p.ReduceDamageRatio);
  }
  if (auto* grotto = dynamic_cast<BattleMysticalGrottoLevelLogic*>(logic); grotto && grotto->GeMysticalGrottoParam())
    RegisterGrottoSet(*grotto->GeMysticalGrottoParam());
  if (auto* tree = dynamic_cast<BattleGodTreeLevelLogic*>(logic); tree && tree->GetGodTreeParam()) {
    const GodTreeParam& p = *tree->GetGodTreeParam();
    register3("GodTreeLevelAddAttrToMonster", p.AtkRatio, p.HPRatio, p.ReduceDamageRatio);
  }
}

// The tier and the fight ratio are independent, and an id of 0 means none and skips the lookup.
// Both feed one set, which is registered even if it stays empty.
void MonsterEntity::RegisterGrottoSet(const MysticalGrottoCsParam& param) {
  auto set = Context().Pools().Pool<ActorAttrImpactMgr>().Alloc();
  set->Init("MysticalGrottoAddAttrToMonster");
  auto& cfg = MysticalGrottoCfgMgr::Instance();
  const auto* tier = param.Tier != 0 ? cfg.GetGrottoTierHpRatioCfg(param.Tier) : nullptr;
  if (tier) {
    set->AddAttrImpact(ActorAttrDataType::Damage, ActorAttrAddType::SUM_PERCENT_VAL, tier->AtkAddRatio);
    set->AddAttrImpact(ActorAttrDataType::MaxHp, ActorAttrAddType::SUM_PERCENT_VAL, tier->HPAddRatio);
    set->AddAttrImpact(ActorAttrDataType::DamageReduce, ActorAttrAddType::SUM_PERCENT_VAL, tier->DamageReduceAddRatio);
  }
  const auto* fight = param.FightRatioID != 0 ? cfg.GetGrottoFightRatioCfg(param.FightRatioID) : nullptr;
  if (fight)
    for (const auto& impact : fight->AdditionAttrList) set->AddAttrImpact(impact);
  Data().RegAttrImpact(std::move(set));
}

// Replaces the values ScaleBaseAttrs computed with those of the boss parameters, so the boss can
// enter with HP already lost.
void MonsterEntity::SetWorldBossAttr(const WorldBossParam& param) {
  ActorAttrData& base = Data().BaseData();
  base.MaxHP = param.MaxHP;
  base.HpCount = param.MaxHpMaxRecordCnt;
  base.Damage = FP(param.Damage);
  base.DamageReduce = FP(param.DamageReduce);
  // The base values were written directly, so the data has to be told that they changed before the
  // current HP is set.
  Data().MarkBaseImpactDirty();
  Data().SetHP(param.HP);
  Data().SetHpCount(param.HpMaxRecordCnt);
  // Read back from the data instead of the parameters, so the record starts from the HP the
  // monster really holds.
  m_BossLastUpdateHP = Data().HP();
  m_BossLastUpdateHPCnt = Data().HpCount();
}

// The order matters: SetMoveAgentParam needs MoveCmpt, and AfterCreated needs the skill caster. In
// the skill editor the AI and hatred are left out, so m_curAICmpt must be tested wherever it is
// used.
bool MonsterEntity::OnEnterMap() {
  ApplyConfigFlags();
  MoveCmpt = AddCmpt<ActorMoveCmpt>();
  AddSkillCaster();
  if (!Context().IsSkillEditor) {
    m_curAICmpt = AddCmpt<AICmpt>();
    // A hatred id without a row gives a monster with no hatred component.
    if (const HatredConfig* hatred = MonsterCfgMgr::Instance().GetHatredCfg(m_cfg->HatredId))
      if (auto* cmpt = AddCmpt<ActorHatredCmpt>()) cmpt->InitCmpt(*hatred);
  }
  if (auto* impact = AddCmpt<SkillEntityImpactCmpt>()) impact->InitMonster(IsSet(m_cfg->NoBackOff));
  SetMoveAgentParam();
  AddCmpt<ActorWaveCmpt>();
  AddGridRecord();
  BattleLevelLogic* logic = Context().logic;
  if (!Context().IsSkillEditor && logic && logic->m_levelLogicType == LevelLogicType::WorldBossLevelType &&
      IsWorldBoss())
    ActorEntityEventHelper::SendStateEvent(*this, ActorStateEvent::Actor_EnterAppear);
  return true;
}

// NoMove and NoPushMoved are only raised here, so a flag switched on since OnInitActorAttr is
// kept. The other two values are simply copied.
void MonsterEntity::ApplyConfigFlags() {
  ActorConfigData& config = ConfigData();
  if (IsSet(m_cfg->NoMove)) config.m_noMove = true;
  if (IsSet(m_cfg->NoPushMoved)) config.m_noPushMoved = true;
  config.m_isFly = IsSet(m_cfg->IsFly);
  config.m_diedDestroyTime = m_cfg->DiedDestroyTime;
}

void MonsterEntity::SetMoveAgentParam() {
  MoveAgent* agent = MoveCmpt ? MoveCmpt->Agent() : nullptr;
  const ParamConfigMgr& params = ParamConfigMgr::Instance();
  if (agent) {
    agent->m_needFlockWithEnemy = false;
    agent->m_pushOtherEnemyScale = params.GetFloatParam(FuncIdDef::MonsterPushPlayerSpeedScale);
  }
  // Sent even without an agent; the settings below it need one.
  ActorEntityEventHelper::SendCanMoveChanged(*this);
  if (!agent) return;
  // Parameter 97 (FlockStatusDistScale) has no use in the agent's flocking and is not read.
  agent->m_flockSlowScale = params.GetFloatParam(FuncIdDef::FlockSlowScale);
  agent->m_flockSlowDurTime = params.GetFloatParam(FuncIdDef::FlockSlowDurTime);
  // Every monster with an agent blocks others, while pushing players and flocking with its own
  // side depend on the row.
  MoveCmpt->CanBlockOther(true);
  if (IsSet(m_cfg->CanPushPlayer)) MoveCmpt->CanPushOtherEnemy(true);
  if (IsSet(m_cfg->NeedFlock)) MoveCmpt->NeedFlockWithSelfSide(true);
}

// Fences are recorded in the scene box layer and all other monsters in the layer of their side, so
// queries treat a fence as part of the scene.
void MonsterEntity::AddGridRecord() {
  const bool fence = m_cfg->Type == static_cast<uint8_t>(MonsterType::MonsterFenceType);
  ActorEntityHelper::EnableGridRecord(
      *this, fence ? BattleLayer::ColliderSceneBoxLayer() : ActorEntityHelper::SideGridLayer(Side()));
}

// The boss values must be set before the HP test, because a boss can arrive with no HP left and
// then has to die. The birth buffs come last, after the HP is final for this step.
void MonsterEntity::AfterCreated() {
  if (m_cfg->AttachSkill != 0)
    if (SkillCaster* caster = GetSkillCaster()) caster->PlaySkill(m_cfg->AttachSkill, false, true, false);
  BattleLevelLogic* logic = Context().logic;
  if (!Context().IsSkillEditor && logic && logic->m_levelLogicType == LevelLogicType::WorldBossLevelType &&
      IsWorldBoss())
    if (auto* boss = dynamic_cast<BattleWorldBossLevelLogic*>(logic); boss && boss->GetWorldBossParam())
      SetWorldBossAttr(*boss->GetWorldBossParam());
  if (IsWorldBoss() && Data().HP() < 1) StartSelfDeathTimer();
  // An empty first slot means there are no birth buffs.
  if (m_cfg->BornBuffID[0] != 0 && BuffMgr)
    for (uint32_t id : m_cfg->BornBuffID) BuffMgr->AddBuff(static_cast<int32_t>(id), this, false, 0);
}

// The death is sent from a timer instead of from inside AfterCreated, so creation finishes first.
// An earlier timer is dropped, so the event is not queued twice.
void MonsterEntity::StartSelfDeathTimer() {
  FTimerMgr* timers = Context().timerMgr;
  if (!timers) return;
  timers->DestroyTimer(m_selfDiedTimer);
  m_selfDiedTimer = timers->CreateOnceFrameTimer("boss self destroy", FTimerAction(this, &MonsterEntity::OnSelfDied));
}

void MonsterEntity::OnSelfDied() { ActorEntityEventHelper::SendStateEvent(*this, ActorStateEvent::Actor_Die); }

// The boss record is taken after the base class has set the HP; taken before, it would hold stale
// values.
void MonsterEntity::SetInitHP() {
  ActorEntity::SetInitHP();
  m_BossLastUpdateHP = Data().HP();
  m_BossLastUpdateHPCnt = Data().HpCount();
}

// A band includes its lower bound but not its upper: from 0.3 to 0.6, a fraction of 0.3 matches
// and 0.6 does not. Outside every band the current transformation stays. Bands of one monster
// should not overlap, since the current row is skipped and each check would switch to the other.
void MonsterEntity::OnCheckHpPercentChange() {
  if (!m_transformConfigs) return;
  const FP fraction = Data().HpPercent();
  for (const MonsterTransformConfig* row : *m_transformConfigs) {
    if (row == m_curTransCfg) continue;
    if (row->MinHPPercent <= fraction && fraction < row->MaxHPPercent) {
      EnterTransform(*row);
      return;
    }
  }
}

void MonsterEntity::EnterTransform(const MonsterTransformConfig& row) {
  // Set before the AI changes, so GetSkillByIdx already answers from the new list. The pointer
  // refers to the table's row, which outlives the monster.
  m_curTransCfg = &row;
  // The first HP is set while the monster is created, before its AI exists, and the skill editor has no AI:
  // the AI switch is skipped then.
  if (m_curAICmpt) m_curAICmpt->ChangeAI(row.MonsterAI);
  if (!BuffMgr) return;
  // Removal comes first, so a buff named in both lists is present at the end.
  for (uint32_t id : row.RmvBuffs)
    if (id != 0) BuffMgr->RmvBuff(static_cast<int32_t>(id));
  for (uint32_t id : row.Buffs)
    if (id != 0) BuffMgr->AddBuff(static_cast<int32_t>(id), nullptr, false, 0);
}

// Has no effect where no AI was added, as in the skill editor.
void MonsterEntity::SetAICmptState(bool start) {
  if (!m_curAICmpt) return;
  if (start) {
    m_curAICmpt->Resume();
  } else {
    m_curAICmpt->PauseAI();
  }
}

// Takes back the grid record made by AddGridRecord and drops the death timer, which would
// otherwise call into a destroyed monster.
void MonsterEntity::OnDestroy() {
  transform->DisableGridRecord();
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_selfDiedTimer);
}

}  // namespace BattleCore
