/*
 * Brings the clock, the activity list, the current player's bag and the three-day manager into one
 * known state. The filler opens the activities, creates the player, applies the bag and then
 * pushes the configuration followed by the role's state. The mid-event state is returned as a
 * plain message, so a test can change it before pushing it itself. Clearing logs out both managers
 * and drops the player, but leaves the clock as set.
 */
#include "ThreeDaySamples.h"

#include <map>
#include <utility>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "devserver/frame/GameService.h"

namespace LumoGame::testing {

namespace {

constexpr uint32_t kThreeDayNow = 1'800'000'000;

}  // namespace

void OpenThreeDayActivities(uint32_t secondsLeft) {
  TimeUtil::SetServerTime(kThreeDayNow, 0);
  net::CSNotifyActivityOpenConfig list;
  for (int32_t type : {ThreeDayDataMgr::kActivityType, ThreeDayDataMgr::kChargeActivityType}) {
    // The opening lies exactly one day before the fixed clock, which the quick completion tests
    // rely on.
    list.ActivityList.push_back({.ActivityID = 8100 + type,
                                 .ActivityType = type,
                                 .OpenTime = kThreeDayNow - 86400,
                                 .EndTime = kThreeDayNow + secondsLeft});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

net::CSNotifyThreeDayActData ThreeDayMidEventData() {
  net::CSNotifyThreeDayActData data = devserver::ThreeDayStartData();
  data.ChargeDiamond = 300;
  data.GridList = {5};
  const std::map<int32_t, int32_t> progress{{1, 1}, {2, 3}, {3, 2}, {4, 2}, {5, 30}, {6, 4}, {7, 20}};
  for (auto& task : data.TaskList) {
    // The lookup throws for an id missing from the map, so a task added to the sample data needs
    // its progress listed above.
    task.Progress = progress.at(task.TaskID);
    task.IsGetAward = task.TaskID == 4 ? 1 : 0;
  }
  data.ExchangeList = {{.DangWei = 2, .ExchangeCnt = 10}};
  return data;
}

void FillThreeDaySamples(uint32_t shards, uint32_t coins) {
  OpenThreeDayActivities(2 * 86400);
  CreateCurPlayerData();
  net::CSBagData bag{.IsAll = 1};
  uint32_t gid = 1;
  for (auto [id, count] : {std::pair{kThreeDayShard, shards}, {kThreeDayCoin, coins}}) {
    // A count of 0 adds no item at all, so the role does not hold it. The running gid keeps the
    // stacks distinct.
    if (count > 0) bag.ItemData.push_back(lumo::test::Goods(gid++, id, count));
  }
  net::CSRoleData data;
  data.BagData = bag;
  ApplyRoleData(data, false);
  ThreeDayDataMgr::Instance().UpdateThreeDayConfig(devserver::ThreeDaySampleConfig());
  ThreeDayDataMgr::Instance().UpdateThreeDayData(ThreeDayMidEventData());
}

void ClearThreeDaySamples() {
  ThreeDayDataMgr::Instance().OnRoleLogout();
  ActivityDataMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
}

}  // namespace LumoGame::testing
