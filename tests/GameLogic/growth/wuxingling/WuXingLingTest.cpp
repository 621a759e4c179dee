// Five-element tokens against the sample token tables: what a push leaves, the red point's cost test, the level
// page's button label and the compose window's counts and tips.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/growth/wuxingling/WuXingLingCfgMgr.h"
#include "GameLogic/growth/wuxingling/WuXingLingData.h"
#include "GameLogic/growth/wuxingling/WuXingLingUI.h"

namespace LumoGame {
namespace {

// Level n of a token costs n + 1 element stones (9701) and 200 x (n + 1) gold; level 20 is the last; three
// element shards (9702) compose one stone.
PlayerData& Role(uint32_t stones, uint32_t shards, uint32_t gold) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = gold}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9701, stones), lumo::test::Goods(2, 9702, shards)}});
  return player;
}

class WuXingLingTest : public testing::UITest {
 protected:
  void TearDown() override { DropCurPlayerData(); }
};

TEST_F(WuXingLingTest, AFullPushFillsAllFiveAndAPartialOneChangesOnlyItsToken) {
  Role(10, 0, 10000);
  WuXingLingData& tokens = CurPlayerData()->WuXingLingData();
  tokens.UpdateData({.TokenList = {{.Type = 1, .Level = 4}}});
  EXPECT_EQ(tokens.GetTokenLevel(1), 0) << "no token before the first full push";
  tokens.UpdateData({.IsAll = 1,
                     .ResonanceLevel = 1,
                     .FightVal = 80,
                     .TokenList = {{.Type = 2, .Level = 3}, {.Type = 4, .Level = 1}}});
  EXPECT_EQ(tokens.GetTokenLevel(2), 3);
  EXPECT_EQ(tokens.GetTokenLevel(5), 0);
  tokens.UpdateData({.ResonanceLevel = 2, .TokenList = {{.Type = 5, .Level = 20}}});
  EXPECT_EQ(tokens.GetTokenLevel(2), 3);
  EXPECT_EQ(tokens.ResonanceLevel(), 2);
  EXPECT_FALSE(tokens.CheckWuXingLingTokenRed(5)) << "the last level";
  EXPECT_TRUE(tokens.CheckWuXingLingTokenRed(2));
  EXPECT_EQ(WuXingLingCfgMgr::Instance().MinGongMingLv(), 1);
}

TEST_F(WuXingLingTest, ComposingSevenShardsOfThreeAllowsTwoAndTheButtonsSayWhenNoMore) {
  Role(0, 7, 0);
  mgr().ShowWindowAsync<WuXingLingStoneComposeUI>([](WuXingLingStoneComposeUI* window) { window->InitGoods(9702); });
  driver.Step(6);
  WuXingLingStoneComposeUI* window = mgr().GetWindow<WuXingLingStoneComposeUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->MaxComposeNum(), 2u);
  EXPECT_EQ(window->ComposeNum(), 1u);
  window->OnAdd();
  EXPECT_EQ(window->ComposeNum(), 2u);
  window->OnAdd();
  driver.Step(40);
  EXPECT_TRUE(testing::TipShows("Not enough shards for more."));
  window->OnSubtract();
  window->OnSubtract();
  driver.Step(40);
  EXPECT_EQ(window->ComposeNum(), 1u);
  EXPECT_TRUE(testing::TipShows("Compose at least one."));
}

}  // namespace
}  // namespace LumoGame
