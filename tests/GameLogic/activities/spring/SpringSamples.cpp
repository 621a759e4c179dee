/*
 * Builds one fixed state for the festival, totem and snatch managers by handing their update
 * methods ready-made messages, so tests read it back through the managers' own logic. Each public
 * fill sets the open activities first, then the role, then the managers' data. The figures depend
 * on each other across helpers: the items the role holds decide which exchange tiers it can pay,
 * and the goods the shop receives decide which listed gifts appear. All of it lives in
 * process-wide singletons, so a test that fills must also clear.
 */
#include "SpringSamples.h"

#include <algorithm>
#include <utility>
#include "../../commerce/shop/ShopSamples.h"
#include "../../commerce/welfare/WelfareSamples.h"
#include "../../framework/login/LoginSamples.h"
#include "GameLogic/framework/testing/EventSamples.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"

namespace LumoGame::testing {

namespace {

// These rewards are shared by the wishes, gifts, card days and awards below, so a changed count
// shows in several tests at once; the five buns, for one, are read as "x10" on the wish page.
constexpr net::CSBootyAwardItem kSpringGold{.AwardItemType = 2, .AwardItemCnt = 20000};
constexpr net::CSBootyAwardItem kSpringDiamonds{.AwardItemType = 3, .AwardItemCnt = 50};
constexpr net::CSBootyAwardItem kSpringWord{.AwardItemType = 1, .AwardItemID = 83001, .AwardItemCnt = 2};
constexpr net::CSBootyAwardItem kSpringBuns{.AwardItemType = 1, .AwardItemID = 1001, .AwardItemCnt = 5};

// The held counts settle the exchange tiers: three of 83001 and one of 83002 pay for tier 1, and
// leave tier 2 short of one 83002.
void FillBoardRole() {
  FillEventRole({{.ItemGID = 8301, .ItemID = 83001, .StackCnt = 3, .ItemType = 1},
                 {.ItemGID = 8302, .ItemID = 83002, .StackCnt = 1, .ItemType = 1}});
}

void FillWishes() {
  auto& data = SpringActivityDataMgr::Instance();
  net::CSXinChunWishAwardCfg cfg{.WishDay = 2, .AwardLimitCnt = 4};
  const net::CSBootyAwardItem pool[] = {kSpringGold, kSpringDiamonds, kSpringWord,
                                        kSpringBuns, kSpringGold,     kSpringDiamonds};
  // The ids run from 101 to 106 in pool order, and gold and diamonds come twice, so equal rewards
  // still differ by id. The wish choice test names its picks by these ids.
  for (int32_t i = 0; i < 6; ++i) cfg.AwardList.push_back({.BootyID = 101 + i, .BootyAwardList = BootyOf({pool[i]})});
  data.UpdtaFestivalWishCfg(cfg);
  // Yesterday's wish is due: LastWishDay 1 has an entry below, and IsReveive 1 means not yet
  // received, where 2 means received. Five login days are too few for the day 7 gift, the next one
  // after LastBuyCumuDay 3.
  net::CSXinChunWishAwardData wish{.EndTime = static_cast<int32_t>(kWelfareNow + 5 * 86400),
                                   .WishDay = 2,
                                   .LastWishDay = 1,
                                   .IsCharge = 1,
                                   .IsReveive = 1,
                                   .LoginDay = 5,
                                   .LastBuyCumuDay = 3};
  net::CSXinChunWishAwardDataEntry day{.Day = 1};
  // Takes the first four of the pool, so the fourth wish is the buns.
  for (int32_t i = 0; i < 4; ++i) day.OptData.push_back(cfg.AwardList[i]);
  wish.AwardDataList.push_back(day);
  // The bought days must agree with LastBuyCumuDay above, as the buy box hides its button by this
  // list.
  wish.CumuBootyData = {{.Day = 1}, {.Day = 3}};
  data.UpdtaFestivalWishData(wish);
  data.UpdtaFestivalWishGiftCfg(
      {.CumuGiftCfg = {{.Day = 7, .CurrencyType = 3, .CurrencyCnt = 60, .BootyAwardList = BootyOf({kSpringDiamonds})},
                       {.Day = 1, .CurrencyType = 2, .CurrencyCnt = 1000, .BootyAwardList = BootyOf({kSpringGold})},
                       {.Day = 3, .CurrencyType = 3, .CurrencyCnt = 30, .BootyAwardList = BootyOf({kSpringWord})}}});
}

// A festival gift's first display price is its price before the discount.
net::CSGoodsInfoEntry Discounted(net::CSGoodsInfoEntry goods, const char* former) {
  // The former price is written after Priced returns, so it stands whatever Priced puts in that
  // field.
  goods = Priced(std::move(goods));
  goods.ShowPrice1 = former;
  return goods;
}

void FillShopAndCard() {
  auto& data = SpringActivityDataMgr::Instance();
  // The discount rate is the percentage still paid: 6 of 20 is 30, and 12 of 27 is about 44, given
  // as 45. The page shows these as 3 and 4.5 tenths.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
      .GoodsList = {
          Priced({.GoodsID = 83010, .Name = "Spring week card", .Price = 30, .GoodType = 8, .HisLimitNum = 1}),
          Discounted({.GoodsID = 83011,
                      .SortID = 2,
                      .Name = "Spring red packet",
                      .Price = 6,
                      .DiscountRate = 30,
                      .GoodType = 7,
                      .HisLimitNum = 1,
                      .BootyList = BootyOf({kSpringDiamonds, kSpringGold})},
                     "20"),
          Discounted({.GoodsID = 83012,
                      .SortID = 1,
                      .Name = "Lantern bundle",
                      .Price = 12,
                      .DiscountRate = 45,
                      .GoodType = 7,
                      .HisLimitNum = 3,
                      .BootyList = BootyOf({kSpringWord})},
                     "27")}});
  // One purchase uses up the limit of 1 on 83011, while 83012 keeps all three of its own.
  ShopDataMgr::Instance().UpdateChargeData({.ChargeData = {{.GoodID = 83011, .BuyNum = 1}}});
  // 83099 is listed here but is not among the goods above, which gives the tests a gift that has
  // to be left out.
  data.HandChaoZhiGifts({.GiftDataList = {{.BagID = 83011}, {.BagID = 83012}, {.BagID = 83099}}});
  // The id must match the week card's goods above, since the sign page shows that entry's price.
  net::CSNotifyXinChunWeekCardCfg card{.BagID = 83010};
  for (uint32_t day = 1; day <= 7; ++day) {
    card.ConfigList.push_back({.Days = day, .BootyAwardList = BootyOf({day == 7 ? kSpringDiamonds : kSpringGold})});
  }
  data.UpdtaFestivalSignActCfg(card);
  // Each pair is a day and its state: 1 is taken, 2 can be taken now, 3 cannot be taken yet. Day 3
  // is the current day and the one waiting.
  data.UpdtaFestivalSignActData({.EndTime = static_cast<int32_t>(kWelfareNow + 4 * 86400),
                                 .NowDay = 3,
                                 .IsBuyWeekCard = 1,
                                 .XinChunWeekCardList = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}});
  // The tiers come as 2, 1, 3, so a page that shows tier 1 first has sorted them itself.
  data.UpdataFestivalExchangeCfg(
      {.ConfigList = {
           {.DangWei = 2,
            .BootyAwardList = BootyOf({kSpringDiamonds}),
            .ExchangeCnt = 2,
            .ConsumeList = {{83001, 3}, {83002, 2}}},
           {.DangWei = 1, .BootyAwardList = BootyOf({kSpringGold}), .ExchangeCnt = 5, .ConsumeList = {{83001, 1}}},
           {.DangWei = 3, .BootyAwardList = BootyOf({kSpringBuns}), .ExchangeCnt = 1, .ConsumeList = {{83002, 1}}}}});
  // Tier 3 allows one exchange and it is spent, leaving 0 of 1, though the role still holds the
  // 83002 it costs.
  data.UpdateFestivalExchangeData({.GiftList = {{.DangWei = 3, .ExchangeCnt = 1}}});
}

}  // namespace

// The types decide only which activities are open; the data of every page is filled regardless, so
// a test can open one tab without losing state the others would read.
void FillSpringSamples(std::initializer_list<int32_t> types) {
  OpenWelfareActivities(types);
  FillBoardRole();
  FillWishes();
  FillShopAndCard();
}

void FillTotemSamples() {
  OpenWelfareActivities({});
  FillBoardRole();
  auto& data = PengPengTuTengDataMgr::Instance();
  // The first reward is the role's current chapter's.
  const auto chapter = static_cast<uint32_t>(std::max(0, ActorHelper::GetCurUnlockChapterID(1, 1)));
  // The chapter is held at 0 or above before its cast, because a negative id would turn into a
  // huge unsigned number that matches no chapter.
  data.UpdatePPTuTengNotifyCfg(
      {.ChapterAwardList = {{.FinChapterID = chapter, .BootyList = BootyOf({kSpringGold, kSpringBuns})},
                            {.FinChapterID = chapter + 1, .BootyList = BootyOf({kSpringDiamonds})}},
       .ScoreAwardList = {
           {.ID = 1, .NeedDailyMaxScore = 500, .Desc = "Best of the day 500", .BootyList = BootyOf({kSpringGold})},
           {.ID = 2,
            .NeedDailyMaxScore = 800,
            .Desc = "Best of the day 800",
            .BootyList = BootyOf({kSpringDiamonds, kSpringBuns})},
           {.ID = 3,
            .NeedDailyMaxScore = 1500,
            .Desc = "Best of the day 1500",
            .BootyList = BootyOf({kSpringDiamonds})}}});
  // Today's 900 reaches the 500 and 800 awards but not 1500, even though the overall best of 1800
  // is higher. Three free challenges and one bought make four, and four are fought, so none is
  // left.
  data.UpdatePPTuTengNotifyData(
      {.MaxScore = 1800, .DailyMaxScore = 900, .ScoreAwardList = {1}, .BuyBattleNum = 1, .TodayBattleNum = 4});
}

void FillSnatchSamples() {
  OpenWelfareActivities({26});
  FillBoardRole();
  PlayerData* player = CurPlayerData();
  // The tickets and points are set on the player here and again in the activity's player data
  // below; keep both pairs equal.
  player->UpdateDuoBaoTicket(12);
  player->UpdateDuoBaoPoint(340);
  LoadSampleDirectory(1, false);  // the winners' worlds by name
  auto& data = SnatchTreasureDataMgr::Instance();
  data.UpdateActCfg({.CfgList = {{.CellID = 1,
                                  .BootyList = BootyOf({kSpringDiamonds}),
                                  .Round = 5,
                                  .TotalTicketNum = 20,
                                  .MinTicketNum = 5,
                                  .MaxTicketNum = 10},
                                 {.CellID = 2,
                                  .BootyList = BootyOf({kSpringBuns}),
                                  .Round = 3,
                                  .TotalTicketNum = 30,
                                  .MinTicketNum = 1,
                                  .MaxTicketNum = 15},
                                 {.CellID = 3,
                                  .BootyList = BootyOf({kSpringGold}),
                                  .Round = 4,
                                  .TotalTicketNum = 10,
                                  .MinTicketNum = 2,
                                  .MaxTicketNum = 5},
                                 {.CellID = 4,
                                  .BootyList = BootyOf({kSpringWord, kSpringGold}),
                                  .Round = 2,
                                  .TotalTicketNum = 15,
                                  .MinTicketNum = 1,
                                  .MaxTicketNum = 5}},
                     .RmbToTicket = 10,
                     .DiamondToTicket = 1});
  // Cell 2 is between rounds: its draw is at the sample clock and the next round starts 60 seconds
  // later. Of the coming ids, 4 has a configuration above and 9 has none.
  data.UpdateActData({.CurrCellDataList = {{.CellID = 1, .CurrRound = 1, .TicketNum = 8},
                                           {.CellID = 2,
                                            .CurrRound = 4,
                                            .AwardTime = kWelfareNow,
                                            .NextRoundTime = kWelfareNow + 60,
                                            .RoleName = "Autumn Crane",
                                            .WorldID = 1},
                                           {.CellID = 3, .CurrRound = 8, .TicketNum = 3, .PlayerTicketNum = 2}},
                      .NextCellIdList = {4, 9}});
  // Fetching the five waiting tickets would bring the twelve held to 17.
  data.UpdateActPlayerData({.DuoBaoPoint = 340, .DuoBaoTicket = 12, .ToFetchDuoBaoTicket = 5});
  // The first record is a win, as its award number 10000004 is one of the role's own two. The
  // second belongs to cell 1's running round, with 8 tickets in and no number drawn.
  data.UpdateActPlayerRecord(
      {.RecordList = {{.CellID = 3,
                       .Round = 7,
                       .RandNumList = {10000003, 10000004},
                       .IsAward = 1,
                       .TotalTicketNum = 10,
                       .AwardNum = 10000004},
                      {.CellID = 1, .Round = 1, .RandNumList = {10000001}, .TotalTicketNum = 8}}});
  data.UpdateActSvrRecord(
      {.RecordList = {{.CellID = 2, .Round = 3, .AwardNum = 10000017, .AwardRoleName = "Autumn Crane"}}});
}

// Uses each manager's own logout to empty it, and drops the role last so that the logouts run
// while it still exists. A manager newly filled above needs its logout here too, or its state
// leaks into the next test.
void ClearBoardEventSamples() {
  SpringActivityDataMgr::Instance().OnRoleLogout();
  PengPengTuTengDataMgr::Instance().OnRoleLogout();
  SnatchTreasureDataMgr::Instance().OnRoleLogout();
  ShopDataMgr::Instance().OnRoleLogout();
  ActivityDataMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
}

}  // namespace LumoGame::testing
