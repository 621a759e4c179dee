/*
 * Arranges the rival's defence units into a wave list at start, runs a timed skill choice, then
 * lets the player fight through the list. OnStart loads the level's wave rows, draws the order and
 * hands it to the monster manager before any player exists. OnGameStart creates the players and
 * opens the choice; the offer sits in m_cacheSkillParam while the rows still free to draw sit in
 * m_allRandomSkillCfgList. StartPlaySpecialLevel closes the choice, teaches the offer and spawns
 * wave 1. The time spent choosing is added to the battle's end time, so it costs no fighting time.
 */
#include "BattleCore/levels/logic/BattleWuGuanLevelLogic.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/levels/booty/LevelBootyHelper.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// Shared by every unit in the fallback draw, so with two such units each has the same chance, 100
// against 100.
constexpr uint32_t kFallbackWeight = 100;

}  // namespace

BattleWuGuanLevelLogic::BattleWuGuanLevelLogic() { m_levelLogicType = LevelLogicType::WuGuanZhengBaLevelType; }

BattleWuGuanLevelLogic::~BattleWuGuanLevelLogic() = default;

// Builds no item manager, experience calculator or random-skill controller; this mode keeps its
// own skill offer instead. The monster manager has to exist before the actor events are
// subscribed, because OnActorDie uses it without a null check.
bool BattleWuGuanLevelLogic::OnInit() {
  m_battleLogicData.HavePvpLevelData = false;
  m_monsterMgr = std::make_unique<LevelMonsterMgr>(*this);
  CreateMapCtrl();
  CreateCollectItemMgr();
  CreateBornPosMgr();
  SubscribeActorEvents();
  return true;
}

// Returns false, so the level does not start, when the base row, the player or the wave rows are
// absent. Rival data is not required here: without it the arranged list stays empty.
bool BattleWuGuanLevelLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  if (!RequireLevelRow(levelId)) return false;
  // The mode offers its skills to the first player; a start without one cannot run.
  if (startParam.GetPlayerCnt() == 0) {
    BLogger::Warning("martial-hall level {0} has no player in its start data; the level cannot start", levelId);
    return false;
  }
  // Set before anything else reads the level's settings: CreatePlayers takes the birth position id
  // from it and GetCurBattleLimitTime the time limit.
  m_levelBaseConfig = m_curLevelBaseCfg;
  // An absolute battle time without the skill choice, which is not known yet. A start at 10 with a
  // limit of 180 gives 190; OnUpdate adds the choice, so after 5 seconds of choosing the end is
  // 195.
  m_battleEndTime = Context().time + FP(m_levelBaseConfig->TimeLimit);
  if (m_mapCtrl) m_mapCtrl->Init(levelId);
  if (m_collectItemMgr) {
    m_collectItemMgr->Init(levelId);
    m_collectItemMgr->BeginTimer();
  }
  const auto* rows = LevelCfgMgr::Instance().GetLevelWaves(levelId);
  if (!rows) {
    BLogger::Info("get level {0} wave fail", levelId);
    return false;
  }
  // The rows and the rival's units must both be in place before RandomLevelWave, which draws from
  // the units and looks each one's wave up in these rows. Only pointers are copied; the rows stay
  // with the level config.
  m_curLevelAllWaveConfigs = *rows;
  if (const WuGuanZhengBaParam* param = GetWuGuanZhengBaParam()) m_enemyBattleUnitList = param->BattleUnitList;
  RandomLevelWave();
  m_monsterMgr->InitByDiyLevelWave(levelId, &m_curRandomWaveConfigs);
  return true;
}

// The wave arrangement.

void BattleWuGuanLevelLogic::RandomLevelWave() {
  m_curRandomWaveConfigs.clear();
  std::vector<int32_t> unitIds;
  if (!GetWuGuanZhengBaParam()) return;
  std::vector<WuGuanBattleUnitData> remaining;
  for (const WuGuanBattleUnitEntry& entry : m_enemyBattleUnitList) remaining.push_back({entry.ID, entry.SlotType, 0});
  auto& cfg = WuGuanZhengBaCfgMgr::Instance();
  BattleContext& context = Context();
  const auto putBack = [](const WuGuanBattleUnitData&) { return true; };
  // Fixed before the loop because AddList shrinks the remaining units. Three units give three
  // turns, whatever is drawn in each.
  const int32_t turns = static_cast<int32_t>(m_enemyBattleUnitList.size());
  for (int32_t w = 0; w < turns; ++w) {
    std::vector<WuGuanBattleUnitData> fallback;
    for (WuGuanBattleUnitData& unit : remaining) {
      // The weight depends on the unit's slot type and on the turn, so it is set anew each turn,
      // counting from 0. Units with weight 0 are gathered as a reserve for this turn only.
      unit.WaveWeight = cfg.GetDefenceSlotWaveWeight(unit.SlotType, w);
      if (unit.WaveWeight == 0) fallback.push_back(unit);
    }
    auto drawn = LevelBootyHelper::RandomItem(
        context, remaining, 1, [](const WuGuanBattleUnitData& unit) { return unit.WaveWeight; }, putBack);
    // The reserve is used only when the weighted draw gave nothing, so a unit with a weight for
    // this turn goes before those with none.
    if (drawn.empty())
      drawn = LevelBootyHelper::RandomItem(
          context, fallback, 1, [](const WuGuanBattleUnitData&) { return kFallbackWeight; }, putBack);
    if (!drawn.empty()) AddList(drawn.front(), remaining, unitIds);
  }
  // Runs after all draws, since a fence is placed relative to the final position of a boss wave.
  // The event goes last so that it carries the finished order, fences included.
  AddRailWaveInWaveList(unitIds);
  SendVisualEvent(LEVEL_WUGUANZHENGBA_SET_RANDOM_WAVE, unitIds, true);
}

// Moves a drawn unit from the remaining ones into the arrangement. A unit whose wave pool has no
// row in this level adds nothing and stays among the remaining units, so a later turn may draw it
// again. The wave and the unit id are appended together, which keeps both lists parallel.
void BattleWuGuanLevelLogic::AddList(const WuGuanBattleUnitData& unit, std::vector<WuGuanBattleUnitData>& remaining,
                                     std::vector<int32_t>& unitIds) {
  const uint32_t pool = WuGuanZhengBaCfgMgr::Instance().GetUnitWaveID(static_cast<uint32_t>(unit.ID));
  auto row = std::find_if(m_curLevelAllWaveConfigs.begin(), m_curLevelAllWaveConfigs.end(),
                          [&](const LevelWaveConfig* cfg) { return cfg->WavePoolID == pool; });
  if (row == m_curLevelAllWaveConfigs.end()) return;
  m_curRandomWaveConfigs.push_back(*row);
  auto it = std::find_if(remaining.begin(), remaining.end(), [&](const auto& u) { return u.ID == unit.ID; });
  if (it != remaining.end()) remaining.erase(it);
  unitIds.push_back(unit.ID);
}

// Only the first monster of the wave's pool is looked at, so a boss listed further down does not
// make a boss wave. A missing pool, an empty monster list or an unknown monster counts as no boss.
bool BattleWuGuanLevelLogic::IsBossWave(const LevelWaveConfig& row) {
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  const WavePoolConfig* pool = cfg.GetWavePoolConfig(row.WavePoolID);
  const auto* monsters = pool ? cfg.GetWaveMonsterList(pool->MonsterPoolID) : nullptr;
  if (!monsters || monsters->empty()) return false;
  const MonsterCfg* monster = MonsterCfgMgr::Instance().GetMonsterCfg(monsters->front()->MonsterID);
  return monster && monster->IsBoss == 1;
}

// Puts the level's fence row before each boss wave and a 0 at the same place in the unit ids. With
// waves A, Boss, B and units 7, 8, 9 the result is A, fence, Boss, B and 7, 0, 8, 9. A level
// without the fence row keeps its list unchanged.
void BattleWuGuanLevelLogic::AddRailWaveInWaveList(std::vector<int32_t>& unitIds) {
  const uint32_t rail =
      static_cast<uint32_t>(WuGuanZhengBaCfgMgr::Instance().GetIntParam(WuGuanFuncID::WuGuanLevelRailWaveID));
  auto fence = std::find_if(m_curLevelAllWaveConfigs.begin(), m_curLevelAllWaveConfigs.end(),
                            [&](const LevelWaveConfig* cfg) { return cfg->WavePoolID == rail; });
  if (fence == m_curLevelAllWaveConfigs.end()) return;
  for (size_t i = 0; i < m_curRandomWaveConfigs.size(); ++i) {
    if (!IsBossWave(*m_curRandomWaveConfigs[i])) continue;
    m_curRandomWaveConfigs.insert(m_curRandomWaveConfigs.begin() + static_cast<std::ptrdiff_t>(i), *fence);
    unitIds.insert(unitIds.begin() + static_cast<std::ptrdiff_t>(std::min(i, unitIds.size())), 0);
    // The insertion moved the boss one place to the right. Without this step the loop would meet
    // the same boss again and insert fences without end.
    ++i;
  }
}

// The skill choice.

void BattleWuGuanLevelLogic::OnGameStart() {
  // Kept for StartPlaySpecialLevel, which needs the role id to teach the skills. OnStart has
  // already refused a start without players, so index 0 exists.
  m_curPlayer = m_startParam.GetPlayerParam(0);
  StartCamera();
  // Players are placed at their birth positions, but the skill offers from their initial-skill
  // attribute are turned off.
  CreatePlayers(true, false);
  StartHandleRandomSkill();
  FTimerMgr& timers = *Context().timerMgr;
  timers.DestroyTimer(m_randomSkillTimer);
  m_showWaitUIStartTime = Context().time;
  const int32_t wait = WuGuanZhengBaCfgMgr::Instance().GetIntParam(WuGuanFuncID::BeginBattleRandomSkillTime);
  // If the player does not start earlier, the wait running out starts the fight with whatever is
  // on offer. The callback destroys this timer first, so the loop timer fires only once.
  timers.CreateLoopTimer(m_randomSkillTimer, "waitRandomSkill", FP(wait),
                         FTimerAction(this, [this] { StartPlaySpecialLevel(false); }));
}

std::optional<FP> BattleWuGuanLevelLogic::SkillChoiceTimeLeft() const {
  if (FTimer::IsNull(m_randomSkillTimer)) return std::nullopt;
  const int32_t wait = WuGuanZhengBaCfgMgr::Instance().GetIntParam(WuGuanFuncID::BeginBattleRandomSkillTime);
  // With a wait of 30, a choice opened at 5 and a current time of 12, 23 seconds are left.
  return FP(wait) - (Context().time - m_showWaitUIStartTime);
}

// Starts from a fresh copy of the configured rows, so nothing from an earlier offer remains. Each
// drawn row leaves the free list and enters the dictionary by skill id, which lets a re-roll
// return the complete row later.
void BattleWuGuanLevelLogic::StartHandleRandomSkill() {
  m_curRandomSkillCfgDict.clear();
  m_cacheSkillParam->SkillList.clear();
  m_allRandomSkillCfgList = WuGuanZhengBaCfgMgr::Instance().GetWuGuanRandomSkillConfigs();
  const auto drawn = LevelBootyHelper::RandomItem(
      Context(), m_allRandomSkillCfgList, m_maxBattleSkillNum,
      [](const WuGuanRandomSkillConfig& row) { return row.SkillWeight; },
      [](const WuGuanRandomSkillConfig&) { return false; });
  for (const WuGuanRandomSkillConfig& row : drawn) {
    m_cacheSkillParam->SkillList.push_back({row.SkillID, static_cast<int32_t>(row.SkillLv)});
    TakeOffered(row);
  }
  SendRoll();
}

void BattleWuGuanLevelLogic::TakeOffered(const WuGuanRandomSkillConfig& row) {
  auto it = std::find_if(m_allRandomSkillCfgList.begin(), m_allRandomSkillCfgList.end(),
                         [&](const auto& candidate) { return candidate.SkillID == row.SkillID; });
  if (it != m_allRandomSkillCfgList.end()) m_allRandomSkillCfgList.erase(it);
  m_curRandomSkillCfgDict[row.SkillID] = row;
}

void BattleWuGuanLevelLogic::ClientReRandomSkill(ActorEntity& actor, uint32_t skillIndex) {
  // The index comes from a client command, so it is checked against the offer here; ReRollSkill
  // indexes without a check of its own.
  if (skillIndex < m_cacheSkillParam->SkillList.size()) ReRollSkill(skillIndex);
}

// The draw comes before the replaced skill goes back, so a re-roll never yields it nor another offered skill.
void BattleWuGuanLevelLogic::ReRollSkill(uint32_t skillIndex) {
  auto& offer = m_cacheSkillParam->SkillList;
  const auto drawn = LevelBootyHelper::RandomItem(
      Context(), m_allRandomSkillCfgList, 1, [](const WuGuanRandomSkillConfig& row) { return row.SkillWeight; },
      [](const WuGuanRandomSkillConfig&) { return true; });
  // With no free row to draw, the offer stays as it is and no roll event is sent.
  if (drawn.empty()) return;
  const WuGuanRandomSkillConfig row = drawn.front();
  LevelBoxSkillData& entry = offer[skillIndex];
  if (auto old = m_curRandomSkillCfgDict.find(entry.SkillID); old != m_curRandomSkillCfgDict.end()) {
    // The old row is copied back before its dictionary entry is erased. With A, B, C on offer and
    // D, E free, re-rolling index 1 into D leaves A, D, C on offer and E, B free.
    m_allRandomSkillCfgList.push_back(old->second);
    m_curRandomSkillCfgDict.erase(old);
  }
  TakeOffered(row);
  entry.SkillID = row.SkillID;
  entry.SkillLv = static_cast<int32_t>(row.SkillLv);
  SendRoll();
}

// Reached from the wait timer or by a direct call. Destroying the timer first keeps a direct call
// from being followed by a second start when the wait runs out.
void BattleWuGuanLevelLogic::StartPlaySpecialLevel(bool isReset) {
  Context().timerMgr->DestroyTimer(m_randomSkillTimer);
  // From here on this holds the length of the choice, not a moment: opened at 5 and closed at 12
  // gives 7, by which OnUpdate moves the end.
  m_showWaitUIStopTime = Context().time - m_showWaitUIStartTime;
  std::vector<EndlessSkillData> skills;
  for (const LevelBoxSkillData& entry : m_cacheSkillParam->SkillList)
    skills.push_back({static_cast<uint32_t>(entry.SkillID), entry.SkillLv});
  if (m_curPlayer) SyncPlayerSkillsImpl(m_curPlayer->roleId, skills);
  m_monsterMgr->StartSpawn(1);
}

// The fight.

void BattleWuGuanLevelLogic::OnUpdate() {
  if (Context().IsBattleFinish) return;
  // Time is tested before the players' deaths, so if both happen in one frame the battle ends by
  // time.
  if (Context().time >= m_battleEndTime + m_showWaitUIStopTime) {
    OwnBattle().BattleFinsh(BattleEndReason::Reason_TimeOver);
    return;
  }
  if (!AnyPlayerAlive()) {
    OwnBattle().BattleFinsh(BattleEndReason::Reason_Player_Dead);
    return;
  }
  if (m_mapCtrl) m_mapCtrl->Update();
  m_monsterMgr->OnUpdate();
  if (m_collectItemMgr) m_collectItemMgr->OnUpdate();
}

// A player's death is only logged here, as OnUpdate ends the battle once nobody is alive. The
// managers hear of a boss's death before the fence monsters are freed.
void BattleWuGuanLevelLogic::OnActorDie(ActorEntity& actor) {
  if (ActorEntityHelper::IsPlayerActor(&actor)) {
    BLogger::Info("player is died, Frame[{0}]", OwnBattle().CurrFrameId());
    return;
  }
  if (m_collectItemMgr) m_collectItemMgr->OnActorDie(actor);
  m_monsterMgr->OnActorDie(actor);
  auto* monster = dynamic_cast<MonsterEntity*>(&actor);
  if (monster && monster->Cfg().IsBoss == 1)
    m_monsterMgr->FreeMonstersByMonsterType(static_cast<uint32_t>(MonsterType::MonsterFenceType));
}

void BattleWuGuanLevelLogic::OnDestroy() {
  if (m_mapCtrl) m_mapCtrl->Destroy();
  if (m_monsterMgr) m_monsterMgr->DestroyAll();
  if (m_collectItemMgr) {
    m_collectItemMgr->StopTimer();
    m_collectItemMgr->DestroyAll();
  }
  m_battleLogicData.Reset();
  if (Context().timerMgr) {
    // The timer callbacks capture this object, so no timer may outlive the level. The last two are
    // set by the inherited OnAfterBattleEnd.
    Context().timerMgr->DestroyTimer(m_randomSkillTimer);
    Context().timerMgr->DestroyTimer(m_battleEndDelayTime);
    Context().timerMgr->DestroyTimer(m_ColletPickEndDelayTime);
  }
  UnsubscribeActorEvents();
}

// Fence waves count as waves. With four arranged entries this turns true at 4, and with an empty
// arrangement it is true already at 0.
bool BattleWuGuanLevelLogic::IsMaxPlayWave(int32_t waveCnt) {
  return waveCnt >= static_cast<int32_t>(m_curRandomWaveConfigs.size());
}

FP BattleWuGuanLevelLogic::GetCurBattleLimitTime() const {
  const FP limit = m_levelBaseConfig ? FP(m_levelBaseConfig->TimeLimit) : FP::Zero;
  return limit + m_showWaitUIStopTime - Context().time;
}

}  // namespace BattleCore
