// The display records of rewards, from award entries and from item ids, over the sample item tables.

#include <gtest/gtest.h>

#include "BattleCore/levels/booty/LevelBootyHelper.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {
namespace {

// What a display record is expected to hold. fixedEquip stands for whether EqBtyCfg is set; the
// piece behind that pointer is not compared here.
struct Shown {
  int32_t itemId;
  std::string icon;
  std::string name;
  int32_t quality;
  std::string frame;
  int32_t num;
  bool fixedEquip;
};

// Uses EXPECT checks only, so one bad record reports all its wrong fields at once. The record's
// type and Pinjie are left out; a test that cares about them checks them itself.
void ExpectShows(const BootyBaseShowData& data, const Shown& want) {
  EXPECT_EQ(data.ItemId, want.itemId);
  EXPECT_EQ(data.Icon, want.icon);
  EXPECT_EQ(data.ItemName, want.name);
  EXPECT_EQ(data.Quality, want.quality);
  EXPECT_EQ(data.QualityIconName, want.frame);
  EXPECT_EQ(data.Num, want.num);
  EXPECT_EQ(data.EqBtyCfg != nullptr, want.fixedEquip);
}

// param0 and rolled go into the first slots of two different arrays, and both can decide the
// quality. Zero in both leaves the quality to the item or the fixed equipment.
net::CSBootyAwardItem Award(int32_t type, int32_t id, int32_t count, int32_t param0 = 0, int32_t rolled = 0) {
  net::CSBootyAwardItem award;
  award.AwardItemType = type;
  award.AwardItemID = id;
  award.AwardItemCnt = count;
  award.AwardItemParam[0] = param0;
  award.AwardItemRunParam[0] = rolled;
  return award;
}

// A rolled quality wins over the configured one: the ore's 2 becomes 4 and the jade sword's 4
// becomes 6. A type 7 award takes its quality from param0, here 5. A type 8 award names a fixed
// equipment, so id 7001 shows as its piece 5202 with EqBtyCfg set.
TEST(BootyHelperTest, AnAwardShowsItsItemWithTheRolledOrConfiguredQuality) {
  const std::pair<net::CSBootyAwardItem, Shown> cases[] = {
      {Award(1, 2001, 3), {2001, "icon_ore", "Iron ore", 2, "common_board_quality_green", 3, false}},
      {Award(1, 2001, 3, 0, 4), {2001, "icon_ore", "Iron ore", 4, "common_board_quality_purple", 3, false}},
      {Award(7, 5201, 1, 5), {5201, "icon_sword1", "Bronze sword", 5, "common_board_quality_orange", 1, false}},
      {Award(8, 7001, 1), {5202, "icon_sword2", "Jade sword", 4, "common_board_quality_purple", 1, true}},
      {Award(8, 7001, 1, 0, 6), {5202, "icon_sword2", "Jade sword", 6, "common_board_quality_red", 1, true}},
  };
  for (const auto& [award, want] : cases) {
    SCOPED_TRACE(award.AwardItemID);
    BootyBaseShowData data = BootyHelper::GetBaseShowData(award);
    ExpectShows(data, want);
    // The award's own type survives even where the id is replaced: 7001 shows item 5202 but stays
    // type 8.
    EXPECT_EQ(data.type, award.AwardItemType);
  }
  EXPECT_EQ(BootyHelper::GetBaseShowData(Award(1, 2001, 3)).Pinjie, 1);
}

TEST(BootyHelperTest, AnItemIdShowsItsRecordAndAFixedEquipmentIdItsPiece) {
  // The arguments here run id, count, type, while Award above takes type, id, count.
  ExpectShows(BootyHelper::GetBaseShowData(2002, 5, 1),
              {2002, "icon_pill", "Healing pill", 3, "common_board_quality_blue", 5, false});
  BootyBaseShowData fixed = BootyHelper::GetBaseShowData(7001, 1, 8);
  EXPECT_EQ(fixed.ItemId, 5202);
  ASSERT_NE(fixed.EqBtyCfg, nullptr);
  EXPECT_EQ(fixed.EqBtyCfg->EquipQuality, 4);
  // An id without a record still gives display data with its id and count, and an empty icon.
  BootyBaseShowData unknown = BootyHelper::GetBaseShowData(424242, 2, 1);
  EXPECT_EQ(unknown.ItemId, 424242);
  EXPECT_TRUE(unknown.Icon.empty());
  EXPECT_EQ(unknown.Num, 2);
}

// For type 7 a non-zero first parameter wins over the row's quality, so 6 beats 4, and zero falls
// back to the row. Type 8 takes the row's 3 although its piece is configured with 4. A type 1 item
// ignores the row's 6 and keeps its own 3. Types 2 and 4 come with item 0 and show the items 90002
// and 90004.
TEST(BootyHelperTest, ABootyRowShowsItsItemWithTheParameterOrRowQuality) {
  auto entry = [](int32_t type, int32_t id, int32_t count, int32_t p0, uint32_t quality) {
    net::CSBootyConfigEntry row;
    row.ItemType = type;
    row.ItemID = id;
    row.ItemCnt = count;
    row.ItemParam[0] = p0;
    row.BootyQuality = quality;
    return row;
  };
  const std::pair<net::CSBootyConfigEntry, Shown> cases[] = {
      {entry(7, 5201, 1, 0, 4), {5201, "icon_sword1", "Bronze sword", 4, "common_board_quality_purple", 1, false}},
      {entry(7, 5201, 1, 6, 4), {5201, "icon_sword1", "Bronze sword", 6, "common_board_quality_red", 1, false}},
      {entry(8, 7001, 1, 0, 3), {5202, "icon_sword2", "Jade sword", 3, "common_board_quality_blue", 1, true}},
      {entry(1, 2002, 4, 0, 6), {2002, "icon_pill", "Healing pill", 3, "common_board_quality_blue", 4, false}},
      {entry(2, 0, 500, 0, 0), {90002, "icon_coin", "Gold", 2, "common_board_quality_green", 500, false}},
      {entry(4, 0, 120, 0, 0), {90004, "icon_star", "Experience", 2, "common_board_quality_green", 120, false}},
  };
  for (const auto& [row, want] : cases) {
    SCOPED_TRACE(row.ItemID);
    ExpectShows(BootyHelper::GetBaseShowData(row), want);
  }
  // The table's row shows as the server's copy of it does.
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(9101);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 4u);
  ExpectShows(BootyHelper::GetBaseShowData(*(*rows)[1]),
              {5201, "icon_sword1", "Bronze sword", 4, "common_board_quality_purple", 1, false});
  EXPECT_EQ(BootyConfigMgr::Instance().GetBootyConfigByBootyID(424242), nullptr);
}

TEST(BootyHelperTest, AListLeavesOutExperienceUnlessAskedAndACollectibleRowCopiesEveryField) {
  net::CSBootyAwardList list;
  list.AwardItem = {Award(1, 2001, 3), Award(4, 0, 80), Award(1, 2002, 1)};
  // A null list gives null back, not an empty result, so callers must check before reading List.
  EXPECT_EQ(BootyHelper::GetBootyBaseShowDataList(nullptr, true), nullptr);
  EXPECT_EQ(BootyHelper::GetBootyBaseShowDataList(&list, false)->List.size(), 2u);
  // The experience award keeps its place between the two items, so the list's order carries over.
  auto all = BootyHelper::GetBootyBaseShowDataList(&list, true);
  ASSERT_EQ(all->List.size(), 3u);
  EXPECT_EQ(all->List[1].type, 4);
  EXPECT_EQ(all->List[2].ItemId, 2002);

  BattleCore::CollectBootyEntry drop;
  // Neighbouring fields hold different values, so a copy that mixes up two of them, such as
  // MinLevel 1 and MaxLevel 9, fails.
  drop.Row = {.BootyID = 5,
              .BootyType = 2,
              .AwardCnt = 3,
              .RandParam = 40,
              .MinLevel = 1,
              .MaxLevel = 9,
              .ItemType = 7,
              .ItemID = 5201,
              .ItemCnt = 2,
              .ItemParam = {6, 7, 8},
              .BootyQuality = 4};
  ResDef::BootyConfig row = CollectBootyEntryHelp::GenBooty(drop);
  EXPECT_EQ(std::tie(row.BootyID, row.BootyType, row.AwardCnt, row.RandParam, row.MinLevel, row.MaxLevel),
            std::make_tuple(5u, 2, 3, 40, 1, 9));
  EXPECT_EQ(std::tie(row.ItemType, row.ItemID, row.ItemCnt, row.BootyQuality), std::make_tuple(7, 5201, 2, 4u));
  EXPECT_EQ(row.ItemParam, (std::array<int32_t, 3>{6, 7, 8}));
}

}  // namespace
}  // namespace LumoGame
