/*
 * Puts the two wheel lotteries' data managers into a known state without a server connection. Both
 * fill functions first set the server clock and announce the two activities as open. They then
 * hand each manager the development server's sample configuration, followed by role progress
 * written here. The managers are shared instances, so what is filled stays until the clearing
 * function logs the role out of both.
 */
#include "WheelLotterySamples.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityTimeLuck.h"
#include "devserver/frame/GameService.h"

namespace LumoGame::testing {

namespace {

// The server clock and the activity windows are set from this one value, as are the
// choose-your-pool times, so elapsed times come out the same on each run.
constexpr uint32_t kWheelNow = 1'800'000'000;

void OpenWheelActivities() {
  TimeUtil::SetServerTime(kWheelNow, 0);
  net::CSNotifyActivityOpenConfig list;
  // Both activities opened two days before the fixed clock and end 5 days and 3 hours after it.
  // Each ID is 8400 plus the type, which keeps the two apart.
  for (int32_t type : {TimeLuckDataMgr::kActivityType, YongPanDataMgr::kActivityType}) {
    list.ActivityList.push_back({.ActivityID = 8400 + type,
                                 .ActivityType = type,
                                 .OpenTime = kWheelNow - 2 * 86400,
                                 .EndTime = kWheelNow + 5 * 86400 + 3 * 3600});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

// Each grid takes the next candidate of its pool.
net::CSNotifyTimeLuckActData TimeLuckState(bool firstOpen, bool freeDrawUsed) {
  const auto& cfg = devserver::TimeLuckSampleConfig();
  // The last free draw lies either exactly one interval back, so the wait has just run out, or at
  // the current second, so the whole wait is still ahead.
  net::CSNotifyTimeLuckActData data{.IsTotal = 1,
                                    .AllLotteryCnt = 12,
                                    .LuckValue = 120,
                                    .LastFreeTime = freeDrawUsed ? kWheelNow : kWheelNow - cfg.FreeTimeInerval,
                                    .IsClick = static_cast<uint8_t>(firstOpen ? 0 : 1)};
  // Counts the candidates handed out per pool, starting at 0 for a pool not seen yet. Grids that
  // share a pool get different candidates until the pool runs out, then the modulo starts over at
  // its first. A matching pool needs at least one candidate, since its size is the divisor.
  std::map<uint32_t, size_t> next;
  for (const auto& grid : cfg.BaseCfgList) {
    for (const auto& pool : cfg.AwardPoolCfgList) {
      if (pool.AwardPoolID != grid.AwardPoolID) continue;
      const auto& candidate = pool.BootyAwardCfgList[next[pool.AwardPoolID]++ % pool.BootyAwardCfgList.size()];
      data.BaseDataList.push_back(
          {.GridID = grid.GridID, .BootyID = candidate.BootyID, .BootyAwardList = candidate.BootyAwardList});
    }
  }
  data.ProgressAwardDataList = {{.LotteryCnt = 10, .CompleteTime = kWheelNow - 60, .HaveReceive = 0}};
  return data;
}

}  // namespace

void FillTimeLuckSamples(bool firstOpen, bool freeDrawUsed) {
  OpenWheelActivities();
  auto& data = TimeLuckDataMgr::Instance();
  data.UpdateTimeLuckActCfg(devserver::TimeLuckSampleConfig());
  data.UpdateTimeLuckActData(TimeLuckState(firstOpen, freeDrawUsed));
  data.UpdateTimeLuckActGlobalData({.GlobalDataList = {{.Name = "Old Zhao", .AwardList = {{{3, 0, 888}}}},
                                                       {.Name = "Mei Lan", .AwardList = {{{1, 84004, 1}}}}}});
}

void FillYongPanSamples() {
  OpenWheelActivities();
  // A role that already exists keeps its name; one is created only when there is none.
  if (CurPlayerData() == nullptr) CreateCurPlayerData().roleName = "Lin Feng";
  auto& data = YongPanDataMgr::Instance();
  data.UpdateYongPanCfgs(devserver::PeakSampleConfig());
  data.UpdateYongPangRoundsCfg(devserver::PeakRoundsSampleConfig());
  data.UpdateYongPanDatas(
      {.FreeResetTime = 5 * 3600, .FloorCnt = 3, .RecordList = {2, 7, 27}, .Rounds = 2, .RoundAwardList = {1}});
}

// Covers the two managers only: the server clock, the activity list and the current player stay as
// they were set.
void ClearWheelLotterySamples() {
  TimeLuckDataMgr::Instance().OnRoleLogout();
  YongPanDataMgr::Instance().OnRoleLogout();
}

}  // namespace LumoGame::testing
