#pragma once

// Sample data of the ranked boss windows, shared by the all-windows table and the ranked boss tests.

#include <cstdint>
#include <vector>

#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameProto/net/XianYuan.h"

namespace LumoGame::testing {

// The sample peak: ten places, 1 to 3 on the stage.
inline constexpr uint32_t kPeak = 8801;
inline constexpr uint32_t kLake = 8802;

inline void FillXianYuanState(uint32_t rank, uint32_t left) {
  XianYuanDataMgr::Instance().UpdateXianYuanData({.XianYuanID = kPeak, .XianYuanRank = rank, .LeftBattleNum = left});
}

// Players on places 1 and 5 of the peak; the other places are their guardians'.
inline net::CSNotifyGlobalXianYuanData PeakHolders() {
  return {.XianYuanID = kPeak,
          .DataList = {{.XianYuanRank = 1, .FightVal = 52000, .RoleID = 900001, .Name = "Swift Crane", .HeadSex = 1},
                       {.XianYuanRank = 5, .FightVal = 31000, .RoleID = 900002, .Name = "Iron Lotus", .HeadSex = 2}}};
}

inline net::CSNotifyXianYuanGiftCfg SampleGifts() {
  net::CSBootyAwardList free{.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 2000}}};
  net::CSBootyAwardList paid{
      .AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 10000}, {.AwardItemType = 3, .AwardItemCnt = 30}}};
  return {.CfgList = {{.GiftID = 8801, .MoneyType = 3, .MoneyCnt = 0, .BootyAwardList = free},
                      {.GiftID = 8802, .MoneyType = 3, .MoneyCnt = 60, .BootyAwardList = paid}}};
}

// Records out of time order: a win over a player, a loss to a guardian, a place lost with nothing left, and one of a
// boss without a row.
inline net::CSGetXianYuanRecordRes SampleRecords(uint32_t now) {
  return {.RecordList = {
              {.RecordTime = now - 3600, .XianYuanID = kPeak, .XianYuanRank = 4, .Name = "Jade Fox", .Status = 1},
              {.RecordTime = now - 60, .XianYuanID = kPeak, .XianYuanRank = 6, .Name = "", .Status = 4},
              {.RecordTime = now - 7200, .XianYuanID = 0, .XianYuanRank = 0, .Name = "Red Pine", .Status = 6},
              {.RecordTime = now - 600, .XianYuanID = 9999, .XianYuanRank = 2, .Name = "Cold Moon", .Status = 1}}};
}

}  // namespace LumoGame::testing
