// The theme shop's state: entries merged by id in their first order, what can be exchanged, the count window's
// maximum, the entrance flag and the logout.

#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopNetMgr.h"

namespace LumoGame {
namespace {

// Sets just the fields these tests depend on; the others keep their defaults.
net::CSThemeExchangeMallEntry Entry(uint32_t id, uint32_t price, uint32_t limit) {
  return {.ExchangeID = id, .Price = price, .LimitBuyCnt = limit};
}

// The manager is a singleton, so it is logged out on both sides of a test: before, because an
// earlier test in the process may have left entries, and after, so that nothing reaches the next
// one.
class ThemeShopDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { data.OnRoleLogout(); }
  void TearDown() override { data.OnRoleLogout(); }

  void Push(uint32_t score, std::vector<net::CSThemeExchangeData> counts) {
    data.DisposeThemeShopData({.Score = score, .ExchangeList = std::move(counts)});
  }
  // Returns the ids in list order, so that a comparison checks the order as well as the content.
  std::vector<uint32_t> Ids() const {
    std::vector<uint32_t> ids;
    for (const auto& entry : data.ThemeExchangeMallCfgLst()) ids.push_back(entry.ExchangeID);
    return ids;
  }

  ThemeShopDataMgr& data = ThemeShopDataMgr::Instance();
};

TEST_F(ThemeShopDataMgrTest, EntriesMergeByIdKeepingTheirFirstPlace) {
  data.DisposeThemeShopCfg({.CfgList = {Entry(3, 10, 1), Entry(1, 10, 1), Entry(2, 10, 1)}});
  // Id 1 is known, so its new price of 99 is written at index 1, where it already stood. Id 9 is
  // new and goes to the end.
  data.DisposeThemeShopCfg({.CfgList = {Entry(1, 99, 4), Entry(9, 5, 1)}});
  EXPECT_EQ(Ids(), (std::vector<uint32_t>{3, 1, 2, 9})) << "an entry left out stays; a known id keeps its place";
  EXPECT_EQ(data.ThemeExchangeMallCfgLst()[1].Price, 99u);
}

TEST_F(ThemeShopDataMgrTest, AnEntryIsExchangeableWhenTheScoreCoversItAndTheLimitAllows) {
  data.DisposeThemeShopCfg({.CfgList = {Entry(1, 100, 5), Entry(2, 100, 0), Entry(3, 100, 3), Entry(4, 300, 9)}});
  Push(250, {{.GoodsID = 1, .Count = 5}});
  EXPECT_FALSE(data.CheckCanExchangeById(1)) << "limit reached";
  EXPECT_FALSE(data.CheckCanExchangeById(2)) << "a limit of 0 without a count record allows nothing";
  EXPECT_TRUE(data.CheckCanExchangeById(3)) << "no count record, limit 3, price covered";
  EXPECT_FALSE(data.CheckCanExchangeById(4)) << "score below the price";
  // An id without an entry answers false.
  EXPECT_FALSE(data.CheckCanExchangeById(77));
  // Entry 3 alone makes this true, since 1, 2 and 4 are each ruled out above.
  EXPECT_TRUE(data.CheckCanExchange());
  // A score of 50 is below every price here. The empty list also shows that counts are merged,
  // because the record of 5 for id 1 survives it.
  Push(50, {});
  EXPECT_FALSE(data.CheckCanExchange());
  EXPECT_EQ(data.GetThemeExchangeDataById(1)->Count, 5u) << "count records are never removed";
}

TEST_F(ThemeShopDataMgrTest, ParametersAreReplacedByEachPushAndReadZeroWhenAbsent) {
  data.DisposeThemeShopParam({.CfgList = {{.ParamID = 2, .ParamValue = 7}, {.ParamID = 3, .ParamValue = 8}}});
  // Parameter 2 is left out of this second push and loses its 7, unlike shop entries, which stay
  // when a push omits them.
  data.DisposeThemeShopParam({.CfgList = {{.ParamID = 3, .ParamValue = 9}}});
  EXPECT_EQ(data.GetThemeExchangeParamCfgById(2), 0u);
  EXPECT_EQ(data.GetThemeExchangeParamCfgById(3), 9u);
}

// A role's score, counts and entries are its own; the entrance flag lights again for the next login.
TEST_F(ThemeShopDataMgrTest, LogoutForgetsTheRoleAndSetsTheEntranceFlag) {
  data.DisposeThemeShopCfg({.CfgList = {Entry(1, 100, 5)}});
  Push(250, {{.GoodsID = 1, .Count = 1}});
  // Switched off first, so that the true read at the end must have been set by the logout.
  data.SetEntranceRed(false);
  data.OnRoleLogout();
  ThemeShopNetMgr::Instance().OnRoleLogout();
  EXPECT_EQ(data.Score(), 0u);
  EXPECT_TRUE(data.ThemeExchangeMallCfgLst().empty());
  EXPECT_EQ(data.GetThemeExchangeDataById(1), nullptr);
  EXPECT_TRUE(data.EntranceRed());
}

}  // namespace
}  // namespace LumoGame
