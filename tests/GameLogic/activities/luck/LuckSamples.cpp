/*
 * Puts the data managers of five wheel events into a fixed state, over which window tests can open
 * their windows. Each fill function first sets the server clock and opens all five activities
 * through one shared helper, then hands its manager the development server's configuration, and
 * after that a role's progress. The times in that progress are offsets from the same fixed moment.
 * The managers are singletons, so the state outlives the call and a test has to clear it, as the
 * lucky wheel's window test does by logging the role out.
 */
#include "LuckSamples.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "devserver/activities/LuckSamples.h"

namespace LumoGame::testing {

namespace {

// A fixed moment in seconds. Since the periods and free-turn times below are counted from it, the
// samples do not depend on the day the tests run.
constexpr uint32_t kLuckNow = 1'800'000'000;
constexpr uint32_t kDay = 86400;

void OpenLuckActivities() {
  TimeUtil::SetServerTime(kLuckNow, 0);
  net::CSNotifyActivityOpenConfig list;
  // Each type gets an id of its own by addition, so type 21 becomes activity 79021. All run from
  // two days before the fixed moment to five days and three hours after it.
  for (int32_t type : {4, 21, 40, 48, 52}) {
    list.ActivityList.push_back({.ActivityID = 79000 + type,
                                 .ActivityType = type,
                                 .OpenTime = kLuckNow - 2 * kDay,
                                 .EndTime = kLuckNow + 5 * kDay + 3 * 3600});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

net::CSBootyAwardList Diamonds(int32_t count) { return {.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = count}}}; }

}  // namespace

void FillVaultSamples() {
  OpenLuckActivities();
  auto& vault = XianJunBaoKuDataMgr::Instance();
  vault.UpdateActCfg(devserver::VaultConfig());
  vault.UpdateActData({.TotalTurnCnt = 40,
                       .XianYunValue = 60,
                       .AwardCumuBootyList = {10},
                       .LastFreeTime = kLuckNow - 700,
                       .NextWeekTime = kLuckNow + 3 * kDay});
  net::CSNotifyGlobalXianJunActData ring{.Idx = 5};
  const char* names[] = {"Lin Feng", "Mei Ling", "Bai Yun", "Zhou Yu", "Hua Mulan"};
  for (const char* name : names) {
    // The five winners share the prizes of the configuration's second entry, so the sample
    // configuration must keep at least two entries.
    ring.GlobalDataList.push_back({.Name = name, .AwardList = devserver::VaultConfig().XianJunActCfgList[1].BootyList});
  }
  vault.UpdateRecord(ring);
}

void FillMoneyTreeSamples() {
  OpenLuckActivities();
  UICommonCfg::Init();  // the rich-text icon prefix, which the session sets up in the game
  auto& tree = ZhaoCaiActDataMgr::Instance();
  tree.HandZhaoCaiActCfg(devserver::TreeConfig());
  // The 120 charged is twice the 60 required, so playing is open. The finished tiers are left
  // unnamed and take their default, which leaves the role at the first tier.
  tree.HandleZhaoCaiData({.EndTime = kLuckNow + 5 * kDay,
                          .MoneyType = 3,
                          .MoneyCnt = 100,
                          .MinReturnMultiple = 1.2f,
                          .MaxReturnMultiple = 5.0f,
                          .CumuMoneyNum = 120,
                          .RequiredChargeMoney = 60});
  tree.HandleZhaoCaiActRecord(
      {.RecordList = {{.RoleName = "Lin Feng", .MoneyType = 3, .MoneyCnt = 100, .ReturnMultiple = 3.0f},
                      {.RoleName = "Mei Ling", .MoneyType = 3, .MoneyCnt = 200, .ReturnMultiple = 1.5f}}});
}

void FillDiamondReturnSamples() {
  OpenLuckActivities();
  auto& returns = XianYuHuiKuiDataMgr::Instance();
  returns.UpdateCfg(devserver::ReturnConfig());
  returns.UpdateData({.ChargeRMB = 300,
                      .ChargeDiamond = 700,
                      .AwardFeedbackTicketTimes = 1,
                      .ConsumeDiamond = 1200,
                      .ReturnDiamond = 180});
}

void FillLuckWheelSamples() {
  OpenLuckActivities();
  auto& wheels = LuckWheelDataMgr::Instance();
  const devserver::WheelSamples& cfg = devserver::WheelConfig();
  wheels.HandTurnTableParamCfg(cfg.params);
  wheels.HandTurnTableCellList(cfg.cells);
  wheels.HandTurnTableBoxList(cfg.boxes);
  wheels.HandChargeTurnTableCfg(cfg.chargeTiers);
  // A last free time of 0 leaves wheel 1 with its free turn, while wheel 2 took its own a minute
  // before the fixed moment.
  wheels.HandTurnTableData({.Total = 1,
                            .TurnTableList = {{.TurnTableType = 1, .TotalTurnCnt = 25, .LastFreeTime = 0},
                                              {.TurnTableType = 2, .TotalTurnCnt = 3, .LastFreeTime = kLuckNow - 60},
                                              {.TurnTableType = 3, .TotalTurnCnt = 1}}});
  wheels.HandTurnTableBoxAwardData({.Total = 1, .TurnTableAwardList = {{.TurnTableType = 1, .AwardBoxList = {10}}}});
  wheels.HandTurnTableBuyDiamond({.ActBuyDiamond = 320});
}

void FillTreasureHuntSamples() {
  OpenLuckActivities();
  auto& hunt = MysticalTreasureDataMgr::Instance();
  hunt.UpdateTreasureConfig(devserver::HuntConfig());
  // Two booty entries stand for the two cells already found.
  hunt.UpdateTreasureData({.TreasureScore = 150, .TreasureCompass = devserver::kHuntCompass, .BootyList = {{3}, {7}}});
  hunt.UpdateBootyAward(Diamonds(80));
}

}  // namespace LumoGame::testing
