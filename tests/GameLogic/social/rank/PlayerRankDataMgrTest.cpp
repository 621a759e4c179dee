/*
 * Checks how ranking answers and spending bands become the lists that the boards show, and how the
 * rank table picks its tabs and groups. Answers go in through UpdateRankInfo and bands through the
 * two configuration handlers; the tests then read back the stored list, the player's own entry and
 * the spending rows. The manager is a singleton, so whatever one test stores stays until it is
 * cleared. The table checks at the end only read configuration and need no fixture.
 */
#include "GameLogic/social/rank/PlayerRankDataMgr.h"

#include <gtest/gtest.h>

#include <climits>

#include "GameLogic/social/rank/RankConfigMgr.h"

namespace LumoGame {
namespace {

constexpr int32_t kLevelBoard = 101;  // MaxShow 50 in the sample table
constexpr int32_t kSelfSpend = 111;   // MaxRecord 10, MaxShow 10
constexpr int32_t kAllSpend = 113;

net::CSPlayerRankData Player(uint64_t roleId, std::vector<int32_t> specParam) {
  return {.BaseData = {.RoleID = roleId, .RoleName = "P" + std::to_string(roleId)}, .SpecParam = std::move(specParam)};
}

// Takes the places in counting order, low first, though the struct names RankHigh first. Band(2,
// 3, 3000) covers places 2 and 3, each asking for a spending of at least 3000.
net::CSConsumeRankActBootyEntry Band(int32_t low, int32_t high, int32_t minConsume) {
  return {.RankHigh = high, .Ranklow = low, .MinConsume = minConsume};
}

// The own ranking is 3 whichever players are passed, so a test can tell that the own entry was
// stored apart from the list.
net::CSGetPlayerRankRes Answer(int32_t board, std::vector<net::CSPlayerRankData> players) {
  return {.RankTypeID = board, .RankList = std::move(players), .SelfData = {.Ranking = 3}};
}

class PlayerRankDataMgrTest : public ::testing::Test {
 protected:
  // Empty configurations replace the bands of both spending boards, and then the stored ranks are
  // dropped. Without this the next test would start with the bands and lists of the last one.
  void TearDown() override {
    mgr.HandConsumeRankActCfg({});
    mgr.HandCrossSvrConsumeRankActCfg({});
    mgr.ClearALLRank();
  }
  PlayerRankDataMgr& mgr = PlayerRankDataMgr::Instance();
};

TEST_F(PlayerRankDataMgrTest, AnAnswerIsStoredInTheSameListAndCutToMaxShow) {
  std::vector<net::CSPlayerRankData> many;
  for (uint64_t i = 1; i <= 80; ++i) many.push_back(Player(i, {100}));
  mgr.UpdateRankInfo(Answer(kLevelBoard, {Player(1, {5})}));
  // Holds the shared list from the first answer. The second answer must refill this same object,
  // since a window that keeps the pointer would otherwise go on showing the old entries.
  auto held = mgr.GetCurTypeRankList(kLevelBoard);
  mgr.UpdateRankInfo(Answer(kLevelBoard, many));
  EXPECT_EQ(mgr.GetCurTypeRankList(kLevelBoard).get(), held.get());
  EXPECT_EQ(held->size(), 50u);  // the holder sees the new entries, cut to MaxShow
  ASSERT_NE(mgr.GetCurTypeSelfInfo(kLevelBoard), nullptr);
  EXPECT_EQ(mgr.GetCurTypeSelfInfo(kLevelBoard)->Ranking, 3);

  // A board without a row keeps every entry; an unknown board answers a new empty list.
  mgr.UpdateRankInfo(Answer(129, many));
  EXPECT_EQ(mgr.GetCurTypeRankList(129)->size(), 80u);
  EXPECT_TRUE(mgr.GetCurTypeRankList(130)->empty());
  mgr.ClearALLRank();
  EXPECT_EQ(mgr.GetCurTypeSelfInfo(kLevelBoard), nullptr);
}

TEST_F(PlayerRankDataMgrTest, SpendingRowsSeatPlayersOnThePlacesTheirSpendingReaches) {
  mgr.HandConsumeRankActCfg({.RankActBootyCfg = {Band(1, 1, 5000), Band(2, 3, 3000), Band(4, 10, 1000)}});
  // The last player carries no value: it counts as 0 and takes no place.
  mgr.UpdateRankInfo(Answer(kSelfSpend, {Player(1, {6000}), Player(2, {2500}), Player(3, {2000}), Player(4, {})}));
  // Place p is at rows[p - 1]. Player 1 spent 6000 and takes place 1. Player 2's 2500 misses the
  // 3000 asked for places 2 and 3, so it drops to place 4, and player 3 follows on place 5. Places
  // without a player keep a row with their band's price, as rows[1] shows.
  const auto& rows = mgr.GetPlayerCostRankList(kSelfSpend);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].playerData->BaseData.RoleID, 1u);
  EXPECT_FALSE(rows[1].playerData);
  EXPECT_FALSE(rows[2].playerData);
  EXPECT_EQ(rows[3].playerData->BaseData.RoleID, 2u);
  EXPECT_EQ(rows[4].playerData->BaseData.RoleID, 3u);
  EXPECT_FALSE(rows[5].playerData);
  EXPECT_EQ(rows[1].lowCost, 3000);
}

TEST_F(PlayerRankDataMgrTest, AHugeBandIsCappedAndABoardWithoutRowBuildsNoRows) {
  // Without the cap this single band would ask for more than two billion rows.
  mgr.AddRankData(kAllSpend, 1, INT_MAX, 5);
  EXPECT_EQ(mgr.GetPlayerCostRankList(kAllSpend).size(), PlayerRankDataMgr::kMaxCostRows);

  mgr.HandCrossSvrConsumeRankActCfg({.RankActBootyCfg = {Band(1, INT_MAX, 10)}});
  mgr.UpdateRankInfo(Answer(kLevelBoard, {}));
  EXPECT_EQ(mgr.GetPlayerCostRankList(kAllSpend).size(), 10u);  // cut to MaxShow
  mgr.UpdateCostRankData(999);                                  // no row: MaxRecord 0
  EXPECT_TRUE(mgr.GetPlayerCostRankList(999).empty());
}

TEST_F(PlayerRankDataMgrTest, AnUnbuiltPlaceOfTheAllServerBoardTakesThePreviousBandsPrice) {
  mgr.HandCrossSvrConsumeRankActCfg({.RankActBootyCfg = {Band(1, 10, 900), Band(11, 30, 300)}});
  auto row = mgr.GetPlayerCostRankDataByRank(kAllSpend, 20);
  // Place 20 lies in the band from 11 to 30, whose own price is 300, yet the row carries the 900
  // of the band before it. Place 40 is past the last band and gives no row.
  ASSERT_TRUE(row);
  EXPECT_EQ(row->rank, 20);
  EXPECT_EQ(row->lowCost, 900);
  EXPECT_FALSE(mgr.GetPlayerCostRankDataByRank(kSelfSpend, 20));
  EXPECT_FALSE(mgr.GetPlayerCostRankDataByRank(kAllSpend, 40));
}

TEST(RankConfigMgrTest, TabsAndGroups) {
  auto& cfg = RankConfigMgr::Instance();
  std::vector<uint32_t> shown;
  for (const auto* row : cfg.RankCfgList()) shown.push_back(row->RankID);
  EXPECT_EQ(shown,
            (std::vector<uint32_t>{101, 102, 106, 108, 112, 119, 128, 130, 155}));  // hidden 111 and 113, one team tab
  // Board 156 has no tab of its own in the list above, but its group can still be looked up by its
  // id.
  auto group = cfg.GetMultiPlayerRankcfg(156);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->size(), 5u);                  // the road's two team boards and the three team-boss chapters' boards
  EXPECT_FALSE(cfg.GetMultiPlayerRankcfg(111));  // its group's rows are all hidden
  ASSERT_NE(cfg.ByLevelGetMultiPlayerRankcfg(1012), nullptr);
  EXPECT_EQ(cfg.ByLevelGetMultiPlayerRankcfg(1012)->RankID, 156u);
}

}  // namespace
}  // namespace LumoGame
