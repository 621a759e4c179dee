/*
 * Puts the celebration into a fixed state by handing hand-built server messages to the data
 * managers' own update methods, so the tests read it the way the windows do. The fill sets the
 * server clock first, because the event's open and end times are computed from it. It then pushes
 * the activity list, the role with its bag, and the sign, task, archery and gift sections, each
 * configuration before its data. The clear logs the celebration and activity managers out and
 * drops the role, so that a test can undo what it pushed into these singletons.
 */
#include "CelebrationSamples.h"

#include <ctime>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Activity.h"
#include "devserver/rules/ShopRules.h"

namespace LumoGame::testing {

namespace {

// Wraps one award as a whole list; callers append to AwardItem when they need more. In these
// samples type 1 goes with the arrow's ID, types 2 and 3 with ID 0.
net::CSBootyAwardList CelebrationAwards(int32_t type, int32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = type, .AwardItemID = id, .AwardItemCnt = count}}};
}

// The bag holds a single stack of 4 arrows. Holding arrows is enough to light the archery's red
// dot, so a test of the box rule has to switch the archery to another item first.
void SampleCelebrationRole() {
  CreateCurPlayerData();
  net::CSRoleData data;
  net::CSBagData bag{.IsAll = 1};
  bag.ItemData.push_back(lumo::test::Goods(1, kCelebrationArrow, 4));
  data.BagData = bag;
  ApplyRoleData(data, false);
}

}  // namespace

void FillCelebrationSamples() {
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // Opened two full days ago, 172,800 seconds, which makes today the third day and agrees with the
  // Day = 3 pushed below.
  const uint32_t open = now - 2 * 86400;
  // 90,061 is 86,400 + 3,600 + 60 + 1, so each part of the countdown starts at 1. The sum is 64
  // bits wide and has to be cast back for the message's field.
  const auto end = static_cast<uint32_t>(now + kCelebrationSecondsLeft);
  net::CSNotifyActivityOpenConfig list;
  list.ActivityList.push_back({.ActivityID = 92049,
                               .ActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANJIE_ACT),
                               .OpenTime = open,
                               .EndTime = end});
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
  SampleCelebrationRole();

  ImmortalCelebrationDataMgr& data = CelebrationData();
  net::CSNotifyXianJieActSignCfg sign{.ReSignMoneyType = 3, .ReSignMoneyCount = 50};
  for (uint32_t day = 1; day <= 7; ++day) {
    net::CSXianJieActSignCfgEntry entry{.Days = day};
    // The first award grows with the day, from 1000 on day 1 to 7000 on day 7. Three awards a day
    // let a test tell cards that show one award from cards that show them all.
    net::CSBootyAwardList list = CelebrationAwards(2, 0, static_cast<int32_t>(1000 * day));
    list.AwardItem.push_back(
        {.AwardItemType = 1, .AwardItemID = static_cast<int32_t>(kCelebrationArrow), .AwardItemCnt = 1});
    list.AwardItem.push_back({.AwardItemType = 3, .AwardItemID = 0, .AwardItemCnt = 10});
    entry.BootyAwardList = {list};
    sign.ConfigList.push_back(entry);
  }
  data.UpdateImmortalCelebrationSignCfg(sign);
  // Day 2 has no record and so counts as missed. Two records against day 3 also keep the sign
  // page's red dot lit.
  data.UpdateImmortalCelebrationSignData({.ActOpenTime = open,
                                          .ActEndTime = end,
                                          .Day = 3,
                                          .DataList = {{.Days = 1, .HaveDrawn = 1}, {.Days = 3, .HaveDrawn = 1}}});

  // Task 4 belongs to stage 2 and stays off the list until a data push reaches that stage.
  data.UpdateImmortalCelebrationTaskCfg(
      {.CfgList = {{.TaskID = 1,
                    .Stage = 1,
                    .TaskDesc = "Sign in on 2 days",
                    .MaxProgress = 2,
                    .BootyAwardList = CelebrationAwards(1, static_cast<int32_t>(kCelebrationArrow), 3)},
                   {.TaskID = 2,
                    .Stage = 1,
                    .TaskDesc = "Shoot 3 arrows",
                    .MaxProgress = 3,
                    .BootyAwardList = CelebrationAwards(2, 0, 5000)},
                   {.TaskID = 3,
                    .Stage = 1,
                    .TaskDesc = "Score 100 at the archery",
                    .MaxProgress = 100,
                    .BootyAwardList = CelebrationAwards(3, 0, 30)},
                   {.TaskID = 4,
                    .Stage = 2,
                    .TaskDesc = "Claim 3 tasks",
                    .MaxProgress = 3,
                    .BootyAwardList = CelebrationAwards(3, 0, 80)}}});
  // One task for each state: 1 is claimed, 2 is complete at 3 of 3 but unclaimed, 3 stands at 40
  // of 100. Task 4 has no entry. Tests edit this list by position, so keep its order.
  data.UpdateImmortalCelebrationTaskData({.ActOpenTime = open,
                                          .ActEndTime = end,
                                          .Stage = 1,
                                          .DataList = {{.TaskID = 1, .Stage = 1, .Progress = 2, .HaveDrawn = 1},
                                                       {.TaskID = 2, .Stage = 1, .Progress = 3, .HaveDrawn = 0},
                                                       {.TaskID = 3, .Stage = 1, .Progress = 40, .HaveDrawn = 0}}});

  net::CSNotifyXianJieActArcheryCfg archery{.ArcheryType = kCelebrationArrow, .ArcheryCount = 1};
  for (uint32_t ring = 5; ring <= 10; ++ring) archery.CfgList.push_back({.Score = ring, .GaiLv = "10"});
  // The award is ten times the box's score: 1000, 2000 and 3000.
  for (uint32_t box : {100u, 200u, 300u}) {
    archery.RewardCfgList.push_back({.ScoreCnt = box,
                                     .BootyAwardList = CelebrationAwards(2, 0, static_cast<int32_t>(box * 10)),
                                     .BoxIcon = "icon_chest"});
  }
  // Has to follow the loop, which creates the first box. That box then holds two awards, the
  // others one.
  archery.RewardCfgList.front().BootyAwardList.AwardItem.push_back({.AwardItemType = 3, .AwardItemCnt = 20});
  data.NotifyShotArrowCfg(archery);
  // 150 reaches box 100 but not box 200, and without a DataList no box is claimed.
  data.NotifyShotArrowData({.ActOpenTime = open, .ActEndTime = end, .Score = 150});

  // Two gifts share GiftID 0, so GiftRank is what tells the three apart and what the purchase
  // records refer to.
  data.UpdateGiftCfg({.CfgList = {{.GiftID = 0,
                                   .GiftName = "Free quiver",
                                   .BootyAwardList = CelebrationAwards(1, static_cast<int32_t>(kCelebrationArrow), 5),
                                   .SalePrice = 0,
                                   .LimitCnt = 1,
                                   .GiftRank = 1},
                                  {.GiftID = 0,
                                   .GiftName = "Archer's bundle",
                                   .BootyAwardList = CelebrationAwards(1, static_cast<int32_t>(kCelebrationArrow), 10),
                                   .SalePrice = 60,
                                   .LimitCnt = 3,
                                   .MoneyType = 3,
                                   .PaymentMethod = 2,
                                   .GiftRank = 2},
                                  {.GiftID = 92101,
                                   .GiftName = "Celebration pack",
                                   .BootyAwardList = CelebrationAwards(3, 0, 60),
                                   .SalePrice = 6,
                                   .LimitCnt = 3,
                                   .PaymentMethod = 1,
                                   .GiftRank = 3}}});
  // Three purchases against a limit of 3 sell the money gift out; ranks 1 and 2 have no record and
  // count as never bought.
  data.UpdateGiftData({.ActOpenTime = open, .ActEndTime = end, .DataList = {{.GiftRank = 3, .BuyCnt = 3}}});
  // The money gift is a goods of the shop, which lists it with its prices as the development server does.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes({.GoodsList = {*devserver::SampleGoods(92101)}});
}

// The fixture calls this after each test, also after those that filled nothing.
void ClearCelebrationSamples() {
  CelebrationData().OnRoleLogout();
  ActivityDataMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
}

}  // namespace LumoGame::testing
