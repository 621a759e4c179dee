/*
 * Checks PlayerEquipData, which keeps the bag and the worn pieces. Bag blocks are merged entry by
 * entry under the GID, and entries of one item are also reachable through its item id. A worn
 * block instead describes the whole outfit, so positions it does not name are cleared. Most tests
 * use a local PlayerEquipData; the sort test works on the current player, which it creates and
 * drops.
 */
#include "GameLogic/framework/player/PlayerEquipData.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "PlayerTables.h"

using lumo::test::Equip;
using lumo::test::Goods;
using LumoGame::GoodsInfo;
using LumoGame::PlayerEquipData;

namespace {

// IsAll is left unset; the tests rely on such a block being merged into the bag, so entries it
// does not mention stay.
net::CSBagData Bag(std::vector<net::CSItemData> items) { return {.ItemData = std::move(items)}; }

net::CSEquipData Worn(std::vector<net::CSItemData> items) {
  return {.IsOpen = 1, .EquipList = std::move(items), .FightVal = 900, .DailyQiHunNum = 12};
}

net::CSEquipDetail Quality(int32_t quality, uint8_t isNew = 0) {
  net::CSEquipDetail d{.Quality = quality};
  d.IsNew = isNew;
  return d;
}

// Reduces a list to item ids in list order, so one comparison checks both content and sorting.
std::vector<uint32_t> Ids(const std::vector<LumoGame::GoodsInfoPtr>& list) {
  std::vector<uint32_t> ids;
  for (const auto& info : list) ids.push_back(info->ItemID());
  return ids;
}

}  // namespace

TEST(PlayerEquipDataTest, CountsAddStacksAndPieces) {
  PlayerEquipData data;
  data.UpdateBagItemData(Bag({Goods(1, 2001, 3), Goods(2, 2001, 4), Equip(11, 5201)}));
  data.UpdateEquipData(Worn({Equip(10, 5201, Quality(3))}), true);
  EXPECT_EQ(data.GetItemNum(2001), 7u);
  EXPECT_EQ(data.GetItemCountByItemId(2001), 7u);
  // One piece lies in the bag and one is worn, and both count. GetAllBagItemCnt below counts
  // entries instead: two stacks and one piece make 3, without the worn one.
  EXPECT_EQ(data.GetItemNum(5201), 2u);
  EXPECT_EQ(data.GetItemNum(2002), 0u);
  EXPECT_EQ(data.GetAllBagItemCnt(), 3);
  EXPECT_TRUE(data.IsUnLockGameMainUIEquip());
  EXPECT_EQ(data.EquipFight(), 900u);
  EXPECT_EQ(data.GetDailyQiHunNum(), 12u);
}

TEST(PlayerEquipDataTest, ACountOfZeroRemovesTheEntryAndItsStack) {
  PlayerEquipData data;
  data.UpdateBagItemData(Bag({Goods(1, 2001, 3), Goods(2, 2001, 4)}));
  data.UpdateBagItemData(Bag({Goods(1, 2001, 0), Goods(3, 2002, 0), Goods(4, 424242, 5)}));
  EXPECT_EQ(data.GetItemDataByGID(1, true), nullptr);
  EXPECT_EQ(data.GetItemDataByGID(3, true), nullptr);  // a new id with no count is ignored
  EXPECT_EQ(data.GetItemDataByGID(4, true), nullptr);  // an item without configuration is not added
  ASSERT_NE(data.GetBagItemByItemID(2001), nullptr);
  EXPECT_EQ(data.GetBagItemByItemID(2001)->size(), 1u);
  data.UpdateBagItemData(Bag({Goods(2, 2001, 9)}));
  // The count in a record is the new total, not a change: 9, not 4 + 9 = 13.
  EXPECT_EQ(data.GetItemNum(2001), 9u);
  data.UpdateBagItemData(Bag({Goods(2, 2001, 0)}));
  // When the last entry of an item goes, its list goes too, so callers get null and not an empty
  // list.
  EXPECT_EQ(data.GetBagItemByItemID(2001), nullptr);
  EXPECT_EQ(data.GetAllBagItemCnt(), 0);
}

TEST(PlayerEquipDataTest, TheBagIsFullFrom1024Entries) {
  PlayerEquipData data;
  std::vector<net::CSItemData> items;
  // All 1023 entries hold the same item under different GIDs, so the limit is shown to count
  // entries, not distinct items. One more entry makes 1024.
  for (uint32_t gid = 1; gid <= 1023; ++gid) items.push_back(Goods(gid, 2001, 1));
  data.UpdateBagItemData(Bag(items));
  EXPECT_FALSE(data.CheckBagIsFull());
  data.UpdateBagItemData(Bag({Goods(5000, 2002, 1)}));
  EXPECT_TRUE(data.CheckBagIsFull());
}

TEST(PlayerEquipDataTest, WornSlots) {
  PlayerEquipData data;
  // GID 12 is a goods item within a worn block. It fills no position, so the count below is 1.
  data.UpdateEquipData(Worn({Equip(10, 5201, Quality(3)), Equip(12, 2001)}), false);
  EXPECT_FALSE(data.IsUnLockGameMainUIEquip());  // only a notified block unlocks the button
  EXPECT_EQ(data.GetEquippedCount(), 1);
  // Unlike the grade, the minimum quality does take empty slots into account, and they pull it
  // down to 0.
  EXPECT_EQ(data.GetEquippedMinQuality(), 0);
  EXPECT_EQ(data.GetEquippedMinPinJie(), 3);  // cleared slots have no equipment row and are skipped
  for (int pos = 2; pos <= 6; ++pos) EXPECT_TRUE(GoodsInfo::IsNull(data.GetEquippedEquipDataByPos(pos).get()));
  // The second argument decides whether worn pieces are searched too; with false, GID 10 is not
  // found.
  EXPECT_EQ(data.GetItemDataByGID(10, false), nullptr);
  EXPECT_EQ(data.GetItemDataByGID(10, true), data.GetEquippedEquipDataByPos(1));
  EXPECT_EQ(data.GetEquippedData().size(), 1u);

  // An empty weapon slot starts the minimum grade at 0, whatever the other slots hold.
  data.UpdateEquipData(Worn({Equip(20, 5301, Quality(4)), Equip(21, 5401, Quality(2))}), false);
  EXPECT_EQ(data.GetEquippedMinPinJie(), 0);
  EXPECT_EQ(data.GetEquippedCount(), 2);
  EXPECT_EQ(data.GetEquippedSuitNum(*data.GetEquippedEquipDataByPos(2)), 2);
  data.UpdateEquipData(Worn({Equip(10, 5201), Equip(20, 5301), Equip(21, 5401)}), false);
  // With the weapon back, the minimum starts at its grade 3, and neither of the other two pieces
  // lowers it.
  EXPECT_EQ(data.GetEquippedMinPinJie(), 3);
}

TEST(PlayerEquipDataTest, TabsListTheirItems) {
  PlayerEquipData data;
  data.UpdateBagItemData(Bag({Goods(1, 2001, 3), Equip(2, 5202), Goods(3, 2002, 1), Goods(4, 3001, 5)}));
  EXPECT_EQ(Ids(data.GetItemListByTapType(0)), (std::vector<uint32_t>{5202, 2001, 2002, 3001}));
  EXPECT_EQ(Ids(data.GetItemListByTapType(1)), (std::vector<uint32_t>{5202}));
  EXPECT_EQ(Ids(data.GetItemListByTapType(2)), (std::vector<uint32_t>{2001, 3001}));
  EXPECT_EQ(Ids(data.GetItemListByTapType(3)), (std::vector<uint32_t>{2002}));
  // Tab 4 keeps the order in which the block brought the entries, GID 1 to 4, while tab 0 moves
  // the piece in front of the goods.
  EXPECT_EQ(Ids(data.GetItemListByTapType(4)), (std::vector<uint32_t>{2001, 5202, 2002, 3001}));
}

TEST(PlayerEquipDataTest, NewMarksFollowTheServer) {
  PlayerEquipData data;
  data.UpdateBagItemData(Bag({Equip(7, 5202, Quality(1, 1))}));
  EXPECT_TRUE(data.IsNewEquipItem(7));
  data.UpdateBagItemData(Bag({Equip(7, 5202, Quality(1, 0))}));
  EXPECT_FALSE(data.IsNewEquipItem(7));
}

TEST(PlayerEquipDataTest, SortsPutWornAndBetterPiecesFirst) {
  auto& player = LumoGame::CreateCurPlayerData();
  auto& data = player.EquipData();
  data.UpdateBagItemData(Bag({Equip(30, 5202, Quality(5)), Goods(31, 2001, 1)}));
  data.UpdateEquipData(Worn({Equip(10, 5201, Quality(1))}), false);
  std::vector<LumoGame::GoodsInfoPtr> pieces = {data.GetItemDataByGID(30, true), data.GetItemDataByGID(10, true)};
  PlayerEquipData::UltimateSort(pieces);
  EXPECT_EQ(Ids(pieces), (std::vector<uint32_t>{5201, 5202}));  // worn grade 3 before spare grade 5
  EXPECT_TRUE(GoodsInfo::IsWearing(pieces[0].get()));
  EXPECT_FALSE(GoodsInfo::IsWearing(pieces[1].get()));

  // The bag list does not contain worn pieces, so the sword is added by hand. The variable is a
  // copy, and adding to it leaves the bag unchanged.
  auto all = data.GetAllBagItemDatas();
  all.push_back(data.GetEquippedEquipDataByPos(1));
  // A mixed list keeps one order however it starts: the pieces first, in their own order, then the goods.
  for (auto start : {all, std::vector<LumoGame::GoodsInfoPtr>(all.rbegin(), all.rend())}) {
    PlayerEquipData::UltimateSort(start);
    EXPECT_EQ(Ids(start), (std::vector<uint32_t>{5201, 5202, 2001}));
  }
  PlayerEquipData::SortByAll(all);
  // Being worn gives no advantage in this sort: the spare 5202 comes before the worn 5201, the
  // reverse of UltimateSort.
  EXPECT_EQ(Ids(all), (std::vector<uint32_t>{5202, 5201, 2001}));
  PlayerEquipData::SortByID(all);
  EXPECT_EQ(Ids(all), (std::vector<uint32_t>{2001, 5201, 5202}));
  // The current player is global; left in place, it would be seen by tests that expect no role.
  LumoGame::DropCurPlayerData();
}
