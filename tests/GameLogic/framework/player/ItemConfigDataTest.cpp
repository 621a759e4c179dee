/*
 * Checks the item views that ItemConfigDataMgr hands out and the drop rate answers it stores.
 * Views are shared, so repeated lookups are compared by pointer, and goods and equipment rows are
 * read through the same getters. The manager is a singleton whose state outlives a test, which
 * matters for the drop rates that a logout clears.
 */
#include "GameLogic/framework/player/ItemConfigData.h"

#include <gtest/gtest.h>

using LumoGame::ItemConfigData;
using LumoGame::ItemConfigDataMgr;

TEST(ItemConfigDataTest, ViewsAreSharedAndMissingIdsMakeNothing) {
  auto& mgr = ItemConfigDataMgr::Instance();
  auto first = mgr.GetItemConfig(2001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(mgr.GetItemConfig(2001), first);
  EXPECT_EQ(ItemConfigData::GetItemConifgData(2001), first);
  EXPECT_EQ(mgr.GetItemConfig(424242), nullptr);
  // Asked twice on purpose: the first miss must not leave an entry that the second lookup would
  // return.
  EXPECT_EQ(mgr.GetItemConfig(424242), nullptr);
  EXPECT_EQ(mgr.DefaultEmptyCfgData(), mgr.GetItemConfig(1));
}

TEST(ItemConfigDataTest, GoodsAndEquipmentViews) {
  auto& mgr = ItemConfigDataMgr::Instance();
  auto ore = mgr.GetItemConfig(2001);
  EXPECT_EQ(ore->ItemType(), LumoGame::ITEM_GOODS);
  EXPECT_EQ(ore->ItemName(), "Iron ore");
  EXPECT_EQ(ore->Desc(), "Forges equipment");  // the use text, not the description
  EXPECT_EQ(ore->IconName(), "icon_ore");      // no role logged in: the male icon
  EXPECT_EQ(ore->Quality(), 2u);
  EXPECT_EQ(ore->SubType(), 1);
  EXPECT_TRUE(ore->CanCompose());
  EXPECT_EQ(ore->WearMinLv(), 1u);
  EXPECT_EQ(mgr.GetItemConfig(2002)->WearMinLv(), 12u);

  auto sword = mgr.GetItemConfig(5201);
  EXPECT_EQ(sword->ItemType(), LumoGame::ITEM_EQUIP);
  EXPECT_EQ(sword->ItemID(), 5201u);
  EXPECT_EQ(sword->Desc(), "A plain blade");
  EXPECT_EQ(sword->SubType(), 1);
  // The view of a piece answers 0, since the quality belongs to the individual record and is read
  // through GoodsInfo.
  EXPECT_EQ(sword->Quality(), 0u);
  EXPECT_FALSE(sword->CanCompose());
  EXPECT_EQ(sword->WearMinLv(), 1u);  // 0 in the table
  EXPECT_EQ(mgr.GetItemConfig(5301)->WearMinLv(), 1u);
  EXPECT_EQ(mgr.GetItemConfig(5202)->WearMinLv(), 20u);
}

TEST(ItemConfigDataTest, AnotherDropRateAnswerReplacesTheFirstInPlaceAndALogoutForgetsThem) {
  auto& mgr = ItemConfigDataMgr::Instance();
  // Starts from an empty store, whatever ran before on the shared manager.
  mgr.OnRoleLogout();
  EXPECT_EQ(mgr.GetCsClickBoxItemRes(61), nullptr);
  net::CSClickBoxItemRes first{.ItemID = 61};
  first.ItemShowRateList.resize(1);
  mgr.UpdateItemRandomRateData(first);
  mgr.UpdateItemRandomRateData(net::CSClickBoxItemRes{.ItemID = 62});
  net::CSClickBoxItemRes second{.ItemID = 61};
  second.ItemShowRateList.resize(3);
  mgr.UpdateItemRandomRateData(second);
  ASSERT_NE(mgr.GetCsClickBoxItemRes(61), nullptr);
  // The answers hold 1 and 3 rates. A count of 3 shows that the second replaced the first;
  // appending would give 4.
  EXPECT_EQ(mgr.GetCsClickBoxItemRes(61)->ItemShowRateCnt(), 3u);
  EXPECT_NE(mgr.GetCsClickBoxItemRes(62), nullptr);
  mgr.OnRoleLogout();
  EXPECT_EQ(mgr.GetCsClickBoxItemRes(61), nullptr) << "the next role asks for its own rates";
  EXPECT_EQ(mgr.GetCsClickBoxItemRes(62), nullptr);
}
