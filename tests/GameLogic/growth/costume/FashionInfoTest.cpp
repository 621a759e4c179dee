#include "GameLogic/growth/costume/FashionInfo.h"

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// The sample costumes: 801 a robe with three stars (fragments 3001, iron ore 2001 in their place), 802 a mount
// skin, 803 a sword look unlocked by an item, 804 a ring look without star rows.
FashionInfo Costume(uint32_t id, uint32_t star, bool active) {
  FashionInfo info;
  FashionInfoParam param{.m_fashionID = id, .m_isActive = active, .m_fashionStar = star};
  info.UpdateInfo(&param);
  return info;
}

class FashionInfoTest : public ::testing::Test {
 protected:
  ~FashionInfoTest() override { DropCurPlayerData(); }
  void Hold(std::vector<net::CSItemData> items) {
    CreateCurPlayerData().UpdateBagItemData({.IsAll = 1, .ItemData = std::move(items)});
  }
};

TEST_F(FashionInfoTest, AStarZeroCostumeReadsTheFirstStarAndTheAccessorsFallBackWithoutRows) {
  FashionInfo robe = Costume(801, 0, false);
  const FashionConfigData* data = robe.FashionCfgData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->FashionName(), "Jade robe");
  EXPECT_EQ(data->UpQualityConsumeItemCnt(), 2u);  // star 1's cost
  EXPECT_EQ(robe.FashionType(), 99u);
  EXPECT_EQ(data->FashionIcon(), "icon_robe");  // no player: the male icon

  FashionInfo none = Costume(999, 2, true);
  EXPECT_EQ(none.FashionCfgData()->FashionQuality(), 1);
  EXPECT_EQ(none.FashionCfgData()->ActiveMoneyType(), 2);
  EXPECT_EQ(none.FashionCfgData()->ImpactData(), nullptr);
  EXPECT_EQ(none.FashionType(), 0u);
  EXPECT_EQ(FashionInfo().FashionType(), 0u);
  robe.UpdateInfo(nullptr);  // changes nothing
  EXPECT_EQ(robe.FashionID(), 801u);
}

TEST_F(FashionInfoTest, TheIconFollowsTheBodyTypeAndAnotherBodyTypeHasNone) {
  FashionInfo robe = Costume(801, 1, true);
  Hold({});
  const struct {
    int32_t body;
    const char* icon;
  } cases[] = {{1, "icon_robe"}, {2, "icon_robe_f"}, {3, ""}};
  for (const auto& c : cases) {
    net::CSRoleBaseData base{.BodyType = static_cast<uint8_t>(c.body)};
    CurPlayerData()->UpdateRoleBaseData(base, false);
    EXPECT_EQ(robe.FashionCfgData()->FashionIcon(), c.icon) << c.body;
  }
}

TEST_F(FashionInfoTest, StarsEndAtARowWithoutCostAndOnlySomeKindsHaveStars) {
  struct Case {
    uint32_t id, star;
    bool maxStar, starType;
  } cases[] = {
      {801, 1, false, true}, {801, 2, false, true}, {801, 3, true, true},  // its row has no cost
      {803, 1, true, false},  // no row for a second star; unlocked by an item: no stars
      {804, 1, true, true},   // no star row
      {999, 0, true, true},   // no costume row
  };
  for (const Case& c : cases) {
    FashionInfo info = Costume(c.id, c.star, true);
    EXPECT_EQ(info.IsMaxStar(), c.maxStar) << c.id << " star " << c.star;
    EXPECT_EQ(info.IsCanUpStarType(), c.starType) << c.id;
  }
  EXPECT_TRUE(FashionInfo().IsMaxStar());
  EXPECT_FALSE(FashionInfo().IsCanUpStarType());
}

TEST_F(FashionInfoTest, ARaisableStarNeedsTheMaterialOrItsStandIn) {
  FashionInfo robe = Costume(801, 2, true);  // the step to star 3 costs 3 fragments
  Hold({lumo::test::Goods(1, 3001, 2)});
  EXPECT_FALSE(robe.CheckUpStarCost(false));
  EXPECT_FALSE(robe.IsCanUpStar());
  Hold({lumo::test::Goods(1, 3001, 3)});
  EXPECT_TRUE(robe.IsCanUpStar());
  Hold({lumo::test::Goods(2, 2001, 3)});
  EXPECT_TRUE(robe.IsCanUpStar());
  robe.SetIsActive(false);
  EXPECT_FALSE(robe.IsCanUpStar());
  EXPECT_TRUE(Costume(804, 0, true).CheckUpStarCost(false));  // no star row: nothing to pay
  EXPECT_FALSE(Costume(804, 0, true).IsCanUpStar());
}

TEST_F(FashionInfoTest, AnInactiveCostumeCanBeActivatedWhileItsItemIsHeld) {
  FashionInfo robe = Costume(801, 0, false);
  EXPECT_FALSE(robe.CanActive());  // no player
  Hold({});
  EXPECT_FALSE(robe.CanActive());
  Hold({lumo::test::Goods(1, 3002, 1)});
  EXPECT_TRUE(robe.CanActive());
  EXPECT_FALSE(Costume(801, 1, true).CanActive());  // already owned
}

}  // namespace
}  // namespace LumoGame
