/*
 * Puts the carnival and theme shop managers into a known role state by handing them protocol
 * messages directly, so no connection is needed. Both fillers first fix the server clock and open
 * the activities, then hand over the configuration and last the role's progress. The state lives
 * in singletons shared by the whole test process, so a test that fills them has to clear them
 * again. Clearing goes through the two managers' own logout calls.
 */
#include "LotterySamples.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "devserver/frame/GameService.h"

namespace LumoGame::testing {

namespace {

constexpr uint32_t kLotteryNow = 1'800'000'000;

void OpenLotteryActivities() {
  TimeUtil::SetServerTime(kLotteryNow, 0);
  net::CSNotifyActivityOpenConfig list;
  for (int32_t type : {73, 93}) {
    // The id follows from the type, giving 8773 and 8793. The activity opened two days before the
    // fixed clock and ends five days and three hours after it.
    list.ActivityList.push_back({.ActivityID = 8700 + type,
                                 .ActivityType = type,
                                 .OpenTime = kLotteryNow - 2 * 86400,
                                 .EndTime = kLotteryNow + 5 * 86400 + 3 * 3600});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

}  // namespace

void FillCarnivalSamples() {
  OpenLotteryActivities();
  auto& data = TribalCarnivalDataMgr::Instance();
  data.UpdateTribalCarnivalCfg(devserver::CarnivalSampleConfig());
  net::CSNotifyTribalCarnivalData state{.bIsAll = 1, .bGfitRed = 1};
  const uint8_t days[] = {2, 0, 1};
  for (int32_t day = 1; day <= 3; ++day) {
    // Days count from 1 and the array from 0, so day 1 gets status 2, day 2 gets 0 and day 3 gets
    // 1.
    state.LoginData.LoginSignList.push_back({.LoginDay = day, .Status = days[day - 1]});
  }
  state.GiftData.GiftList = {{.GiftID = 3, .BuyCnt = 1, .BootyBoxList = {{.BootyBoxID = 12}}}};
  // Twelve draws pass both milestones, but only 5 is received, which leaves 10 reached and open.
  // The tasks cover three cases: full and not received, full and received, and unfinished at 12 of
  // 20.
  state.LotteryData = {.LotteryTicket = 3,
                       .AllLotteryCnt = 12,
                       .MilestoneList = {{.Milestone = 5, .HaveReceive = 1}, {.Milestone = 10, .HaveReceive = 0}},
                       .TaskList = {{.TaskID = 1, .Progress = 1, .CompleteTime = 1, .MaxProgress = 1},
                                    {.TaskID = 2, .Progress = 5, .CompleteTime = 1, .HaveReceive = 1, .MaxProgress = 5},
                                    {.TaskID = 3, .Progress = 12, .MaxProgress = 20}}};
  state.ExchangeBootyData = {.ExchangeScore = 120, .ExchangeBootyList = {{.BootyID = 4, .ExchangeCnt = 10}}};
  data.UpdateTribalCarnivalData(state);
}

void FillThemeShopSamples() {
  OpenLotteryActivities();
  auto& data = ThemeShopDataMgr::Instance();
  data.DisposeThemeShopCfg(devserver::ThemeSampleConfig());
  data.DisposeThemeShopParam({.CfgList = {{.ParamID = 2, .ParamValue = 10}, {.ParamID = 3, .ParamValue = 1}}});
  data.DisposeThemeShopData({.Score = 250, .ExchangeList = {{.GoodsID = 1, .Count = 4}}});
}

void ClearLotterySamples() {
  TribalCarnivalDataMgr::Instance().OnRoleLogout();
  ThemeShopDataMgr::Instance().OnRoleLogout();
}

}  // namespace LumoGame::testing
