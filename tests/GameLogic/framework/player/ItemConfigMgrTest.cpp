#include "GameLogic/framework/player/ItemConfigMgr.h"

#include <gtest/gtest.h>

#include <limits>

using LumoGame::ItemConfigMgr;

namespace {

ItemConfigMgr& Cfg() { return ItemConfigMgr::Instance(); }

uint32_t SuitStar(const ResDef::EquipStarLvSuitConfig* row) { return row ? row->SuitStarLv : 99; }

}  // namespace

TEST(ItemConfigMgrTest, StarSuitRowsRoundToWakeUpStages) {
  // The sample suit rows sit at 4 and 8; 99 marks no row.
  const struct {
    uint32_t star, up, down;
  } cases[] = {{0, 99, 99}, {1, 4, 99}, {4, 4, 4}, {5, 8, 4}, {7, 8, 4}, {8, 8, 8}, {9, 99, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(SuitStar(Cfg().GetEquipStarLvSuitConfig(c.star)), c.up) << c.star;
    EXPECT_EQ(SuitStar(Cfg().GetEquipMinStarLvSuitConfig(c.star)), c.down) << c.star;
  }
  EXPECT_EQ(Cfg().GetEquipStarLvSuitCfgTypeLv(0), 4);
  EXPECT_EQ(Cfg().GetEquipStarLvSuitCfgTypeLv(1), 8);
  EXPECT_EQ(Cfg().GetEquipStarLvSuitCfgTypeLv(2), std::numeric_limits<int32_t>::min());
  const auto& list = Cfg().GetEquipStarLvList();
  EXPECT_EQ(list, (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(&Cfg().GetEquipStarLvList(), &list);
}

TEST(ItemConfigMgrTest, ItemsOfCostumesCurrenciesAndWays) {
  EXPECT_EQ(Cfg().GetFashionItemID(801), 3002u);
  EXPECT_EQ(Cfg().GetFashionItemID(0), 40101u);  // the first row, in path order, that activates no costume
  EXPECT_EQ(Cfg().GetFashionItemID(999), 0u);
  EXPECT_EQ(Cfg().GetItemIdByBootyItemType(2), 90002u);  // two rows name it: the first wins
  EXPECT_EQ(Cfg().GetItemIdByBootyItemType(2), 90002u);
  EXPECT_EQ(Cfg().GetItemIdByBootyItemType(77), 0u);
  EXPECT_EQ(Cfg().GetItemIdByCurrencyType(3), 90003u);
  EXPECT_EQ(Cfg().GetItemIdByCurrencyType(9), 90009u);
  EXPECT_EQ(Cfg().GetItemIdByCurrencyType(14), 0u);  // a currency without an item
  EXPECT_EQ(Cfg().GetGoodsWayIdList(2001), (std::vector<uint32_t>{7, 9}));
  EXPECT_TRUE(Cfg().GetGoodsWayIdList(2002).empty());
  EXPECT_TRUE(Cfg().GetGoodsWayIdList(123456).empty());
}

// A currency drawn in a top bar or a price and the item that stands for it in a reward list are one thing: one
// name, one picture.
TEST(ItemConfigMgrTest, ACurrencyAndItsItemShareTheirNameAndPicture) {
  int checked = 0;
  for (uint32_t type = 1; type <= 64; ++type) {
    const ResDef::CurrencyTypeConfig* currency = Cfg().GetCurrencyTypeCfg(type);
    if (currency == nullptr || currency->ItemId == 0) continue;
    const ResDef::GoodsConfig* item = Cfg().GetGoodsConfig(static_cast<int32_t>(currency->ItemId));
    if (item == nullptr) continue;  // a sample row whose item the tables leave out
    EXPECT_EQ(currency->CurrencyName, item->Name) << "currency " << type;
    EXPECT_EQ(currency->Icon, item->IconName_Man) << currency->CurrencyName;
    ++checked;
  }
  EXPECT_GE(checked, 6) << "the sample currencies with items";
}

TEST(ItemConfigMgrTest, KeyedLookups) {
  ASSERT_NE(Cfg().GetEquipReforgeCfg(3, 5, 2), nullptr);
  EXPECT_EQ(Cfg().GetEquipReforgeCfg(3, 5, 2)->MoneyNum, 700);
  EXPECT_EQ(Cfg().GetEquipReforgeCfg(3, 2, 5), nullptr);
  EXPECT_EQ(Cfg().GetEquipUpLevelCfg(1, 2)->MoneyNum, 200);
  EXPECT_EQ(Cfg().GetEquipUpStarLvConfig(1, 5)->WakeUpLv, 1);
  EXPECT_EQ(Cfg().GetEquipMaxUpLevelConfig(3), Cfg().GetEquipMaxUpLevelConfig(3, 1));
  EXPECT_TRUE(Cfg().HasConnectionFashion(801));
  EXPECT_FALSE(Cfg().HasConnectionFashion(802));
  EXPECT_FALSE(Cfg().HasConnectionFashion(999));
}

TEST(ItemConfigMgrTest, EquipmentLookFrames) {
  EXPECT_FALSE(ItemConfigMgr::CheckFashionIsRange(100));
  EXPECT_TRUE(ItemConfigMgr::CheckFashionIsRange(101));
  EXPECT_TRUE(ItemConfigMgr::CheckFashionIsRange(106));
  EXPECT_FALSE(ItemConfigMgr::CheckFashionIsRange(107));
  EXPECT_EQ(ItemConfigMgr::GetEquipRangeFashionType(104), 4u);
  EXPECT_EQ(ItemConfigMgr::GetEquipRangeFashionType(107), 0u);
}

TEST(ItemConfigMgrTest, FateSetsOfACostumeAreListedOnceAndHiddenOnesLeftOut) {
  EXPECT_EQ(Cfg().GetContainFashionYuanFenList(801), (std::vector<uint32_t>{33, 31}));  // the coat's bond too
  EXPECT_EQ(Cfg().GetContainFashionYuanFenList(803), (std::vector<uint32_t>{31}));
  EXPECT_TRUE(Cfg().GetContainFashionYuanFenList(999).empty());
}
