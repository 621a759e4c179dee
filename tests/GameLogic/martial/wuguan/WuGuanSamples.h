#pragma once

// Sample data of the martial hall's windows, shared by the all-windows table and the hall's tests: a role on
// place 12 with the default line-up and one bought unit, five rivals, the top ten, last season's top three, two
// records and a battle of three waves, the middle one a fence.

#include <string>
#include <vector>

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/net/Rank.h"

namespace LumoGame::testing {

inline net::CSRoleBaseShowData WuGuanPlayer(uint64_t roleId, const char* name, uint32_t fight, int32_t weapon) {
  return {.RoleID = roleId, .RoleName = name, .Level = 30, .FightVal = fight, .BodyType = 1, .WeaponID = weapon};
}

// The ladder push of a role on `rank` with `left` battles, `buyable` purchases and `changes` line-up changes left.
inline net::CSNotifyWuGuanData WuGuanPush(int32_t rank, int32_t left, int32_t buyable, int32_t changes) {
  net::CSNotifyWuGuanData push{.WuGuanRank = rank,
                               .TodayCanChallengeCnt = left,
                               .TodayModifyBattleListCnt = changes,
                               .LastDrawHangBootyTime = TimeUtil::GetServerSeconds() - 1800,
                               .WuGuanBattleCnt = 4,
                               .TodayCanBuyChallengeCnt = buyable,
                               .WuGuanScore = 120};
  push.UnlockUnitList = {{1, 1, 1}, {2, 2, 1}, {3, 1, 1}, {9001, 1, 0}};
  push.BattleList = {{1, 1, 0, 1}, {2, 2, 0, 1}, {3, 1, 0, 1}, {4, 2, 0, 1}, {5, 1, 0, 0}, {6, 2, 0, 0}};
  return push;
}

inline void FillWuGuanSamples() {
  UICommonCfg::Init();  // the rich-text icon prefix of the slot's price, which the session sets up in the game
  WuGuanDataMgr& data = WuGuanDataMgr::Instance();
  data.OnInit();
  data.OnRoleLogout();
  data.UpdateWuGuanRobotData({.RobotMaxRoleID = 20});
  data.UpdateWuGuanData(WuGuanPush(12, 3, 1, 2));
  net::CSWuGuanGetMatchListRes rivals;
  for (int32_t rank = 7; rank <= 11; ++rank) {
    rivals.MatchList.push_back({.ShowData = WuGuanPlayer(static_cast<uint64_t>(rank), "", 12000 - 500 * rank, 0),
                                .Rank = rank,
                                .IsRobot = 1,
                                .IsSaoDang = static_cast<uint8_t>(rank == 11 ? 1 : 0)});
  }
  rivals.MatchList[1] = {.ShowData = WuGuanPlayer(90401, "Iron Lotus", 7400, 5001), .Rank = 8};
  data.UpdateWuGuanMatchPlayerData(rivals);
  net::CSWuGuanLastTopThreeRes top;
  top.LastTopList = {{.ShowData = WuGuanPlayer(1, "", 20000, 0), .IsRobot = 1, .Rank = 1},
                     {.ShowData = WuGuanPlayer(90402, "Jade Fox", 19000, 5001), .IsRobot = 0, .Rank = 2},
                     {.ShowData = WuGuanPlayer(3, "", 18000, 0), .IsRobot = 1, .Rank = 3}};
  data.UpdataWuGuanLastTopThreeData(top);
  const std::vector<int32_t> waves{1, 0, 3};
  data.SetBattleUnitCfgList(&waves);
  BattleCore::BattleRollSkillEventParam roll;
  roll.SkillList = {{10, 1}, {11, 1}, {13, 1}};
  data.SetBattleSkillList(&roll);
  data.CurrBattleWave = 1;
  net::CSWuGuanSetBattleRivalRes rival{.ullRoleID = 8, .ShowData = WuGuanPlayer(90401, "Iron Lotus", 7400, 5001)};
  data.HandelBattleMatchPlayerEvent(rival);
}

// The ladder board: robots on every place but the third, held by a player.
inline void FillWuGuanBoard() {
  net::CSGetPlayerRankRes board;
  board.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);
  for (int32_t place = 1; place <= 10; ++place) {
    const bool player = place == 3;
    board.RankList.push_back(
        {.BaseData = WuGuanPlayer(player ? 90403 : static_cast<uint64_t>(place), player ? "Red Pine" : "",
                                  20000 - 800 * static_cast<uint32_t>(place), player ? 5001 : 0),
         .SpecParam = {place}});
  }
  PlayerRankDataMgr::Instance().UpdateRankInfo(board);
}

inline std::vector<net::CSBattleRecordEntry> WuGuanRecords(uint32_t now) {
  return {{.RoleBaseData = WuGuanPlayer(9, "", 5000, 0),
           .RecordTime = now - 7300,
           .LastRank = 0,
           .Rank = 20,
           .IsVictory = 1,
           .IsActiveBattle = 1},
          {.RoleBaseData = WuGuanPlayer(90401, "Iron Lotus", 7400, 5001),
           .RecordTime = now - 400,
           .LastRank = 12,
           .Rank = 14,
           .IsVictory = 0,
           .IsActiveBattle = 0}};
}

// A won ladder battle of the role from place 12 to the rival's place 8.
inline net::CSFinLevelRes WuGuanResult(uint64_t roleId) {
  net::CSFinLevelRes res;
  res.LevelID = 4001;
  res.IsWin = 1;
  net::CSFinLevelStatDataEntry own;
  own.RoleID = roleId;
  own.KillMonsterNum = 23;
  res.PlayerStatDataList.push_back(own);
  res.BootyList.AwardItem = {{.AwardItemType = 25, .AwardItemCnt = 30}, {.AwardItemType = 2, .AwardItemCnt = 100}};
  res.WuGuanResult = {.Rank = 12, .RivalRank = 8};
  return res;
}

}  // namespace LumoGame::testing
