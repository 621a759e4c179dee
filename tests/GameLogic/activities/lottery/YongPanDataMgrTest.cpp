// The layered wheel's state: empty before any push, the position the wheel stops on, the round boxes and their
// red point, the advance test and the logout.

#include <gtest/gtest.h>

#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"

namespace LumoGame {
namespace {

// Builds a prize holding a single item. A non-zero advance value marks it as a ladder prize, which
// is what the advance test looks for.
net::CSPeakRewardCfgEntry Prize(uint32_t layer, uint32_t number, int32_t itemId, uint32_t advance = 0) {
  return {.DangWei = layer, .AwardNO = number, .BootyAwardList = {{{1, itemId, 1}}}, .IsEnterNext = advance};
}

// The manager is one shared instance, so it is logged out both before a test, against state left
// by others, and after it, so that nothing leaks onward.
class YongPanDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { data.OnRoleLogout(); }
  void TearDown() override { data.OnRoleLogout(); }

  // Stores a draw's result as the server's push would. The prize number and the items are given
  // separately, so a test can make them disagree.
  void Draw(int32_t number, std::vector<net::CSBootyAwardItem> items) {
    data.UpdateBootyAward({.AwardNO = number, .BootyAwardList = {.AwardItem = std::move(items)}});
  }

  YongPanDataMgr& data = YongPanDataMgr::Instance();
};

TEST_F(YongPanDataMgrTest, BeforeAnyPushEverythingReadsEmpty) {
  EXPECT_TRUE(data.GetOneLayerCfg(1).empty());
  // -1 means there is no place to stop on. 0 could not serve for that, since it is the first place
  // of a layer.
  EXPECT_EQ(data.GetAwardTargetID(1), -1);
  EXPECT_FALSE(data.CheckHaveCanGetRoundsAward());
  EXPECT_EQ(data.YongPanData().FreeResetTime, 0u) << "so a free draw shows as available";
  EXPECT_EQ(data.GetRewardIDByOrderID(1), nullptr);
}

TEST_F(YongPanDataMgrTest, TheWheelStopsOnTheDrawnPrizesPlaceOnItsLayer) {
  // Prize 2 sits between the two prizes of layer 1 but belongs to layer 2. Places are counted
  // within a layer, so prize 3 is at place 1 there and not at 2, its place in the whole list.
  data.UpdateYongPanCfgs({.CfgList = {Prize(1, 1, 84005), Prize(2, 2, 84006), Prize(1, 3, 84008, 1)}});
  Draw(3, {{1, 84008, 1}});
  EXPECT_EQ(data.GetAwardTargetID(1), 1) << "second of layer 1's prizes";
  EXPECT_EQ(data.GetAwardTargetID(2), -1) << "not on layer 2";
  EXPECT_EQ(data.GetOneLayerCfg(1).size(), 2u);
  // A place needs both a real prize number and something won: number 0 fails although it carries
  // an item, and number 3 fails once its item list is empty.
  Draw(0, {{1, 84008, 1}});
  EXPECT_EQ(data.GetAwardTargetID(1), -1) << "prize 0";
  Draw(3, {});
  EXPECT_EQ(data.GetAwardTargetID(1), -1) << "nothing won";
  // The lookup by number needs no layer and does not depend on the latest draw, which was empty.
  EXPECT_EQ(data.GetRewardIDByOrderID(2)->AwardItem.front().AwardItemID, 84006);
}

TEST_F(YongPanDataMgrTest, ABoxCanBeTakenOnceItsRoundsAreReachedAndOnlyOnce) {
  data.UpdateYongPangRoundsCfg({.CfgList = {{.Rounds = 0}, {.Rounds = 1}, {.Rounds = 3}}});
  // Two rounds reach the box at 1 but not the one at 3. The single-box test looks at the rounds
  // alone, so box 1 still passes it although it is taken; the overall check leaves taken boxes
  // out.
  data.UpdateYongPanDatas({.Rounds = 2, .RoundAwardList = {1}});
  EXPECT_FALSE(data.CheckRoundsAwardIsTaken(0));
  EXPECT_FALSE(data.IsRoundsAwardCanGet(0)) << "a box of 0 rounds never counts";
  EXPECT_TRUE(data.CheckRoundsAwardIsTaken(1));
  EXPECT_TRUE(data.IsRoundsAwardCanGet(1));
  EXPECT_FALSE(data.IsRoundsAwardCanGet(3));
  EXPECT_FALSE(data.CheckHaveCanGetRoundsAward()) << "1 is taken, 3 not reached, 0 never";
  // The third round reaches a box that has not been taken, which is enough to turn the overall
  // check on.
  data.UpdateYongPanDatas({.Rounds = 3, .RoundAwardList = {1}});
  EXPECT_TRUE(data.CheckHaveCanGetRoundsAward());
}

TEST_F(YongPanDataMgrTest, ADrawAdvancesWhenItWonTheLayersFirstLadderPrize) {
  data.UpdateYongPanCfgs(
      {.CfgList = {Prize(1, 1, 84005), Prize(1, 2, 84008, 1), Prize(1, 3, 84007, 1), Prize(2, 4, 84006, 1)}});
  // Prize 1 is no ladder prize, but the items include 84008, the item of layer 1's first ladder
  // prize. The draw still advances, so the comparison goes by the items won and not by the prize
  // number.
  Draw(1, {{1, 84005, 1}, {1, 84008, 1}});
  EXPECT_TRUE(data.IsAdvanceDraw(1));
  // 84007 belongs to a ladder prize as well, but to the second one on the layer, so winning it
  // does not advance.
  Draw(3, {{1, 84007, 1}});
  EXPECT_FALSE(data.IsAdvanceDraw(1)) << "only the layer's first ladder prize is compared";
  EXPECT_FALSE(data.IsAdvanceDraw(3)) << "no ladder prize on the layer";
}

TEST_F(YongPanDataMgrTest, ALogoutClearsTheLayerRecordsAndThePresentationFlags) {
  // Fills configuration, role data, draw result and flags first, so an empty reading after the
  // logout is the logout's doing.
  data.UpdateYongPanCfgs({.CfgList = {Prize(1, 1, 84005)}});
  data.UpdateYongPanDatas({.FreeResetTime = 50, .FloorCnt = 4, .RecordList = {1}, .Rounds = 2});
  Draw(1, {{1, 84005, 1}});
  data.SetIsTurning(true);
  data.SetIsFindingAward(true);
  data.SetIsJumpAnim(true);
  data.SetLastLayer(4);
  data.OnRoleLogout();
  EXPECT_EQ(data.YongPanData().FloorCnt, 0u) << "the next role would see this role's layer";
  EXPECT_TRUE(data.YongPanData().RecordList.empty());
  EXPECT_TRUE(data.YongPanCfg().CfgList.empty());
  EXPECT_TRUE(data.AwardList().AwardItem.empty());
  EXPECT_FALSE(data.IsTurning()) << "the draw buttons would refuse every later draw";
  EXPECT_FALSE(data.IsFindingAward());
  EXPECT_EQ(data.LastLayer(), 0);
}

}  // namespace
}  // namespace LumoGame
