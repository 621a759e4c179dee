/*
 * Fills the events' data managers and the current player with sample state, so that a test can
 * open a window or ask a manager without a login. The managers are single instances, so what a
 * sample puts in stays there until ClearCollectionSamples logs them out. The cave, social task and
 * gathering samples open the activities first, then hand over the configuration, then the role's
 * progress in it. The achievement, account binding and sweep samples stand alone, and
 * SampleEventsRole adds the player whose bag the pages count.
 */
#include "CollectionSamples.h"

#include <ctime>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/commerce/bindaccount/BindAccountActNetMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Activity.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/rules/ShopRules.h"

namespace LumoGame::testing {

void OpenCollectionActivities() {
  // The server clock is set to the machine's own before the times below are counted from it, so
  // the activities are open whatever clock an earlier test left behind.
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  net::CSNotifyActivityOpenConfig list;
  for (ResDef::ActivityType type :
       {ResDef::ActivityType::ACTIVITY_TYPE_CAVE_TREASURE, ResDef::ActivityType::ACTIVITY_TYPE_FB_SHARE,
        ResDef::ActivityType::ACTIVITY_TYPE_GATHERING_OF_HEROES}) {
    // The id follows from the type, so the three entries never share one: type 103 gets 89103.
    // Opening a day back keeps the start clear of the present second.
    list.ActivityList.push_back({.ActivityID = 89000 + static_cast<int32_t>(type),
                                 .ActivityType = static_cast<int32_t>(type),
                                 .OpenTime = now - 86400,
                                 .EndTime = now + 7 * 86400});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

void FillAchieveSamples() {
  // Only 89001 is marked as drawn. 89002 has progress and no claim, and 89031 has no progress at
  // all, so a list built from this push holds rows in different states.
  AchieveInfoMgr::Instance().Update(
      std::vector<net::CSAchieveEntry>{{.AchieveID = 89001, .Progress = 1, .HaveDrawn = 1},
                                       {.AchieveID = 89002, .Progress = 1},
                                       {.AchieveID = 89011, .Progress = 15000},
                                       {.AchieveID = 89021, .Progress = 1},
                                       {.AchieveID = 89031, .Progress = 0}});
}

void FillCaveSamples() {
  OpenCollectionActivities();
  DongFuXunBaoDataMgr& cave = DongFuXunBaoDataMgr::Instance();
  cave.NotifyCfg(devserver::CaveConfig());
  // Seven openings with the milestone at 5 claimed make 10 the next one. The two listed cells are
  // the ones the grid shows open; their number need not match OpenCnt.
  cave.UpdataDongFuXunBaoData({.Round = 1,
                               .OpenCnt = 7,
                               .FinalPoolID = 101,
                               .ItemCnt = 4,
                               .PoolDataList = {{.CellID = 0, .PoolID = 3}, {.CellID = 4, .PoolID = 7}},
                               .TaskDataList = {{.TaskID = 1, .Progress = 7}},
                               .OpenCntDataList = {5}});
  // The gift pack is a goods of the shop, listed with its prices as the development server lists it.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes({.GoodsList = {*devserver::SampleGoods(devserver::kCavePackGoods)}});
}

void FillFbSamples() {
  OpenCollectionActivities();
  FBActDataMgr& fb = FBActDataMgr::Instance();
  fb.UpdateActCfg(devserver::FbTasks());
  // Task 3's award is already taken and task 2's is not, so the two rows differ though their
  // counts are equal.
  fb.UpdateActData({.TaskList = {{.TaskID = 2, .TaskCnt = 1}, {.TaskID = 3, .TaskCnt = 1, .IsGetAward = 1}}});
}

void FillBindSamples() {
  // The message carries its own open flag, so this sample needs no entry in the activity list.
  BindAccountActNetMgr::Instance().HandleBindActCfg({.IsOpen = 1, .BootyLists = devserver::BindAwards()});
}

void FillSaoDangSamples() {
  SaoDangDataMgr& sweep = SaoDangDataMgr::Instance();
  // Runs are added to what is there, so without this a second call would leave six runs in place
  // of three.
  sweep.ClearSaoDang();
  for (int32_t run = 1; run <= 3; ++run) {
    // The amounts grow with the run, which tells the rows apart: run 2 brings 600 of type 2 and
    // two of item 2001.
    sweep.AddSaoDang({.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 300 * run},
                                    {.AwardItemType = 1, .AwardItemID = 2001, .AwardItemCnt = run}}});
  }
}

void FillGatheringSamples() {
  OpenCollectionActivities();
  QYSHDataMgr& data = QYSHDataMgr::Instance();
  const devserver::GatheringConfig& cfg = devserver::HeroesConfig();
  data.UpdateQYSHAllSvrRepairStageCfg(cfg.stages);
  data.UpdateQYSHPerairProCfg(cfg.milestones);
  data.UpdateQYSHScratchTicketCfg(cfg.cards);
  data.UpdateQYSHScratchTicketChargeCfg(cfg.chargeTiers);
  data.UpdateQYSHScratchTicketCntCfg(cfg.countBoxes);
  data.UpdateQYSHGiftCfg(cfg.gifts);
  data.UpdateQYSHSignCfg(cfg.signDays);
  data.UpdateQYSHParamCfg(cfg.params);
  // With stage thresholds of 100 and 300 a shared progress of 150 falls in the second stage, at 50
  // of its 200.
  data.UpdateGlobalDrawOfHeroseProgress({.CurProgress = 150});
  data.UpdateQYSHPerairProData({.CommitCnt = 12, .SelfAwardData = {{.Stage = 1, .IsGetAward = 0}}});
  data.UpdateQYSHScratchTicketData({.UsedScratchCardCnt = 5, .TotalChargeMoney = 120, .CurDay = 1});
  data.UpdateQYSHSignData({.SignData = {{.Day = 1, .IsGetAward = 1}}});
  data.UpdateQYSHGiftData({});
  // The answer is dropped. The call comes last, when the activity list, the configurations and the
  // progress are all in place.
  data.IsQYSHOpen();
}

void SampleEventsRole(uint32_t tickets, uint32_t fragments, uint32_t keys) {
  // The player must exist before ApplyRoleData fills it at the end.
  CreateCurPlayerData();
  net::CSRoleData data;
  net::CSBagData bag;
  // The bag is sent as a whole one, not as a change to an earlier bag.
  bag.IsAll = 1;
  uint32_t gid = 1;
  for (auto [id, count] : {std::pair{devserver::kScratchTicket, tickets},
                           {devserver::kHeroFragment, fragments},
                           {devserver::kCaveKey, keys}}) {
    // A count of zero adds no entry and uses up no gid: 2 tickets, 0 fragments and 3 keys become
    // gids 1 and 2.
    if (count > 0) bag.ItemData.push_back(lumo::test::Goods(gid++, id, count));
  }
  data.BagData = bag;
  ApplyRoleData(data, false);
}

// The player goes first, then the managers log out one by one. A manager that a new sample fills
// needs its logout here too, or its state reaches the next test.
void ClearCollectionSamples() {
  DropCurPlayerData();
  AchieveInfoMgr::Instance().OnRoleLogout();
  DongFuXunBaoDataMgr::Instance().OnRoleLogout();
  FBActDataMgr::Instance().OnRoleLogout();
  BindAccountActNetMgr::Instance().OnRoleLogout();
  SaoDangDataMgr::Instance().OnRoleLogout();
  QYSHDataMgr::Instance().OnRoleLogout();
  ActivityDataMgr::Instance().OnRoleLogout();
}

}  // namespace LumoGame::testing
