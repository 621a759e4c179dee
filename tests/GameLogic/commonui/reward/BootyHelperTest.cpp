// The display records of rewards, from award entries and from item ids, over the sample item tables.

#include <gtest/gtest.h>

#include "GameLogic/commonui/reward/BootyHelper.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {
namespace {

// The expected record. `fixedEquip` only tells whether the record carries a fixed-equipment row,
// not which one.
struct Shown {
  int32_t itemId;
  std::string icon;
  std::string name;
  int32_t quality;
  std::string frame;
  int32_t num;
  bool fixedEquip;
};

void ExpectShows(const BootyBaseShowData& data, const Shown& want) {
  EXPECT_EQ(data.ItemId, want.itemId);
  EXPECT_EQ(data.Icon, want.icon);
  EXPECT_EQ(data.ItemName, want.name);
  EXPECT_EQ(data.Quality, want.quality);
  EXPECT_EQ(data.QualityIconName, want.frame);
  EXPECT_EQ(data.Num, want.num);
  EXPECT_EQ(data.EqBtyCfg != nullptr, want.fixedEquip);
}

// `param0` is the award's configured parameter and `rolled` its run-time one; 0 leaves either
// unset.
net::CSBootyAwardItem Award(int32_t type, int32_t id, int32_t count, int32_t param0 = 0, int32_t rolled = 0) {
  net::CSBootyAwardItem award;
  award.AwardItemType = type;
  award.AwardItemID = id;
  award.AwardItemCnt = count;
  award.AwardItemParam[0] = param0;
  award.AwardItemRunParam[0] = rolled;
  return award;
}

TEST(BootyHelperTest, AnAwardShowsItsItemWithTheRolledOrConfiguredQuality) {
  // A rolled quality wins over the configured one: ore 2001 has quality 2, but a roll of 4 shows
  // it as 4 with the purple frame. For type 7 the configured parameter gives the quality, 5 for
  // the bronze sword. Type 8 names a fixed-equipment row, so 7001 shows piece 5202 with that row's
  // quality 4, or 6 when rolled.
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
    EXPECT_EQ(data.type, award.AwardItemType);
  }
  EXPECT_EQ(BootyHelper::GetBaseShowData(Award(1, 2001, 3)).Pinjie, 1);
}

TEST(BootyHelperTest, AnItemIdShowsItsRecordAndAFixedEquipmentIdItsPiece) {
  // The arguments are id, count and type, so five pills of type 1 are asked for.
  ExpectShows(BootyHelper::GetBaseShowData(2002, 5, 1),
              {2002, "icon_pill", "Healing pill", 3, "common_board_quality_blue", 5, false});
  BootyBaseShowData fixed = BootyHelper::GetBaseShowData(7001, 1, 8);
  EXPECT_EQ(fixed.ItemId, 5202);
  ASSERT_NE(fixed.EqBtyCfg, nullptr);
  EXPECT_EQ(fixed.EqBtyCfg->EquipQuality, 4);
  // An unknown id still gives a record with its id and count, but with an empty icon, so callers
  // cannot take the icon for granted.
  BootyBaseShowData unknown = BootyHelper::GetBaseShowData(424242, 2, 1);
  EXPECT_EQ(unknown.ItemId, 424242);
  EXPECT_TRUE(unknown.Icon.empty());
  EXPECT_EQ(unknown.Num, 2);
}

}  // namespace
}  // namespace LumoGame
