#include "GameLogic/framework/player/PlayerFashionData.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Costume.h"
#include "PlayerTables.h"

namespace LumoGame {
namespace {

using lumo::test::Goods;

// The sample costumes: 801 a robe (three stars), 802 a mount skin bought with diamonds, 803 a sword look shown
// once its item is held, 804 a ring look. Bond 31 joins 801 and 802 at level 1 and 801 and 803 at level 2.
net::CSFashionData Block(std::vector<net::CSFashionEntry> entries) {
  net::CSFashionData data;
  data.FashionList = std::move(entries);
  return data;
}

class PlayerFashionDataTest : public ::testing::Test {
 protected:
  PlayerFashionDataTest() : player_(CreateCurPlayerData()) {}
  ~PlayerFashionDataTest() override { DropCurPlayerData(); }
  PlayerFashionData& Fashion() { return player_.FashionData(); }
  void Hold(std::vector<net::CSItemData> items) { player_.UpdateBagItemData({.IsAll = 1, .ItemData = items}); }
  void Bonds(std::vector<net::CSFashionYuanfenEntry> entries) {
    net::CSFashionYuanfenData data;
    data.YuanfenList = std::move(entries);
    Fashion().UpdateFashionYuanFen(data);
  }

  PlayerData& player_;
};

TEST_F(PlayerFashionDataTest, ABlockMergesTheTableFillsTheRestAndNothingIsEverRemoved) {
  Fashion().UpdateFashionData(Block({{.FashionID = 801, .IsWear = 1, .StarLevel = 2}}));
  EXPECT_EQ(Fashion().FashionInfoMaps().Size(), 14u);  // with the mount and wing stages' skins
  EXPECT_TRUE(Fashion().CheckFashionActive(801));
  EXPECT_FALSE(Fashion().CheckFashionActive(804));
  ASSERT_NE(Fashion().GetFashionInfoByFashionId(804), nullptr);
  EXPECT_EQ(Fashion().GetFashionInfoByFashionId(999), nullptr);
  EXPECT_EQ(Fashion().GetWearingClothFashion(), 801u);
  EXPECT_EQ(Fashion().GetWearingWeaponFashion(FashionType::HorseFashionType), 0u);
  EXPECT_FALSE(Fashion().CheckIsWearingFashionByFashionType(FashionType::ClothFashionType));  // clothes never count
  EXPECT_EQ(Fashion().GetFashionInfosByFashionType(FashionType::ClothFashionType, false).size(), 4u);
  EXPECT_TRUE(Fashion().GetFashionInfosByFashionType(FashionType::HorseFashionType, true).empty());
  EXPECT_EQ(Fashion().GetFashionInfosByFashionType(FashionType::WingFashionType, false).size(), 2u);
  EXPECT_EQ(Fashion().GetWeaponFashionInfo(false).size(), 4u);  // sword, bow, fan and knives
  EXPECT_EQ(Fashion().GetFashionTypeNameByFashionType(FashionType::HorseFashionType), "Mount");
  EXPECT_EQ(Fashion().GetFashionTypeNameByFashionType(FashionType::WingFashionType), "Wing");

  Fashion().UpdateFashionData(Block({{.FashionID = 802, .IsWear = 1}}));
  EXPECT_TRUE(Fashion().CheckFashionActive(801));  // missing from the block: kept as it was
  EXPECT_EQ(Fashion().GetFashionInfoByFashionId(801)->FashionStar(), 2u);
  EXPECT_TRUE(Fashion().CheckIsWearingFashionByFashionType(FashionType::HorseFashionType));
  EXPECT_EQ(Fashion().GetFashionInfosByFashionType(FashionType::ClothFashionType, false).size(), 4u);  // no twin
}

TEST_F(PlayerFashionDataTest, StarAndBondBonusesAddUpAndTheBondsScoreIsTheDifference) {
  Fashion().UpdateFashionData(Block({{.FashionID = 801, .StarLevel = 2}, {.FashionID = 802}}));
  ASSERT_EQ(Fashion().FashionBaseAttrMgr().listEffect().size(), 1u);
  EXPECT_FLOAT_EQ(Fashion().FashionBaseAttrMgr().listEffect()[0]->m_value, 220);
  EXPECT_EQ(Fashion().GetYuanFenFightVal(), 0u);
  EXPECT_TRUE(Fashion().BYuanFenShowRed());  // bond 31 can rise: both costumes are owned

  Bonds({{.YuanfenID = 31, .Level = 1}, {.YuanfenID = 77, .Level = 3}});  // 77 has no row: a level, no bonus
  EXPECT_EQ(Fashion().GetFashionYuanFenLv(31), 1);
  EXPECT_EQ(Fashion().GetFashionYuanFenLv(77), 3);
  EXPECT_EQ(Fashion().GetFashionYuanFenDicCnt(), 2u);
  EXPECT_EQ(Fashion().GetYuanFenFightVal(), 20u);   // damage 10, weighing 2
  EXPECT_FALSE(Fashion().CheckYuanFenElemRed(31));  // level 2 needs the sword look
  EXPECT_TRUE(Fashion().BYuanFenShowRed());         // the hidden bond 32 needs only the robe
  Bonds({{.YuanfenID = 31, .Level = 1}, {.YuanfenID = 32, .Level = 1}, {.YuanfenID = 77, .Level = 3}});
  EXPECT_FALSE(Fashion().BYuanFenShowRed());

  Bonds({{.YuanfenID = 31, .Level = 2}});           // +50 % health through the robe: 220 becomes 330
  EXPECT_EQ(Fashion().GetFashionYuanFenLv(77), 0);  // the push carries every bond
  const ActorAttrImpactData* health = Fashion().FashionAllAttrMgr().GetOneTypeData(1);
  ASSERT_NE(health, nullptr);
  EXPECT_FLOAT_EQ(health->m_value, 330);
  EXPECT_EQ(Fashion().GetYuanFenFightVal(), 55u);  // 110 more health at 0.5
}

TEST_F(PlayerFashionDataTest, ActivationChecksFollowTheActivationKind) {
  Fashion().UpdateFashionData(Block({{.FashionID = 801, .StarLevel = 3}}));
  FashionInfo& ring = *Fashion().GetFashionInfoByFashionId(804);
  FashionInfo& sword = *Fashion().GetFashionInfoByFashionId(803);
  FashionInfo& mount = *Fashion().GetFashionInfoByFashionId(802);
  EXPECT_FALSE(PlayerFashionData::CheckCanActiveByGood(ring));
  EXPECT_FALSE(Fashion().CheckAllCanActive());
  Hold({Goods(1, 4001, 1), Goods(2, 3001, 1)});
  EXPECT_TRUE(PlayerFashionData::CheckCanActiveByGood(ring));
  EXPECT_FALSE(Fashion().CheckFashionNodeCanActive());  // a ring look is an equipment frame
  EXPECT_TRUE(Fashion().CheckCanActiveByFashionType(FashionType::RingFrameFashionType));
  EXPECT_TRUE(PlayerFashionData::CheckShowActiveBtn(sword));  // kind 3: the item held at all
  EXPECT_FALSE(PlayerFashionData::CheckCanActiveByGood(sword));
  EXPECT_FALSE(PlayerFashionData::CheckShowActiveBtn(mount));  // bought, never shown as activatable
  EXPECT_FALSE(PlayerFashionData::CheckShowActiveBtn(*Fashion().GetFashionInfoByFashionId(801)));  // owned
  EXPECT_TRUE(PlayerFashionData::CheckCanActiveFashion(4001, 1));
  EXPECT_FALSE(PlayerFashionData::CheckCanActiveFashion(4001, 2));

  EXPECT_TRUE(Fashion().IsMaxStarByItemId(3002, false));   // the robe's item, the robe at its last star
  EXPECT_FALSE(Fashion().IsMaxStarByItemId(4001, false));  // activates no costume
}

TEST_F(PlayerFashionDataTest, TheSortPutsWornFirstAndItemShownCostumesLast) {
  Fashion().UpdateFashionData(Block({{.FashionID = 802, .IsWear = 1}, {.FashionID = 804}}));
  FashionInfoList list;
  for (const auto& [id, info] : Fashion().FashionInfoMaps()) list.push_back(info);
  Fashion().SortFashionList(list);
  std::vector<uint32_t> ids;
  for (const auto& info : list) ids.push_back(info->FashionID());
  // The worn mount; the owned ring; the stage skins and the rest, which are neither, by quality and id, the arena
  // banner among them; the sword look, shown by its item, last.
  EXPECT_EQ(ids, (std::vector<uint32_t>{802, 804, 811, 821, 812, 822, 806, 808, 809, 801, 807, 810, 805, 803}));

  DropCurPlayerData();
  FashionInfoList unsorted = {list.back(), list[0]};
  PlayerFashionData().SortFashionList(unsorted);  // no player: unchanged
  EXPECT_EQ(unsorted[0]->FashionID(), 803u);
  CreateCurPlayerData();
}

// A sort needs an order: two costumes sort the same whichever comes first. The arena banner (activation kind 4,
// quality 5) against the dusk bow (kind 1, quality 4) is the pair a rule looking at one side's kind alone split.
TEST_F(PlayerFashionDataTest, EveryTwoCostumesSortTheSameWhicheverComesFirst) {
  Fashion().UpdateFashionData(Block({{.FashionID = 802, .IsWear = 1}, {.FashionID = 804}}));
  FashionInfoList all;
  for (const auto& [id, info] : Fashion().FashionInfoMaps()) all.push_back(info);
  for (const FashionInfoPtr& a : all) {
    for (const FashionInfoPtr& b : all) {
      if (a == b) continue;
      FashionInfoList ab = {a, b}, ba = {b, a};
      Fashion().SortFashionList(ab);
      Fashion().SortFashionList(ba);
      EXPECT_EQ(ab[0]->FashionID(), ba[0]->FashionID()) << a->FashionID() << " against " << b->FashionID();
    }
  }
}

}  // namespace
}  // namespace LumoGame
