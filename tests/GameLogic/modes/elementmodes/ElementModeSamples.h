/*
 * Feeds hand-built server records into the singleton managers, so that windows and data tests
 * start from known state. The data stays in those managers after a helper returns, until later
 * data replaces it or the test logs the role out. CustomBossRecords and CellarCard touch no
 * manager: the caller hands over the first, and FillCellar builds its cards with the second. Times
 * are counted from TimeUtil's server clock, so a test that sets the clock has to do so before
 * filling.
 */
#pragma once

// Sample data of the custom boss, the element team and the five-element cellar, shared by the all-windows table
// and the modes' tests.

#include <cstdint>
#include <ctime>
#include <vector>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameProto/net/CustomBoss.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/Task.h"

namespace LumoGame::testing {

// The custom boss (32) and the cellar (50) open from an hour ago for a day.
inline void OpenElementModeActivities() {
  // Read once, so both activities share one window. The subtraction below is unsigned, so the
  // clock has to read at least 3600.
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  net::CSNotifyActivityOpenConfig list;
  for (int32_t type : {32, 50})
    list.ActivityList.push_back(
        {.ActivityID = 8700 + type, .ActivityType = type, .OpenTime = now - 3600, .EndTime = now + 86400});
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

// Today's best difficulty and the thresholds claimed, and the second boss weakened for ten minutes.
inline void FillCustomBoss(uint32_t best, const std::vector<uint32_t>& claimed) {
  net::CSNotifyCustomBossPlayerData player{.BestHardPointToday = best};
  for (uint32_t hardPoint : claimed) player.AwardList.push_back({.HardPoint = hardPoint});
  CustomBossDataMgr::Instance().HandCustomBossPlayerData(player);
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // IsTotal = 1 makes this a full push: bosses left from an earlier fill are dropped, and 1 and 2
  // remain.
  CustomBossDataMgr::Instance().HandBossData(
      {.IsTotal = 1, .BossList = {{.BossID = 1}, {.BossID = 2, .IsWeak = 1, .WeakEndTime = now + 600}}});
}

inline net::CSGetCustomBossRecordRes CustomBossRecords() {
  return {.RecordList = {{.BossID = 1, .RoleName = "Swift Crane"}, {.BossID = 2, .RoleName = "Iron Lotus"}}};
}

inline net::CSWuXingDungeonEventData CellarCard(uint8_t type, const char* icon = "", const char* desc = "") {
  net::CSWuXingDungeonEventData event{.EventType = type, .Icon = icon, .Desc = desc};
  // Type 3 alone carries a reward here; the other types keep an empty award list.
  if (type == 3) event.BootyAwardList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 300});
  return event;
}

// Floor 2 of the cellar: its preview, and its state while exploring with three cards turned.
inline void FillCellar(bool exploring, int32_t items) {
  FiveElementCellarDataMgr& data = FiveElementCellarDataMgr::Instance();
  net::CSNotifyWXDungeonFloorShowData show{
      .CurrFloorID = 2,
      .BossID = 103,
      .ShowEventList = {CellarCard(1, "icon_dragon"), CellarCard(2, "icon_flame", "Damage+10%"), CellarCard(3),
                        CellarCard(4, "icon_key"), CellarCard(6, "icon_heart", "Health+200"), CellarCard(3)},
      .BossBootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 1000},
                                      {.AwardItemType = 3, .AwardItemCnt = 30}}},
      .BossDesc = "Stone guardian of floor 2"};
  // Each record goes in through two calls, here and for the floor below. Tests read both
  // GetFiveElemInfo and the stored records, so leaving out either call would fill just half of the
  // state.
  data.UpdateFiveElemInfo(&show);
  data.UpdtaFiveElemShowData(show);
  net::CSNotifyWXDungeonFloorData floor{
      .CurrFloorID = 2, .HeZuiChu = items, .IsExplore = exploring ? uint8_t{1} : uint8_t{0}};
  if (exploring) {
    // Type 0 marks a card still face down, so indexes 1, 3 and 5 are the turned ones. They need
    // not stand where the preview has them: the key is at index 3 there and at 5 here.
    floor.EventList = {CellarCard(0), CellarCard(2, "icon_flame", "Damage+10%"),
                       CellarCard(0), CellarCard(3),
                       CellarCard(0), CellarCard(4, "icon_key")};
    floor.BuffList = {8701};
  }
  data.UpdateFiveElemInfo(&floor);
  data.UpdtaFiveElemFloorData(floor);
  net::CSGetWXDungeonRecordRes news{.CurrFloorID = 2, .CurrFloorPlayerCnt = 3};
  news.RecordList.push_back({.BossName = "Stone guardian",
                             .RoleName = "Lin Feng",
                             .BootyAwardList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 1000}}}});
  data.UpdtaFiveElemBroadData(news);
  // The first gift has two of its three purchases left, the second none.
  data.UpdtaFiveElemBuyGiftData(
      {.GiftList = {{.GoodsID = 87101, .LimitCnt = 3, .BuyCnt = 1}, {.GoodsID = 87102, .LimitCnt = 1, .BuyCnt = 1}}});
}

}  // namespace LumoGame::testing
