/*
 * Checks the quick-buy entries of the shop's data module, first the purchasable count on its own,
 * then entries built from server pushes. A configuration push supplies limits and prices, and a
 * separate count push supplies what was bought; both meet in one entry per item id. The
 * configuration comes first here, so that the counts have entries to land in.
 */
#include <gtest/gtest.h>

#include "GameLogic/commerce/shop/ShopDataMgr.h"

namespace LumoGame {
namespace {

net::CSQuickBuyConfigEntry Entry(uint32_t itemId, uint32_t limit) {
  return net::CSQuickBuyConfigEntry{.ItemID = itemId, .limitCnt = limit, .CurrencyType = 2, .CurrencyNum = 50};
}

TEST(QuickBuyItemDataTest, CanBuyCountFollowsTheLimitAndTheBoughtCount) {
  struct Case {
    uint32_t limit, bought, wanted, want;
  } cases[] = {{3, 2, 5, 1}, {3, 3, 5, 0}, {3, 5, 5, 0}, {0, 9, 5, 5}, {10, 2, 5, 5}};
  // With limit 3 and 2 bought, a wish for 5 is cut to 1. Buying 5 of 3 must give 0, not an
  // unsigned wrap-around; limit 0 means unlimited.
  for (const Case& c : cases) {
    QuickBuyItemData entry{.m_limitCnt = c.limit, .m_buyedCnt = c.bought};
    EXPECT_EQ(entry.GetCanBuyCnt(c.wanted), c.want) << c.limit << " " << c.bought;
  }
}

TEST(QuickBuyItemDataTest, PushesFillTheEntriesAndEachCountPushIsComplete) {
  ShopDataMgr shop;
  EXPECT_EQ(shop.GetQuickBuyItemData(7), nullptr);
  shop.HandleQuickBuyCfg(net::CSQuickBuyConfigNotify{.ConfigList = {Entry(7, 3), Entry(9, 0)}});
  shop.HandleQuickBuyData(
      net::CSQuickBuyData{.BuyedItemList = {{.ItemID = 7, .BuyedCnt = 2}, {.ItemID = 9, .BuyedCnt = 4}}});
  ASSERT_NE(shop.GetQuickBuyItemData(7), nullptr);
  EXPECT_EQ(shop.GetQuickBuyItemData(7)->m_limitCnt, 3u);
  EXPECT_EQ(shop.GetQuickBuyItemData(7)->m_currencyNum, 50);
  EXPECT_EQ(shop.GetQuickBuyItemData(7)->m_buyedCnt, 2u);
  // A later count push that leaves item 9 out means none of it was bought.
  shop.HandleQuickBuyData(net::CSQuickBuyData{.BuyedItemList = {{.ItemID = 7, .BuyedCnt = 3}}});
  EXPECT_EQ(shop.GetQuickBuyItemData(9)->m_buyedCnt, 0u);
  EXPECT_EQ(shop.GetQuickBuyItemData(7)->GetCanBuyCnt(1), 0u);
  // Positions of the configuration list; a new list keeps the entries of items it no longer names.
  EXPECT_EQ(shop.GetQuickBuyItemDataByCfgId(1)->m_itemID, 9u);
  EXPECT_EQ(shop.GetQuickBuyItemDataByCfgId(2), nullptr);
  EXPECT_EQ(shop.GetQuickBuyItemDataByCfgId(-1), nullptr);
  // The new list has one position, so position 1 is gone while item 7 can still be found by its
  // id.
  shop.HandleQuickBuyCfg(net::CSQuickBuyConfigNotify{.ConfigList = {Entry(9, 1)}});
  EXPECT_NE(shop.GetQuickBuyItemData(7), nullptr);
  EXPECT_EQ(shop.GetQuickBuyItemDataByCfgId(1), nullptr);
  shop.OnRoleLogout();
  EXPECT_EQ(shop.GetQuickBuyItemData(9), nullptr);
}

}  // namespace
}  // namespace LumoGame
