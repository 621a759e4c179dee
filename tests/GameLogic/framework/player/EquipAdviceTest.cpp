#include <gtest/gtest.h>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameProto/net/Account.h"
#include "PlayerTables.h"

using lumo::test::Equip;
using lumo::test::Goods;
using LumoGame::GoodsInfo;
using LumoGame::PlayerEquipData;

namespace {

// The bronze sword at level 2 and star 5, quality 5 and prefix 2, with a ruby in hole 1 and a plain extra
// attribute of 12.5 on attribute 3.
net::CSEquipDetail KeenSword() {
  net::CSEquipDetail d{.Level = 2, .Quality = 5, .Prefix = 2};
  d.StarLv = 5;
  d.EquipHoleStone = {{.HoleID = 1, .StoneID = 4001}};
  d.ExtraAttrData.ExtraAttrList = {{.ZhaoShiID = 0, .AttrID = 3, .AttrValue = 12.5f},
                                   {.ZhaoShiID = 8, .AttrID = 3, .AttrValue = 99.0f}};
  return d;
}

class EquipAdviceTest : public ::testing::Test {
 protected:
  void SetUp() override { player = &LumoGame::CreateCurPlayerData(); }
  void TearDown() override { LumoGame::DropCurPlayerData(); }
  PlayerEquipData& Data() { return player->EquipData(); }
  LumoGame::PlayerData* player = nullptr;
};

}  // namespace

TEST_F(EquipAdviceTest, FightValueOfAPiece) {
  GoodsInfo sword;
  sword.UpdateData(Equip(1, 5201, KeenSword()));
  // Damage: 2 x ((10 + 1.2 x 100) + (4 + 0.1 x 120)) = 292; health: 0.5 x (1.2 x 50 + 0.1 x 60) = 33;
  // the extra attribute: 12.5 x 1.5 x 1 = 18.75; the ruby: 0.5 x 20 = 10. Moves' extra attributes do not count.
  EXPECT_FLOAT_EQ(PlayerEquipData::GetFightByGoodsInfo(sword, 0, false), 343.75f);
  EXPECT_FLOAT_EQ(PlayerEquipData::GetFightByGoodsInfo(sword, 0, true), 353.75f);
  EXPECT_FLOAT_EQ(PlayerEquipData::GetFightByGoodsInfo(sword, 1, false), 333.75f);  // level 1 adds 5, not 10
  EXPECT_FLOAT_EQ(PlayerEquipData::GetFightByGoodsInfo(sword, 9, false), 343.75f);  // capped at level 2
  GoodsInfo plain;
  plain.UpdateData(Equip(2, 5201, {}));
  EXPECT_FLOAT_EQ(PlayerEquipData::GetFightByGoodsInfo(plain, 0, false), 2 * 100 + 0.5f * 50);
  GoodsInfo ore;
  ore.UpdateData(Goods(3, 2001, 1));
  EXPECT_FLOAT_EQ(PlayerEquipData::GetFightByGoodsInfo(ore, 0, true), 0.0f);
}

TEST_F(EquipAdviceTest, EquipAndChangeAdvice) {
  player->SetLevel(10);
  Data().UpdateBagItemData(net::CSBagData{.ItemData = {Equip(5, 5201, KeenSword()), Equip(6, 5202)}});
  EXPECT_TRUE(Data().CheckCanEquipByPos(1));
  EXPECT_FALSE(Data().CheckCanEquipByPos(2));
  EXPECT_EQ(Data().GetEquipItemDataByPos(1)->ItemGID(), 5u);
  EXPECT_TRUE(Data().CheckCanEquip());

  Data().UpdateEquipData(net::CSEquipData{.EquipList = {Equip(9, 5201)}}, false);
  EXPECT_FALSE(Data().CheckCanEquipByPos(1));
  EXPECT_TRUE(Data().CheckHasSameEquipEquippedByPos(1));
  EXPECT_FALSE(Data().CheckHasSameEquipEquippedByPos(2));
  // The keen sword beats the plain one worn; the jade sword needs level 20.
  EXPECT_TRUE(Data().CheckCanChangeEquippingEquip(*Data().GetItemDataByGID(5, false)));
  EXPECT_FALSE(Data().CheckCanChangeEquippingEquip(*Data().GetItemDataByGID(6, false)));
  EXPECT_FALSE(Data().CheckCanChangeEquippingEquip(*Data().GetItemDataByGID(9, true)));
}

TEST_F(EquipAdviceTest, InlayLevelUpAndCompound) {
  Data().UpdateEquipData(net::CSEquipData{.EquipList = {Equip(9, 5201, net::CSEquipDetail{.Level = 1})}}, false);
  const auto& worn = *Data().GetEquippedEquipDataByPos(1);
  EXPECT_FALSE(Data().CheckCanInlayByData(worn));  // no ruby held
  Data().UpdateBagItemData(net::CSBagData{.ItemData = {Goods(20, 4001, 2)}});
  EXPECT_TRUE(Data().CheckCanInlayByData(worn));
  EXPECT_TRUE(Data().CheckCanInlay());

  // Levelling to 2 costs 200 gold; the cap of grade 3 at quality 0 has no row, so only the money decides.
  EXPECT_FALSE(Data().CheckCanLevelUpByData(worn));
  auto base = net::CSRoleBaseData{.Gold = 200};
  player->UpdateRoleBaseData(base, false);
  EXPECT_TRUE(Data().CheckCanLevelUpByData(worn));
  EXPECT_TRUE(Data().CheckCanStronger());

  // Three rubies make one compound.
  const auto ruby = Data().GetItemDataByGID(20, false);
  ASSERT_NE(ruby, nullptr);
  EXPECT_FALSE(Data().CheckCanCompoundByData(*ruby));
  Data().UpdateBagItemData(net::CSBagData{.ItemData = {Goods(21, 4001, 1)}});
  EXPECT_TRUE(Data().CheckCanCompoundByData(*ruby));
  EXPECT_TRUE(Data().CheckCanCompoundByType(1));
  EXPECT_FALSE(Data().CheckCanCompoundByData(*Data().GetItemDataByGID(9, true)));
}
