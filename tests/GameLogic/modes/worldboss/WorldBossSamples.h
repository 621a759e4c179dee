#pragma once

// Sample data of the world-boss windows: the activity open, a chain of one boss and the role's counters.

#include <ctime>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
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

// The sample chain at a later stage: the bosses before it are down.
inline void SetBossStage(int32_t stage) {
  net::CSNotifyWorldBossData push{.Status = 2, .CurrStage = stage};
  for (int32_t i = 1; i <= stage; ++i) {
    push.BossList.push_back({.LevelID = 3000 + static_cast<uint32_t>(i),
                             .MonsterID = 105,
                             .BossHpMaxRecordCnt = 3,
                             .BossHp = 200,
                             .BossMaxHpMaxRecordCnt = 5,
                             .BossMaxHp = 400});
  }
  WorldBossState::Instance().HandWorldBossData(push, 0);
}

// A finished world-boss fight of one player: this fight's damage and the total, as record units and the rest.
inline net::CSFinLevelRes WorldBossResult(uint8_t win, int32_t count, int32_t rest, int32_t totalCount,
                                          int32_t totalRest) {
  net::CSFinLevelRes res;
  res.LevelID = 3001;
  res.IsWin = win;
  res.PlayerStatDataList.push_back({.RoleID = 90001, .RoleName = "Swift Crane"});
  res.BootyList.AwardItem.push_back(
      {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = 300});
  res.BootyList.AwardItem.push_back(
      {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP), .AwardItemCnt = 50});
  res.WorldBossResult = {.MaxWorldBossDamageCnt = totalCount,
                         .WorldBossTotalDamage = totalRest,
                         .MaxDamageCount = count,
                         .TotalDamage = rest};
  return res;
}

inline void AddBossNews(const char* text) {
  net::CSBroadcastNotifyRes news;
  news.Type = 4;
  news.Msg = text;
  WorldBossDataMgr::Instance().HandBossEvent(news);
}

}  // namespace LumoGame::testing
