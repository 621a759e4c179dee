#pragma once

// Sample data of the endless windows, shared by the all-windows table and the endless tests.

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/XiangYangTopTreeData.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/Rank.h"

namespace LumoGame::testing {

// Today's counts: `used` of `allowed` battles fought, `bought` of them bought, and the best waves.
inline void FillEndlessCounts(int32_t used, int32_t allowed, int32_t bought, int32_t dailyBest, int32_t historyBest) {
  EndlessDataMgr::Instance().UpdateData({.DailyBuyChallengeNum = bought,
                                         .DailyChallengeNum = used,
                                         .DailyCanChallengeNum = allowed,
                                         .DailyBestWave = dailyBest,
                                         .HistoryBestWave = historyBest});
}

// A board answer of `rows` players, the n-th at wave 20 - n.
inline net::CSGetPlayerRankRes EndlessBoard(int32_t rows) {
  static const char* const kNames[] = {"Swift Crane", "Iron Lotus", "Jade Fox", "Red Pine", "Cold Moon"};
  net::CSGetPlayerRankRes res;
  res.RankTypeID = 106;
  for (int32_t i = 0; i < rows; ++i) {
    net::CSPlayerRankData row;
    row.BaseData.RoleID = 700 + static_cast<uint64_t>(i);
    row.BaseData.RoleName = kNames[i % 5];
    row.BaseData.BodyType = static_cast<uint8_t>(1 + i % 2);
    row.SpecParam = {20 - i};
    res.RankList.push_back(row);
  }
  return res;
}

// The result of an endless battle of the role that reached `wave` after `fought` waves.
inline net::CSFinLevelRes EndlessResult(uint64_t roleId, int32_t wave, int32_t fought, bool record) {
  net::CSFinLevelRes res;
  res.LevelID = 2001;
  res.IsWin = 0;
  res.BootyList.AwardItem.push_back(
      {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = 120});
  res.BootyList.AwardItem.push_back(
      {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP), .AwardItemCnt = 0});
  net::CSFinLevelStatDataEntry own;
  own.RoleID = roleId;
  own.RoleName = "Swift Crane";
  own.KillMonsterNum = 42;
  res.PlayerStatDataList.push_back(own);
  res.WuJingResult = {.Wave = wave, .IsWaveRecord = static_cast<uint8_t>(record ? 1 : 0), .CurBattleWaveCnt = fought};
  return res;
}

// A start roll of the sample library: two attack skills, the thunder blade (a super weapon) and two defence
// buffs.
inline BattleCore::BattleRollSkillEventParam StartSkillRoll() {
  BattleCore::BattleRollSkillEventParam roll;
  roll.RollSkillEventGID = 1;
  roll.SkillList = {{.SkillID = 10, .SkillLv = 2},
                    {.SkillID = 11, .SkillLv = 1},
                    {.SkillID = 17, .SkillLv = 1},
                    {.SkillID = 13, .SkillLv = 1},
                    {.SkillID = 14, .SkillLv = 1}};
  return roll;
}

}  // namespace LumoGame::testing
