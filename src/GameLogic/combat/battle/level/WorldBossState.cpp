/*
 * Keeps the latest world-boss push and answers stage questions from it. The stage counts from 1
 * and selects an entry of the stored boss list; the current boss, its id and the all-killed test
 * are all derived from that one lookup. Each push updates the stored data first and only then
 * notifies the battle host and the screens.
 */
#include "GameLogic/combat/battle/level/WorldBossState.h"

#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameProto/net/WorldBoss.h"

namespace LumoGame {

namespace {
// The world-boss entry of the function list.
constexpr int32_t kFuncWorldBoss = 103;
}  // namespace

void WorldBossState::HandWorldBossData(const net::CSNotifyWorldBossData& push, uint32_t runningLevelId) {
  m_curWorldBossData = push;
  m_hasData = true;
  // The limit is applied to the stored copy: with 5 bosses, a pushed stage 6 is kept as 5.
  if (push.BossCount() < push.CurrStage) m_curWorldBossData.CurrStage = push.BossCount();
  m_worldBossDataList = push.BossList;
  // The lookup reads the stage and the list stored above, so both must be in place before it runs.
  if (const net::CSWorldBossDataEntry* current = CurWorldBossData())
    LevelCfgMgr::Instance().CurWorldBossLevelID = static_cast<int32_t>(current->LevelID);
  if (ILevelBattleHost* host = GetLevelBattleHost()) {
    // There is no early exit, so every boss entry sharing the running level gets its new HP.
    for (const auto& entry : m_worldBossDataList) {
      if (entry.LevelID == runningLevelId)
        host->UpdateWorldBossHP(entry.MonsterID, entry.BossHp, entry.BossHpMaxRecordCnt);
    }
  }
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshWorldBossData();
}

void WorldBossState::HandPlayerData(const net::CSNotifyPlayerWorldBossData& push) {
  m_curMaxDamageCount = push.MaxDamageCount;
  m_curTotalDamage = push.TotalDamage;
  m_curBuyWorldBossFightCnt = push.BuyBattleNum;
  m_curWatchADWorldBossFightCnt = push.WatchAdNum;
  m_curWorldBossFightCnt = push.BattleCount;
  m_curWorldBossLastCnt = push.LeftBattleCnt;
  // Raised after all counters are written, so a listener that reads them sees the new values.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshBuyBossFightCnt();
  if (auto* logic = GameEvent::Get<IFuncOpenLogic>())
    logic->UpdateEnterRedNote(static_cast<ResDef::FuncType>(kFuncWorldBoss));
}

void WorldBossState::ResetPlayerData() {
  m_curMaxDamageCount = 0;
  m_curTotalDamage = 0;
  m_curBuyWorldBossFightCnt = 0;
  m_curWatchADWorldBossFightCnt = 0;
  m_curWorldBossFightCnt = 0;
  m_curWorldBossLastCnt = 0;
}

int32_t WorldBossState::CurWorldBossStage() const {
  if (!m_hasData) return 0;
  const int32_t stage = m_curWorldBossData.CurrStage;
  return stage > m_curWorldBossData.BossCount() ? stage - 1 : stage;
}

const net::CSWorldBossDataEntry* WorldBossState::CurWorldBossData() const {
  const int32_t index = CurWorldBossStage() - 1;
  // Before the first push the stage is 0, which gives index -1 and null; a stage beyond the list
  // also gives null.
  if (index < 0 || index >= static_cast<int32_t>(m_worldBossDataList.size())) return nullptr;
  return &m_worldBossDataList[static_cast<size_t>(index)];
}

uint32_t WorldBossState::CurWorldBossID() const {
  const net::CSWorldBossDataEntry* entry = CurWorldBossData();
  return entry ? entry->MonsterID : 0;
}

bool WorldBossState::IsKillAllBoss() const {
  const net::CSWorldBossDataEntry* entry = CurWorldBossData();
  // Only the last entry's HP is examined, and the stage must have reached it. With an empty list
  // and stage 0 the counts match, but the missing entry makes the result false.
  return static_cast<int32_t>(m_worldBossDataList.size()) == CurWorldBossStage() && entry && entry->BossHp == 0;
}

uint32_t WorldBossState::GetNextLevelByCur(uint32_t runningLevelId) const {
  // For levels 11, 12, 13: 12 gives 13, 13 gives 0 as nothing follows, and an unlisted level
  // leaves this at 0 and gives 11.
  size_t next = 0;
  for (size_t i = 0; i < m_worldBossDataList.size(); ++i) {
    if (m_worldBossDataList[i].LevelID == runningLevelId) next = i + 1;
  }
  return next < m_worldBossDataList.size() ? m_worldBossDataList[next].LevelID : 0;
}

}  // namespace LumoGame
