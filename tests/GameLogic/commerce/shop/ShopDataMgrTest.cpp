// The shop's data module against the sample shop tables: how the goods list is sorted, the charge records behind
// the first-purchase badges and limits, the recommended pack, the charge-button guard, the boxes' red points and
// what a logout leaves.

#include <gtest/gtest.h>

#include "../../framework/core/CoreTestSupport.h"
#include "../../framework/player/PlayerTables.h"
#include "GameBase/json/ZJson.h"
#include "GameComponents/json/JsonImp.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {
namespace {

constexpr uint32_t kIronKey = 7001;

net::CSGoodsInfoEntry Goods(uint32_t id, uint8_t type, int32_t price, int32_t sort = 0) {
  return {.GoodsID = id, .SortID = sort, .Name = "goods " + std::to_string(id), .Price = price, .GoodType = type};
}

net::CSChargeDataEntry Bought(int32_t id, int32_t ever, int32_t today = 0) {
  return {.GoodID = id, .BuyNum = ever, .TodayBuyNum = today};
}

// The shop is a singleton, so its state would leak from one test into the next. A logout on both
// sides of each test clears it, and the teardown also drops the current player that a test may
// have created.
class ShopDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { shop.OnRoleLogout(); }
  void TearDown() override {
    shop.OnRoleLogout();
    DropCurPlayerData();
  }
  // Goes through the handler of the server's answer, so each call replaces the previous list; an
  // empty one clears the goods, apart from the target gifts.
  void List(std::vector<net::CSGoodsInfoEntry> goods) {
    shop.OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{.GoodsList = std::move(goods)});
  }
  // Ids count up from 1 in the order of the prices, so a pack's index is its id less one. The
  // charge records in the recommendation test rely on this.
  static std::vector<DiamondGoodsData> Packs(std::initializer_list<int32_t> prices) {
    std::vector<DiamondGoodsData> packs;
    uint32_t id = 1;
    for (int32_t price : prices) packs.push_back(DiamondGoodsData(Goods(id++, 1, price)));
    return packs;
  }

  ShopDataMgr& shop = ShopDataMgr::Instance();
  testing::HeldServerClock clock;  // a boundary second reads as the second it is
};

// GoodType picks the store: 1 for diamond packs, 2 for gift bags, 3 for the single XiaKeLing
// entry, 4 for ChaoZhi gifts and 5 for target gifts. Packs 3 and 1 arrive in that order but come
// back by SortID, so id 1 leads.
TEST_F(ShopDataMgrTest, TheGoodsListIsSortedByKindAndTargetGiftsOutliveTheirList) {
  net::CSGoodsInfoEntry gift = Goods(11, 2, 6, 2);
  gift.BootyList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 500});
  net::CSGoodsInfoEntry laterValue = Goods(31, 4, 99);
  List({Goods(3, 1, 30, 2), Goods(1, 1, 6, 1), gift, Goods(21, 3, 68), Goods(31, 4, 12), laterValue, Goods(41, 5, 8)});
  EXPECT_EQ(shop.GetChaoZhiGiftBagDatas(31)->Price, 99);  // of two with one id, the later
  ASSERT_NE(shop.GetXiaKeLingGoodsInfo(), nullptr);
  EXPECT_EQ(shop.GetXiaKeLingGoodsInfo()->GoodsID, 21u);
  const auto packs = shop.GetCurDiamondGoodsDatas();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].GoodsID, 1u);
  // A gift bag keeps a copy of its awards, whatever the received list does after.
  const auto gifts = shop.GetCurGiftBagDatas();
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0].BootyList.AwardItem.at(0).AwardItemCnt, 500);
  GiftBagData copy;
  // Copied before the list is emptied, so the awards read afterwards can only come from the copy's
  // own storage.
  GiftBagData::Copy(copy, gifts[0]);
  List({});
  EXPECT_EQ(copy.BootyList.AwardItem.at(0).AwardItemCnt, 500);
  EXPECT_EQ(shop.GetChaoZhiGiftBagDatas(31), nullptr);
  EXPECT_NE(shop.GetTargetGiftBagDatas(41), nullptr);
  EXPECT_EQ(shop.GetGoodInfo(1), nullptr);
}

TEST_F(ShopDataMgrTest, ChargeRecordsDecideFirstPurchasesLimitsAndTheGiftBagsOnOffer) {
  net::CSGoodsInfoEntry daily = Goods(11, 2, 6, 2);
  daily.DailyLimitNum = 1;
  net::CSGoodsInfoEntry once = Goods(12, 2, 30, 1);
  once.HisLimitNum = 1;
  List({daily, once});
  EXPECT_TRUE(shop.IsFirstBuy(11));
  EXPECT_EQ(shop.GetCurGiftBagDatas().size(), 2u);
  EXPECT_EQ(shop.GetCurGiftBagDatas()[0].GoodsID, 12u);  // by sort value
  // Gift 11 has been bought once today against a daily limit of 1, so it leaves the offer. Gift 12
  // has a record with a count of 0, which still counts as a first purchase and stays below its
  // lifetime limit of 1.
  shop.UpdateChargeData({.ChargeData = {Bought(11, 3, 1), Bought(12, 0, 0)}});
  EXPECT_FALSE(shop.IsFirstBuy(11));
  EXPECT_TRUE(shop.IsFirstBuy(12));
  EXPECT_TRUE(shop.IsDailyLimit(11, 1));
  EXPECT_FALSE(shop.IsDailyLimit(11, 0));  // no limit
  // Three were bought in all: 3 is below a limit of 4 but reaches a limit of 3.
  EXPECT_FALSE(shop.IsHisLimit(11, 4));
  EXPECT_TRUE(shop.IsHisLimit(11, 3));
  ASSERT_EQ(shop.GetCurGiftBagDatas().size(), 1u);
  EXPECT_EQ(shop.GetCurGiftBagDatas()[0].GoodsID, 12u);
}

// On equal prices the later pack wins, so 6, 30, 30 gives index 2. Once id 3 is bought, the
// dearest unbought pack is id 2 at index 1; with all three bought the choice falls back to the
// dearest overall, index 2 again. Each charge push replaces the records: the last one omits id 2,
// which makes it unbought again.
TEST_F(ShopDataMgrTest, TheRecommendedPackIsTheDearestNeverBoughtElseTheDearest) {
  const auto packs = Packs({6, 30, 30});
  EXPECT_EQ(shop.GetRecommendIndex({}), -1);
  EXPECT_EQ(shop.GetRecommendIndex(packs), 2);
  shop.UpdateChargeData({.ChargeData = {Bought(3, 1)}});
  EXPECT_EQ(shop.GetRecommendIndex(packs), 1);
  shop.UpdateChargeData({.ChargeData = {Bought(1, 1), Bought(2, 2), Bought(3, 1)}});
  EXPECT_EQ(shop.GetRecommendIndex(packs), 2);
  // Bought packs after the first new one do not count, however dear.
  shop.UpdateChargeData({.ChargeData = {Bought(1, 1), Bought(3, 1)}});
  EXPECT_EQ(shop.GetRecommendIndex(Packs({6, 30, 128})), 1);
}

// The gap must exceed the interval: second 102 is only 2 after 100 and is refused, while 103 is 3
// after it and passes. Had the refusal stored 102, the click at 103 would be just 1 second later
// and fail.
TEST_F(ShopDataMgrTest, ChargeClicksWaitTheParameterIntervalAndARefusalKeepsTheTime) {
  // Parameter 220 is 2 in the sample tables.
  const auto at = [](uint64_t second) { TimeUtil::SetServerTime(second, 0); };
  at(100);
  EXPECT_TRUE(shop.CheckCanClick());
  at(102);
  EXPECT_FALSE(shop.CheckCanClick());
  at(103);
  EXPECT_TRUE(shop.CheckCanClick());
}

TEST_F(ShopDataMgrTest, ThePreloadTextJoinsTheProductIdsOfTheRunningPackageOnly) {
  if (ZJson::Imp() == nullptr) ZJson::RegistImp(std::make_shared<JsonImp>());
  net::CSQueryGoodsInfoRes goods;
  for (uint32_t id : {1u, 2u}) {
    net::CSGoodsInfoEntry entry = Goods(id, 1, 6);
    // Each slot gets its own text, so the expected p4g1-p4g2 proves that slot 4 was read for both
    // goods, in list order.
    for (size_t p = 0; p < entry.PlatformID.size(); ++p)
      entry.PlatformID[p] = "p" + std::to_string(p) + "g" + std::to_string(id);
    goods.GoodsList.push_back(entry);
  }
  EXPECT_EQ(ShopDataMgr::PreloadProductText(goods, 4), R"({"CustomDataType":"IOSPreLoad","IOSPreLoad":"p4g1-p4g2"})");
  // A package number without a product slot yields an empty id list inside the same JSON shape,
  // not an error.
  for (int package : {5, -1}) {
    EXPECT_EQ(ShopDataMgr::PreloadProductText(goods, package), R"({"CustomDataType":"IOSPreLoad","IOSPreLoad":""})");
  }
}

TEST_F(ShopDataMgrTest, BoxesAreRedWhenFreeOrWhenTheIronChestsKeyIsHeld) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 3}, false);
  EXPECT_EQ(shop.GetBoxId(1), 101);
  EXPECT_EQ(shop.GetBuyBoxConfig(3)->BoxID, 301);
  EXPECT_FALSE(shop.IsBoxSystemOpen());  // no box state yet
  // Type 1 is present but not free, type 2 is free. That lets the red point of type 1 be seen to
  // depend on the key alone once the bag holds one.
  shop.UpdateBuyBoxData({.BuyBoxDataList = {{.BoxType = 1}, {.BoxType = 2, .IsFree = 1}}});
  EXPECT_TRUE(shop.IsBoxFree(2));
  EXPECT_TRUE(shop.CheckBoxRedPoint(2));
  EXPECT_FALSE(shop.CheckBoxRedPoint(1));
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, kIronKey, 1)}});
  EXPECT_TRUE(shop.HaveBoxKey(101));
  EXPECT_TRUE(shop.CheckBoxRedPoint(1));
  shop.UpdateBuyBoxData({.BuyBoxDataList = {{.BoxType = 1}}});
  EXPECT_TRUE(shop.CheckShopPageRedPoint());
}

// Sold out means bought count equals item count, 5 of 5 here, and an item on no page also reads as
// sold out. A second push for the same shop type must update the stored page at its old address,
// since callers may hold the pointer.
TEST_F(ShopDataMgrTest, ItemPagesAreKeptPerShopTypeInPlace) {
  net::CSGetShopItemRes hot{.ShopType = 1,
                            .ShopItemList = {{.ShopID = 101, .ItemID = 1001, .ItemCount = 5, .BuyItemCount = 5}}};
  shop.UpdateShopItemData(hot);
  const net::CSGetShopItemRes* page = shop.GetShopItemDataByShoptype(1);
  EXPECT_TRUE(shop.ShopItemSoldOut(1001));
  EXPECT_TRUE(shop.ShopItemSoldOut(9999));
  hot.ShopItemList[0].BuyItemCount = 1;
  shop.UpdateShopItemData(hot);
  EXPECT_EQ(shop.GetShopItemDataByShoptype(1), page);
  EXPECT_FALSE(shop.ShopItemSoldOut(1001));
  EXPECT_FALSE(shop.CheckMysticalFreeItemRedPoint());
  // Only item 2 raises the red point: it costs 0 and is not yet bought. Item 1 costs 20 and item 3
  // is already taken.
  shop.UpdateShopItemData({.ShopType = 7,
                           .ShopItemList = {{.ItemID = 1, .CurrencyNum = 20},
                                            {.ItemID = 2, .CurrencyNum = 0, .IsBuy = 0},
                                            {.ItemID = 3, .CurrencyNum = 0, .IsBuy = 1}}});
  EXPECT_TRUE(shop.CheckMysticalFreeItemRedPoint());
  shop.ShopRefreshItemNumNotify({.ShopType = 7, .NextMoneyType = 3, .NextMoney = 20});
  EXPECT_EQ(shop.GetRefreshItemNum(7)->NextMoney, 20u);
  EXPECT_EQ(shop.GetRefreshItemNum(1), nullptr);
}

// Fills the module's separate stores first, because a lookup that was empty all along would prove
// nothing about the logout. Target gift 41 matters most here: it survives an empty goods list, so
// the logout has to clear it explicitly.
TEST_F(ShopDataMgrTest, ALogoutLeavesNothingOfTheRoleForTheNext) {
  List({Goods(1, 1, 6), Goods(11, 2, 6), Goods(31, 4, 12), Goods(41, 5, 8)});
  shop.UpdateChargeData({.ChargeData = {Bought(1, 2, 1)}});
  shop.UpdateBuyBoxData({.BuyBoxDataList = {{.BoxType = 1, .IsFree = 1}}});
  shop.UpdateShopItemData({.ShopType = 1, .ShopItemList = {{.ItemID = 1001}}});
  shop.ShopRefreshItemNumNotify({.ShopType = 7});
  shop.HandleQuickBuyCfg({.ConfigList = {{.ItemID = 1001, .limitCnt = 5}}});
  shop.AddHasBuyIndex(2);
  // The clock stays at 500 through the logout. A second click in the same second would be refused
  // by the interval, so the final accepted click shows that the stored click time was reset.
  TimeUtil::SetServerTime(500, 0);
  EXPECT_TRUE(shop.CheckCanClick());
  shop.OnRoleLogout();
  EXPECT_TRUE(shop.IsFirstBuy(1));
  EXPECT_EQ(shop.GetGoodInfo(1), nullptr);
  EXPECT_TRUE(shop.GetCurDiamondGoodsDatas().empty());
  EXPECT_TRUE(shop.GetCurGiftBagDatas().empty());
  EXPECT_EQ(shop.GetChaoZhiGiftBagDatas(31), nullptr);
  EXPECT_EQ(shop.GetTargetGiftBagDatas(41), nullptr);
  EXPECT_FALSE(shop.IsBoxFree(1));
  EXPECT_EQ(shop.GetShopItemDataByShoptype(1), nullptr);
  EXPECT_EQ(shop.GetRefreshItemNum(7), nullptr);
  EXPECT_EQ(shop.GetQuickBuyItemData(1001), nullptr);
  EXPECT_FALSE(shop.CheckHasBuyByIndex(2));
  EXPECT_TRUE(shop.CheckCanClick());  // the next role's first click is its own
}

// Reads the sample tables directly, without a player: level 99 still falls in the row of box 101,
// while levels 100 and 0 lie outside the rows and give null or an empty list.
TEST(ShopConfigMgrTest, BoxRowsByTypeAndLevelAndRefreshPricesPastTheLastStep) {
  ShopConfigMgr& cfg = ShopConfigMgr::Instance();
  EXPECT_EQ(cfg.GetBuyBoxConfigByLv(1, 99)->BoxID, 101);  // levelMax included
  EXPECT_EQ(cfg.GetBuyBoxConfigByLv(1, 100), nullptr);
  EXPECT_EQ(cfg.GetAllBoxConfigsByLv(5).size(), 7u);  // the shop's three, two pet catches and two treasure draws
  EXPECT_TRUE(cfg.GetAllBoxConfigsByLv(0).empty());
  // The argument here is a box id, whereas the shop module's method of the same name takes a box
  // type: there 3 finds box 301, here 201 finds type 2.
  EXPECT_EQ(cfg.GetBuyBoxConfig(201)->BoxType, 2);
  EXPECT_EQ(cfg.GetExchangeShopRefrshCfg(1, 2)->CostCount, 40u);
  // Past shop 1's steps: the last row of the file, which is shop 4's.
  const auto* past = cfg.GetExchangeShopRefrshCfg(1, 9);
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(past->ShopType, 4);
  EXPECT_EQ(past->CostCount, 50u);
  // Gold offers follow the latest unlocked normal chapter's id: the first chapter lists two, the second three.
  EXPECT_EQ(cfg.GetShopConfigsByTypeAndLv(1, 101).size(), 2u);
  EXPECT_EQ(cfg.GetShopConfigsByTypeAndLv(1, 102).size(), 3u);
  EXPECT_EQ(cfg.GetShopAllType().front()->ShopType, 1);
}

}  // namespace
}  // namespace LumoGame
