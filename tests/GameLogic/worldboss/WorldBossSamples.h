#pragma once

// Sample data of the world-boss windows: the activity open, a chain of one boss and the role's counters.

#include <ctime>

#include "GameLogic/activity/ActivityDataMgr.h"
#include "GameLogic/battle/level/WorldBossState.h"
#include "GameLogic/core/TimeUtil.h"
#include "GameLogic/worldboss/WorldBossDataMgr.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Task.h"
#include "GameProto/net/WorldBoss.h"

namespace LumoGame::testing {

// The world boss open for the next hours with its sample boss at 3 of 5 bars, and the role's fights.
inline void FillWorldBoss(int32_t left, int32_t fought, int32_t bought) {
  const auto now = static_cast<uint32_t>(std::time(nullptr));
  TimeUtil::SetServerTime(now, 0);
  ActivityDataMgr::Instance().OnActivityOpenConfig(net::CSNotifyActivityOpenConfig{
      .ActivityList = {{.ActivityID = 7812, .ActivityType = 12, .OpenTime = now - 3600, .EndTime = now + 7200}}});
  WorldBossDataMgr::Instance().HandBossTime(
      {.OpenTime = static_cast<int32_t>(now - 3600), .EndTime = static_cast<int32_t>(now + 7200)});
  WorldBossState::Instance().HandWorldBossData({.Status = 2,
                                                .CurrStage = 1,
                                                .BossList = {{.LevelID = 3001,
                                                              .MonsterID = 105,
                                                              .BossHpMaxRecordCnt = 3,
                                                              .BossHp = 200,
                                                              .BossMaxHpMaxRecordCnt = 5,
                                                              .BossMaxHp = 400}}},
                                               0);
  WorldBossState::Instance().HandPlayerData(
      {.MaxDamageCount = 3, .TotalDamage = 5, .BuyBattleNum = bought, .BattleCount = fought, .LeftBattleCnt = left});
}

inline void AddBossNews(const char* text) {
  net::CSBroadcastNotifyRes news;
  news.Type = 4;
  news.Msg = text;
  WorldBossDataMgr::Instance().HandBossEvent(news);
}

}  // namespace LumoGame::testing
