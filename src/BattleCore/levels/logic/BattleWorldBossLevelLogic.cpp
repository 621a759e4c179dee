/*
 * Runs a timed boss fight for the first player, preceded by a choice of start skills. OnStart
 * fixes the end time and reads the server's counts; OnGameStart prepares the skill list and either
 * opens the choice or, when skills from a former battle exist, goes straight to the fight.
 * StartPlaySpecialLevel ends the choice once and starts the waves, while OnUpdate watches the time
 * limit.
 */
#include "BattleCore/levels/logic/BattleWorldBossLevelLogic.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

BattleWorldBossLevelLogic::BattleWorldBossLevelLogic() { m_levelLogicType = LevelLogicType::WorldBossLevelType; }

bool BattleWorldBossLevelLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  if (!RequireLevelRow(levelId)) return false;
  // The mode serves the first player; a start without one cannot run.
  if (startParam.GetPlayerCnt() == 0) {
    BLogger::Warning("world-boss level {0} has no player in its start data; the level cannot start", levelId);
    return false;
  }
  m_levelBaseConfig = m_curLevelBaseCfg;
  // The end is set from the battle time at start; OnUpdate corrects it by m_countRealTime and
  // m_lastConsumTime on each check.
  m_battleEndTime = Context().time + FP(m_levelBaseConfig->TimeLimit);
  const WorldBossParam* param = startParam.m_worldBossParam.get();
  if (param) m_lastConsumTime = FP(static_cast<int64_t>(param->BattleTime));
  StartLevelParts(levelId);
  if (param) {
    // Counts from the server are clamped at 0: a negative start level or re-roll count means none.
    m_reRandomSkillCount = std::max(param->WorldBossBuyReRandSkillCnt, 0);
    m_startLevel = std::max(param->WorldBossStartSkillCnt, 0);
  }
  return true;
}

void BattleWorldBossLevelLogic::OnGameStart() {
  StartCamera();
  CreatePlayers(true, false);
  m_curPlayer = m_startParam.GetPlayerParam(0);
  m_cacheSkillParam->SkillList.clear();
  if (const WorldBossParam* param = GetWorldBossParam()) m_cacheSkillParam->SkillList = param->WorldBossSkillList;
  PlayerEntity* player = FindPlayer(m_curPlayer->roleId);
  if (player && player->WeaponSkillId() != 0) {
    const int32_t weapon = static_cast<int32_t>(player->WeaponSkillId());
    const int32_t placeholder = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::WorldBossPlayerWeaponSkillID);
    auto& list = m_cacheSkillParam->SkillList;
    // The configured id stands in for the player's weapon skill. With the list {placeholder, 12}
    // and weapon skill 40 the result is {40, 12}, and the entry keeps its level; with no such
    // entry, 40 is added at level 1.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.SkillID == placeholder; });
    if (it != list.end())
      it->SkillID = weapon;
    else
      list.push_back({weapon, 1});
  }
  if (HaveLastBattleSkills()) {
    // BeginStartChoice does not run on this path, yet StartPlaySpecialLevel calls EndStartChoice,
    // so the count's start time is set here.
    m_countStartTime = Context().time;
    StartPlaySpecialLevel(false);
    return;
  }
  SendRoll();
  BeginStartChoice(ParamConfigMgr::Instance().GetIntParam(FuncIdDef::WorldBossRandomSkill));
}

bool BattleWorldBossLevelLogic::HaveLastBattleSkills() const {
  return m_curPlayer && !m_curPlayer->WorldBossSelectSkillList.empty();
}

void BattleWorldBossLevelLogic::BeforePlayerAppear(PlayerEntity& player) {
  const int32_t buffId = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::WorldBossAddPlayerBuff);
  // A configured id of 0 means that no buff is given.
  if (buffId == 0) return;
  if (auto* buffs = player.GetCmpt<BuffManger>()) buffs->AddBuff(buffId, nullptr, false, 0);
}

void BattleWorldBossLevelLogic::OnDestroy() {
  WuJinLevelLogic::OnDestroy();
  // Drops this level's hold on the player's build data after the base has finished with it.
  m_curPlayer.reset();
}

// Rolls with the start level as the count and hands the result on under its event id. SendRoll
// runs even when there is no controller or player to roll for.
void BattleWorldBossLevelLogic::RandomStartSkillList() {
  if (m_randomSkillCtrl && m_curPlayer) {
    const BattleRollSkillEventParam roll =
        m_randomSkillCtrl->SpecialLevelRandomSkillParam(m_curPlayer->roleId, m_startLevel, LevelUpWeight, false);
    HandleRandomSkill(roll.RollSkillEventGID, &roll.SkillList);
  }
  SendRoll();
}

// The pick ends once, at the first of its two ends: the kernel's timer or the start the pick's window sends.
void BattleWorldBossLevelLogic::StartPlaySpecialLevel(bool isReset) {
  if (m_fightStarted) return;
  // Set before the rest, so a second call, even one made from within the steps below, cannot start
  // the waves twice.
  m_fightStarted = true;
  EndStartChoice();
  LearnSkills();
  if (m_startLevel != 0) SetActorStartLevel();
  m_monsterMgr->StartSpawn(1);
}

void BattleWorldBossLevelLogic::OnUpdate() {
  if (Context().IsBattleFinish) return;
  // m_countRealTime moves the end back and m_lastConsumTime brings it forward: with an end time of
  // 300, 20 counted and 100 consumed, the battle ends at 220. The check comes before the one for
  // living players, so time also runs out when all are dead.
  if (Context().time >= m_battleEndTime + m_countRealTime - m_lastConsumTime) {
    OwnBattle().BattleFinsh(BattleEndReason::Reason_TimeOver);
    return;
  }
  if (!AnyPlayerAlive()) return;
  if (m_mapCtrl) m_mapCtrl->Update();
  m_monsterMgr->OnUpdate();
  if (m_collectItemMgr) m_collectItemMgr->OnUpdate();
}

// With a limit of 300, 20 counted, 100 consumed and a battle time of 50, this gives 170. It is not
// clamped, so it can fall below zero.
FP BattleWorldBossLevelLogic::GetCurBattleLimitTime() const {
  const FP limit = m_levelBaseConfig ? FP(m_levelBaseConfig->TimeLimit) : FP::Zero;
  return limit + m_countRealTime - m_lastConsumTime - Context().time;
}

// Grows with the battle: the battle time less m_countRealTime, so 50 and 20 give 30.
int32_t BattleWorldBossLevelLogic::GetCurRemainTime() const { return (Context().time - m_countRealTime).AsInt(); }

// Returns a copy of the first player's list whatever role is asked for, and an empty one before
// OnGameStart or after OnDestroy.
std::vector<LevelBoxSkillData> BattleWorldBossLevelLogic::GetWorldBossReRollSkills(uint64_t roleId) const {
  return m_curPlayer ? m_curPlayer->WorldBossSelectSkillList : std::vector<LevelBoxSkillData>{};
}

}  // namespace BattleCore
