/*
 * Builds one fixed role and shop state for window tests by passing hand-written server messages to
 * the handlers of the current player and the shop manager. The role comes first, then the goods,
 * and after them the charge, box and quick-buy records. Both targets outlive the call, so a test
 * that fills them has to clear them afterwards, as ShopWindowTest does in its TearDown.
 */
#include "ShopSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame::testing {

namespace {

// Param1 is the diamonds sold and Param2 the first-purchase extra, so 680 with 100 gives 780 on a
// first purchase. Sorting follows the id.
net::CSGoodsInfoEntry Pack(uint32_t id, int32_t price, int32_t diamonds, int32_t extra, const char* icon) {
  return Priced({.GoodsID = id,
                 .SortID = static_cast<int32_t>(id),
                 .Name = std::to_string(diamonds) + " Diamonds",
                 .FirstTimeDesc = "On the first purchase",
                 .Icon = icon,
                 .Price = price,
                 .GoodType = 1,
                 .Param1 = diamonds,
                 .Param2 = extra});
}

}  // namespace

void FillShopSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 5, .Diamond = 250, .Gold = 5000, .Stma = 40, .DailyBuyStmaCount = 1}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 7001, 1), lumo::test::Goods(2, 1001, 3)}});
  ShopDataMgr& shop = ShopDataMgr::Instance();
  // Built without Priced, so both of its display prices stay empty.
  net::CSGoodsInfoEntry gift{.GoodsID = 11,
                             .SortID = 1,
                             .Name = "Novice gift",
                             .Desc = "Gold and buns for a new hero",
                             .BG = "icon_chest",
                             .Price = 6,
                             .DiscountRate = 50,
                             .GoodType = 2};
  gift.BootyList.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 20000},
                              {.AwardItemType = 1, .AwardItemID = 1001, .AwardItemCnt = 5}};
  shop.OnQueryGoodsInfoRes(
      net::CSQueryGoodsInfoRes{.GoodsList = {Pack(1, 6, 60, 60, "icon_diamond"), Pack(2, 30, 300, 0, "icon_diamond"),
                                             Pack(3, 68, 680, 100, "icon_gem"), gift}});
  // Only pack 2 has a charge record; packs 1 and 3 stay never bought.
  shop.UpdateChargeData({.ChargeData = {{.GoodID = 2, .BuyNum = 1, .TodayBuyNum = 1}}});
  shop.UpdateBuyBoxData(
      {.BuyBoxDataList = {{.BoxType = 1, .IsFree = 1}, {.BoxType = 2, .LastFreeTime = 1}, {.BoxType = 3}}});
  shop.HandleQuickBuyCfg({.ConfigList = {{.ItemID = 1001, .limitCnt = 5, .CurrencyType = 2, .CurrencyNum = 100},
                                         {.ItemID = 6102, .limitCnt = 0, .CurrencyType = 3, .CurrencyNum = 30}}});
  // With the limit of 5 set above, 3 bought leaves room for 2 more of item 1001, which the count
  // window's test relies on.
  shop.HandleQuickBuyData({.BuyedItemList = {{.ItemID = 1001, .BuyedCnt = 3}}});
}

}  // namespace LumoGame::testing
