/*
 * Runs a battle in two stages: a start choice, then the waves. OnStart stores the entry wave, and
 * OnGameStart looks up the start level for it and either rolls skills and starts a countdown or
 * goes straight on. Both ways meet in StartPlaySpecialLevel, which ends the countdown, hands out
 * the rolled skills and level and starts the spawning. The cached roll links the stages:
 * HandleRandomSkill fills it, SendRoll shows it and LearnSkills applies it. OnUpdate then steps
 * the parts, with the time spent choosing added to the limit.
 */
#include "BattleCore/levels/logic/WuJinLevelLogic.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/random/LevelExpCalc.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "GameProto/battle/RandomSkill.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

uint32_t WuJinLevelLogic::LevelUpWeight(const RandomSkillConfig& row) {
  return static_cast<uint32_t>(row.LevelUpRandomWeight);
}

// The roll object is made here because SendRoll, LearnSkills and CachedRoll use it without a null
// check, even when nothing was rolled.
WuJinLevelLogic::WuJinLevelLogic() : m_cacheSkillParam(std::make_shared<BattleRollSkillEventParam>()) {
  m_levelLogicType = LevelLogicType::WuJinLevelType;
}

bool WuJinLevelLogic::OnInit() {
  CreateModeParts();
  // Comes after the parts are made, since OnActorDie uses the monster manager without a check.
  SubscribeActorEvents();
  return true;
}

bool WuJinLevelLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  if (!StartTimedLevel(levelId)) return false;
  if (const WuJingParam* param = startParam.m_WuJingParam.get()) {
    // The server's entry wave is clamped to the first row: below it the waves would start before their list.
    m_curWave = param->BeginWave == 0 ? 1 : param->BeginWave;
    if (m_curWave < 1) {
      BLogger::Warning("level {0}: endless entry wave {1} is below 1, starting at wave 1", levelId, m_curWave);
      m_curWave = 1;
    }
    m_reRandomSkillCount = param->ReRandomSkillCount;
  }
  return true;
}

void WuJinLevelLogic::OnGameStart() {
  StartCamera();
  // The initial skills are not synced here; StartPlaySpecialLevel does that after the rolled
  // skills are learnt.
  CreatePlayers(false, false);
  m_startLevel = LevelCfgMgr::Instance().GetWuJinStartLv(m_curWave);
  // Start level 0 means there is no choice: no roll and no countdown, and the player's level is
  // left as it is.
  if (m_startLevel == 0) {
    StartPlaySpecialLevel(false);
    return;
  }
  RandomStartSkillList();
  BeginStartChoice(ParamConfigMgr::Instance().GetIntParam(FuncIdDef::EndlessCountTime));
}

void WuJinLevelLogic::BeginStartChoice(int32_t waitSeconds) {
  FTimerMgr& timers = *Context().timerMgr;
  timers.DestroyTimer(m_randomSkillTimer);
  m_countStartTime = Context().time;
  // The loop timer fires only once in practice, because StartPlaySpecialLevel destroys it through
  // EndStartChoice.
  timers.CreateLoopTimer(m_randomSkillTimer, "waitRandomSkill", FP(waitSeconds),
                         FTimerAction(this, [this] { StartPlaySpecialLevel(false); }));
}

void WuJinLevelLogic::EndStartChoice() {
  Context().timerMgr->DestroyTimer(m_randomSkillTimer);
  // OnUpdate adds this span to the end time: a choice that took 12 seconds moves the time limit
  // back by 12.
  m_countRealTime = Context().time - m_countStartTime;
}

void WuJinLevelLogic::SendRoll() {
  SendVisualEvent(LEVEL_START_ROLL_SKILL, static_cast<const VisualParamObject*>(m_cacheSkillParam.get()), true);
}

// Rolls for the first player only. The event goes out even when no roll was made, and then carries
// whatever the cache holds.
void WuJinLevelLogic::RandomStartSkillList() {
  if (m_randomSkillCtrl && m_startParam.GetPlayerCnt() > 0) {
    const BattleRollSkillEventParam roll = m_randomSkillCtrl->SpecialLevelRandomSkillParam(
        m_startParam.GetPlayerParam(0)->roleId, m_startLevel, LevelUpWeight, false);
    HandleRandomSkill(roll.RollSkillEventGID, &roll.SkillList);
  }
  SendRoll();
}

// The roll must not be the cached SkillList itself, which is cleared before the loop reads the
// entries. Example: skill 5 at level 1, skill 8 at level 2, skill 5 at level 3 gives skill 5 at
// level 3, then skill 8 at level 2. On equal levels the earlier entry stays.
void WuJinLevelLogic::HandleRandomSkill(uint32_t rollGid, const std::vector<LevelBoxSkillData>* roll) {
  if (!roll || roll->empty()) return;
  m_randomSkills.clear();
  m_tmpBoxSkillDatas.clear();
  m_cacheSkillParam->SkillList.clear();
  for (const LevelBoxSkillData& entry : *roll) {
    auto it = m_randomSkills.find(entry.SkillID);
    if (it == m_randomSkills.end()) {
      m_randomSkills.emplace(entry.SkillID, entry);
      m_tmpBoxSkillDatas.push_back(entry);
    } else if (entry.SkillLv > it->second.SkillLv) {
      // The map finds duplicates and the list keeps the order, so a better level has to be written
      // to both.
      it->second = entry;
      for (auto& taken : m_tmpBoxSkillDatas)
        if (taken.SkillID == entry.SkillID) taken = entry;
    }
  }
  m_cacheSkillParam->RollSkillEventGID = rollGid;
  m_cacheSkillParam->SkillList = m_tmpBoxSkillDatas;
}

// A reset starts again from wave 1 and grants neither the roll nor the start level. Otherwise
// skills and level are applied before the first spawn, so the player meets the entry wave with
// them.
void WuJinLevelLogic::StartPlaySpecialLevel(bool isReset) {
  EndStartChoice();
  if (isReset) {
    m_monsterMgr->StartSpawn(1);
  } else {
    LearnSkills();
    if (m_startLevel != 0) SetActorStartLevel();
    m_monsterMgr->StartSpawn(m_curWave);
    // For entry wave 5 the spawner is started with 5 and the jump gets 4; entry wave 1 needs no
    // jump.
    if (m_curWave != 1) JumpWave(m_curWave - 1);
  }
  m_reset = isReset;
  if (PlayerEntity* player = FirstPlayer()) SyncPlayerSkillByInitSkillCntAttr(*player);
}

PlayerEntity* WuJinLevelLogic::FirstPlayer() const {
  if (m_startParam.GetPlayerCnt() == 0) return nullptr;
  return FindPlayer(m_startParam.GetPlayerParam(0)->roleId);
}

// Applies the cached roll as it stands; with an empty cache the event still goes out, with an
// empty list.
void WuJinLevelLogic::LearnSkills() {
  if (m_startParam.GetPlayerCnt() == 0) return;
  const uint64_t roleId = m_startParam.GetPlayerParam(0)->roleId;
  auto param = std::make_shared<LearnSkillsParam>();
  param->RoleId = roleId;
  for (const LevelBoxSkillData& entry : m_cacheSkillParam->SkillList)
    param->SkillList.push_back({static_cast<uint32_t>(entry.SkillID), entry.SkillLv});
  SyncPlayerSkillsImpl(roleId, param->SkillList);
  SendVisualEvent(LEVEL_PLAYER_LEARN_SKILLS, std::shared_ptr<const VisualParamObject>(param), false);
}

void WuJinLevelLogic::SetActorStartLevel() {
  PlayerEntity* player = FirstPlayer();
  if (!player) return;
  player->Data().SetExpLevel(m_startLevel);
  // Experience restarts at zero within the new level, so nothing gathered before carries over.
  player->Data().SetExp(0);
  auto param = std::make_shared<ExpParam>();
  param->newLv = m_startLevel;
  SendVisualEvent(LEVEL_PLAYER_LV_EXP_CHANGE, std::shared_ptr<const VisualParamObject>(param), false);
}

void WuJinLevelLogic::ClientLearnSkill(uint64_t roleId, int32_t skillId) {
  SyncPlayerSkillImpl(roleId, static_cast<uint32_t>(skillId));
  auto param = std::make_shared<LearnSkillParam>();
  param->RoleId = roleId;
  param->SkillList = {skillId};
  SendVisualEvent(LEVEL_PLAYER_LEARN_SKILL, std::shared_ptr<const VisualParamObject>(param), false);
}

int32_t WuJinLevelLogic::GetCurWave() const {
  const int32_t started = m_monsterMgr ? m_monsterMgr->GetEndlessWaveCount() : 0;
  // The manager counts waves started in this battle, so the entry wave is added: entry wave 5 with
  // 3 waves started gives 3 + 5 - 1 = 7. After a reset the count began at wave 1 and is used as it
  // is.
  return m_reset ? started : started + m_curWave - 1;
}

bool WuJinLevelLogic::IsMaxPlayWave(int32_t waveCnt) {
  return waveCnt >= LevelCfgMgr::Instance().GetWuJinParam(
                        static_cast<int32_t>(TongRenZhenParam::TONGREN_PARAM_SINGLE_BATTLE_MAX_WAVE));
}

int32_t WuJinLevelLogic::GetCurLevelPlayWaveCount() const {
  return m_monsterMgr ? m_monsterMgr->GetCurLevelPlayWaveCount() : 0;
}

void WuJinLevelLogic::OnUpdate() {
  if (Context().IsBattleFinish) return;
  // Checked before the test for living players, so the limit also runs out while everyone is dead.
  if (Context().time >= m_battleEndTime + m_countRealTime) {
    OwnBattle().BattleFinsh(BattleEndReason::Reason_TimeOver);
    return;
  }
  if (!AnyPlayerAlive()) return;
  if (m_mapCtrl) m_mapCtrl->Update();
  m_monsterMgr->OnUpdate();
  if (m_collectItemMgr) m_collectItemMgr->OnUpdate();
  if (m_randomSkillCtrl) m_randomSkillCtrl->OnUpdate();
}

void WuJinLevelLogic::OnDestroy() {
  NormalLevelLogic::OnDestroy();
  // The choice timer belongs to this mode, so it is destroyed here; its action calls back into
  // this object.
  if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_randomSkillTimer);
}

// A dead monster is reported to the collectibles and then to the waves. A dead player is offered a
// relive, or gets the automatic one while at least one is left; in both cases the monsters
// targeting that player look for a new target.
void WuJinLevelLogic::OnActorDie(ActorEntity& actor) {
  if (!ActorEntityHelper::IsPlayerActor(&actor)) {
    if (m_collectItemMgr) m_collectItemMgr->OnActorDie(actor);
    m_monsterMgr->OnActorDie(actor);
    return;
  }
  BLogger::Info("player is died, Frame[{0}]", OwnBattle().CurrFrameId());
  if (actor.Data().AutoReliveCnt < 1)
    SendVisualEvent(LEVEL_SHOW_RELIVE, static_cast<Entity*>(&actor), true);
  else
    StartAutoRelive(actor);
  m_monsterMgr->RediscoverTargetActor(actor);
}

}  // namespace BattleCore
