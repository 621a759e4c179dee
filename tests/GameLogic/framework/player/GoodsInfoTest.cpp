/*
 * Fills LumoGame::GoodsInfo from its different sources and checks what the getters and static
 * checks then answer. The sources are equipment and goods records of the server, reward rows,
 * booty awards, shown booty entries and a plain id, level and count. Detail builds the equipment
 * part, and the Equip and Goods helpers wrap it or a stack into an item record. The tests work on
 * local GoodsInfo objects, so the order of UpdateData and ClearData calls within a test decides
 * which fields survive. Expected names, prices and star limits depend on the sample tables behind
 * PlayerTables.h.
 */
#include "GameLogic/framework/player/GoodsInfo.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/testing/RecordingCrashReport.h"
#include "PlayerTables.h"

using lumo::test::Equip;
using lumo::test::Goods;
using LumoGame::GoodsInfo;

namespace {

// Only star, quality and prefix vary; the rest is fixed because the tests check it, such as level
// 2 and the single stone and attribute. InitQuality 2 and InitPrefix 1 let the initial reforge row
// differ from the current one.
net::CSEquipDetail Detail(uint32_t star, int32_t quality, int32_t prefix) {
  net::CSEquipDetail d{.Level = 2, .Quality = quality, .InitQuality = 2, .Prefix = prefix, .InitPrefix = 1};
  d.StarLv = star;
  d.WishVal = 30;
  d.ReforgeUseQiHun = 7;
  d.IsLock = 1;
  d.IsNew = 1;
  d.EquipHoleStone = {{.HoleID = 1, .StoneID = 4001}};
  d.ExtraAttrData.ExtraAttrList = {{.ZhaoShiID = 0, .AttrID = 3, .AddType = 1, .AttrValue = 12.5f}};
  return d;
}

}  // namespace

TEST(GoodsInfoTest, EquipmentRecordFillsThePiece) {
  GoodsInfo info;
  auto detail = Detail(5, 5, 2);
  // AttrID 9 differs from the 3 that Detail puts into the current list, so the later check can
  // tell the pending re-roll from the attributes in use.
  detail.XiLianTmpExtraAttrData = net::CSExtraAttrData{.ExtraAttrList = {{.AttrID = 9}}};
  info.UpdateData(Equip(77, 5201, detail));
  EXPECT_EQ(info.ItemGID(), 77u);
  EXPECT_EQ(info.ItemID(), 5201u);
  EXPECT_EQ(info.ItemName(), "Bronze sword");
  EXPECT_EQ(info.EquipPos(), 1);
  EXPECT_EQ(info.Level(), 2u);
  EXPECT_EQ(info.EquipQuality(), 5);
  EXPECT_EQ(info.StoneCnt(), 1);
  EXPECT_TRUE(info.EquipLockState());
  EXPECT_TRUE(info.IsNewGoods());
  EXPECT_EQ(info.ReforgeReturnQiHun(), 3u);  // floor(0.5 x 7)
  ASSERT_TRUE(info.ExtraAttrData());
  EXPECT_EQ(info.ExtraAttrData()->ExtraAttrCount(), 1);
  // Star 5 is in wake-up stage 1, which holds the stars 4 to 7.
  EXPECT_EQ(info.EquipWakeUpLv(), 1);
  EXPECT_EQ(info.EquipWakeUpMinStarLv(), 4u);
  // The upper limit is exclusive, being the first star of the next stage: 4 <= 5 < 8.
  EXPECT_EQ(info.EquipWakeUpMaxStarLv(), 8u);
  EXPECT_EQ(info.EquipMaxStarNum(), 8);
  EXPECT_FALSE(info.IsMaxEquipStar());
  EXPECT_EQ(info.EquipLastWakeUpStarLv(), 4u);
  // Quality 5 with prefix 2 finds the row costing 700, while the initial pair 2 and 1 finds the
  // one costing 300. Mixing up the two pairs would fail here.
  EXPECT_EQ(info.GetEquipReforgeConfig()->MoneyNum, 700);
  EXPECT_EQ(info.GetInitEquipReforgeConfig()->MoneyNum, 300);
  EXPECT_NE(info.GetEquipSuitConfig(), nullptr);
  EXPECT_TRUE(GoodsInfo::IsEquip(&info));

  // A later record without a re-roll keeps the pending one; a goods record keeps the equipment fields.
  info.UpdateData(Equip(77, 5201, Detail(8, 4, 1)));
  ASSERT_TRUE(info.ExtraXiLianAttrData());
  EXPECT_EQ(info.ExtraXiLianAttrData()->ExtraAttrList[0].AttrID, 9);
  EXPECT_TRUE(info.IsMaxEquipStar());
  // The type and count change to those of the stack, but level 2, star 8 and quality 4 still come
  // from the second equipment record. Code reading equipment getters must therefore look at the
  // item type first.
  info.UpdateData(Goods(77, 2001, 3));
  EXPECT_EQ(info.ItemType(), LumoGame::ITEM_GOODS);
  EXPECT_EQ(info.ItemNum(), 3u);
  EXPECT_EQ(info.Level(), 2u);
  EXPECT_EQ(info.EquipStarLv(), 8u);
  EXPECT_EQ(info.EquipQuality(), 4);
}

TEST(GoodsInfoTest, ClearedSlotIsNullAndKeepsWhatThePartSays) {
  GoodsInfo info;
  info.UpdateData(Equip(5, 5201, Detail(5, 5, 2)));
  // Clearing resets the ids, the type and the star, but level and lock state stay as the record
  // set them. An emptied slot has to be recognised through IsNull, not through those leftovers.
  info.ClearData();
  EXPECT_TRUE(GoodsInfo::IsNull(&info));
  EXPECT_TRUE(GoodsInfo::IsNull(nullptr));
  EXPECT_FALSE(GoodsInfo::IsEquip(&info));
  EXPECT_EQ(info.ItemGID(), 0u);
  EXPECT_EQ(info.ItemType(), LumoGame::ITEM_ALL);
  EXPECT_EQ(info.EquipStarLv(), 0u);
  EXPECT_EQ(info.Level(), 2u);
  EXPECT_TRUE(info.EquipLockState());
  EXPECT_FALSE(GoodsInfo::IsWearing(&info));
}

TEST(GoodsInfoTest, RewardsAndShownItems) {
  GoodsInfo fixed;
  // Under reward type 8 the id 7001 is not the item itself: it resolves to piece 5202 with quality
  // 4.
  fixed.UpdateData(8, 7001, 1, {});
  EXPECT_EQ(fixed.ItemID(), 5202u);
  EXPECT_EQ(fixed.ItemType(), LumoGame::ITEM_EQUIP);
  EXPECT_EQ(fixed.EquipQuality(), 4);

  // When type 8 finds no reward row for the id, the id is taken as the item, so 2001 stays 2001
  // and gets its own type.
  GoodsInfo noRow;
  noRow.UpdateData(8, 2001, 2, {});
  EXPECT_EQ(noRow.ItemID(), 2001u);
  EXPECT_EQ(noRow.ItemType(), LumoGame::ITEM_GOODS);

  GoodsInfo gold;
  // The award id is 0 here, so the item has to come from the award type: 2 stands for item 90002.
  gold.UpdateData(net::CSBootyAwardItem{.AwardItemType = 2, .AwardItemID = 0, .AwardItemCnt = 500});
  EXPECT_EQ(gold.ItemID(), 90002u);
  EXPECT_EQ(gold.ItemNum(), 500u);

  GoodsInfo piece;
  // The run parameters are positional: the first, 3, becomes the quality and the second, 2, the
  // prefix.
  piece.UpdateData(
      net::CSBootyAwardItem{.AwardItemType = 7, .AwardItemID = 5301, .AwardItemCnt = 1, .AwardItemRunParam = {3, 2}});
  EXPECT_EQ(piece.ItemType(), LumoGame::ITEM_EQUIP);
  EXPECT_EQ(piece.EquipQuality(), 3);
  EXPECT_EQ(piece.EquipPrefix(), 2);

  GoodsInfo shown;
  // BootyQuality is read back through EquipQuality, so a shown reward carries its quality in the
  // equipment field.
  shown.UpdateData(ResDef::BootyConfig{.ItemType = 1, .ItemID = 2002, .ItemCnt = 4, .BootyQuality = 3});
  EXPECT_EQ(shown.ItemID(), 2002u);
  EXPECT_EQ(shown.ItemNum(), 4u);
  EXPECT_EQ(shown.EquipQuality(), 3);

  GoodsInfo missing;
  // The three numbers are item id, level and count. Without a table row ItemID answers 0 instead
  // of the id passed in, while the count of 9 is still stored.
  missing.UpdateData(424242, 3, 9);
  EXPECT_EQ(missing.ItemID(), 0u);
  EXPECT_EQ(missing.ItemName(), "");
  EXPECT_EQ(missing.ItemType(), LumoGame::ITEM_GOODS);
  EXPECT_EQ(missing.ItemNum(), 9u);
}

TEST(GoodsInfoTest, ExtraAttributesFromATableOnlyFillAnEmptyPiece) {
  GoodsInfo info;
  // An empty list leaves the attributes absent instead of creating an empty set, so the piece can
  // still be filled below.
  info.SetExtraAttrData({});
  EXPECT_FALSE(info.ExtraAttrData());
  const ResDef::ResZhaoShiAttrImpactData impacts[] = {{.ZhaoShiID = 4, .DataType = 300, .AddType = 2, .Value = 1.5f}};
  info.SetExtraAttrData(impacts);
  ASSERT_TRUE(info.ExtraAttrData());
  const auto& entry = info.ExtraAttrData()->ExtraAttrList.at(0);
  EXPECT_EQ(entry.ZhaoShiID, 4);
  // The table's data type is cut to its low byte: 300 - 256 = 44.
  EXPECT_EQ(entry.AttrID, 300 & 0xFF);
  EXPECT_EQ(entry.AddType, 2);
  EXPECT_FLOAT_EQ(entry.AttrValue, 1.5f);
  const ResDef::ResZhaoShiAttrImpactData other[] = {{.ZhaoShiID = 9}};
  info.SetExtraAttrData(other);
  EXPECT_EQ(info.ExtraAttrData()->ExtraAttrList.at(0).ZhaoShiID, 4);
}

TEST(GoodsInfoTest, ChecksOfGoodsRows) {
  GoodsInfo clip;
  clip.UpdateData(3001, 0, 12);
  EXPECT_TRUE(GoodsInfo::IsFashionDebris(clip));
  // Whole costumes are counted: 12 / 5 gives 2, and the two fragments left over do not matter.
  EXPECT_EQ(GoodsInfo::MaxFashionDebrisNum(clip), 2u);  // five fragments a costume
  GoodsInfo robe;
  robe.UpdateData(3002, 0, 1);
  EXPECT_FALSE(GoodsInfo::IsFashionRangeItem(&robe));  // the robe dresses the body: no equipment look
  EXPECT_FALSE(GoodsInfo::IsFashionDebris(robe));
  GoodsInfo ore;
  ore.UpdateData(2001, 0, 1);
  EXPECT_TRUE(GoodsInfo::IsHasGetWay(&ore));
  EXPECT_FALSE(GoodsInfo::IsHasGetWay(&robe));
  EXPECT_FALSE(GoodsInfo::IsHasGetWay(nullptr));
  GoodsInfo ruby;
  ruby.UpdateData(4001, 0, 1);
  EXPECT_TRUE(GoodsInfo::IsStone(ruby));
  EXPECT_FALSE(GoodsInfo::IsStone(ore));
  // Positions 2, 4 and 6 give 100 plus the position. The values 0 and 7 lie outside the slots 1 to
  // 6 and fall back to 101, the frame of position 1.
  for (auto [pos, frame] : {std::pair{0, 101}, {1, 101}, {2, 102}, {4, 104}, {6, 106}, {7, 101}}) {
    EXPECT_EQ(GoodsInfo::GetEquipRangeFashionType(pos), frame) << pos;
  }
}

TEST(GoodsInfoTest, StarZeroHasNoWakeUpStar) {
  GoodsInfo info;
  // Star 0 lies below the first wake-up row, at 4, so the lookups that round down find no row and
  // must answer 0. The stage limits become 0 and 4.
  info.UpdateData(Equip(1, 5201, Detail(0, 1, 1)));
  EXPECT_EQ(info.EquipLastWakeUpStarLv(), 0u);
  EXPECT_EQ(info.EquipWakeUpStarLv(), 0u);
  EXPECT_EQ(info.EquipNextWakeUpStarLv(), 1u);  // the lookup of 1 rounds up to the row of 4
  EXPECT_EQ(info.EquipWakeUpMinStarLv(), 0u);
  EXPECT_EQ(info.EquipWakeUpMaxStarLv(), 4u);
}

TEST(GoodsInfoTest, AnItemWithoutARowIsReportedAndTakenAsGoods) {
  // Must exist before the first UpdateData so that it sees the reports. The known item leaves it
  // empty, which ties the single entry further down to the unknown id.
  LumoGame::testing::ScopedCrashReport crash;
  GoodsInfo known;
  known.UpdateData(2001, 0, 1);
  EXPECT_TRUE(crash.report->reports.empty());
  GoodsInfo unknown;
  unknown.UpdateData(987654, 3, 2);
  EXPECT_EQ(crash.report->reports, (std::vector<std::string>{"invalid item exception|id 987654 配置不存在"}));
  EXPECT_EQ(unknown.ItemType(), LumoGame::ITEM_GOODS);
  // The report does not cut the update short: count and level are stored all the same.
  EXPECT_EQ(unknown.ItemNum(), 2u);
  EXPECT_EQ(unknown.Level(), 3u);
}
