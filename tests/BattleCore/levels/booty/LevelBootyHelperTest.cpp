/*
 * Checks the weighted draws, the drop tables and the expansion of nested drop tables in
 * LevelBootyHelper. Most tables are built so that the result is the same for every seed. Where the
 * use of the random generator matters, a test copies the context's generator and compares it
 * afterwards, which shows whether a draw was made.
 */
#include "BattleCore/levels/booty/LevelBootyHelper.h"

#include <gtest/gtest.h>

#include "../LevelTestSupport.h"
#include "BattleCore/kernel/Battle.h"
#include "GameProto/battle/TongRen.h"

namespace BattleCore::test {
namespace {

// For type 1, rand is a chance out of 10000; for types 2 and 3 it is a weight and awardCnt the
// number of draws. A maxLv of 0 sets no upper level.
BootyConfig Booty(uint32_t id, int32_t type, int32_t awardCnt, int32_t rand, int32_t itemId, int32_t itemCnt = 1,
                  int32_t minLv = 0, int32_t maxLv = 0) {
  return BootyConfig{.BootyID = id,
                     .BootyType = type,
                     .AwardCnt = awardCnt,
                     .RandParam = rand,
                     .MinLevel = minLv,
                     .MaxLevel = maxLv,
                     .ItemType = 1,
                     .ItemID = itemId,
                     .ItemCnt = itemCnt};
}

// FuncValue 2 marks the item as a drop table, whose id is the first parameter.
GoodsConfig DropTableItem(uint32_t itemId, int32_t table) {
  GoodsConfig row{.ItemID = itemId};
  row.Func.FuncValue = 2;
  row.Func.ArrFuncParam = {table, 0, 0};
  return row;
}

// Table 501 holds a certain row, an impossible one and one that is certain from level 5, so no
// result depends on luck. Table 505 awards item 9002, which opens table 505 again.
const bool kRows =
    AddLevelRows(std::vector{Booty(501, 1, 0, 10000, 1), Booty(501, 1, 0, 0, 2),
                             Booty(501, 1, 0, 10000, 3, 1, 5, 0),  // chances
                             Booty(502, 2, 3, 5, 4),               // put back
                             Booty(503, 3, 3, 5, 5),               // not put back
                             Booty(504, 2, 1, 1, 9001, 2), Booty(505, 2, 1, 1, 9002), Booty(506, 2, -1, 1, 6)}) &&
    AddLevelRows(std::vector{DropTableItem(9001, 502), DropTableItem(9002, 505)});

std::vector<int32_t> Ids(const std::vector<const BootyConfig*>& rows) {
  std::vector<int32_t> ids;
  for (const BootyConfig* row : rows) ids.push_back(row->ItemID);
  return ids;
}

class LevelBootyHelperTest : public testing::Test {
 protected:
  // The rows are the indices of the weights, so a result of {1, 0} means that the second weight
  // was taken first.
  std::vector<int32_t> Draw(std::vector<uint32_t> weights, uint32_t count, bool putBack) {
    std::vector<int32_t> rows;
    for (size_t i = 0; i < weights.size(); ++i) rows.push_back(static_cast<int32_t>(i));
    return LevelBootyHelper::RandomItem(
        *context, rows, count, [&](int32_t row) { return weights[row]; }, [putBack](int32_t) { return putBack; });
  }

  std::unique_ptr<BattleContext> context = BattleCoreMgr::CreateContext(30, 11);
};

// Two draws without putting back must take rows 0 and 2, in either order, so the checks hold for
// each seed.
TEST_F(LevelBootyHelperTest, RowsOfWeightZeroAreNeverTakenAndTakenRowsLeaveTheDraw) {
  for (int32_t seed = 1; seed <= 20; ++seed) {
    context = BattleCoreMgr::CreateContext(30, seed);
    auto drawn = Draw({1, 0, 1}, 2, false);
    ASSERT_EQ(drawn.size(), 2u) << seed;
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[0], 1);
    EXPECT_NE(drawn[1], 1);
  }
}

TEST_F(LevelBootyHelperTest, APassAfterTheLastRowWasTakenDrawsNothingFromTheGenerator) {
  // Find a seed whose first draw over weights 2 and 3 falls on the second row.
  int32_t seed = 1;
  // With weights 2 and 3 the total is 5: a value below 2 falls on row 0, the rest on row 1.
  for (;; ++seed) {
    TSRandom probe(seed);
    if (probe.Next(FP::Zero, FP(5)) >= FP(2)) break;
  }
  // A new context starts from the found seed again, since the probe has used up its own first
  // draw. The copy below is then advanced by exactly one draw.
  context = BattleCoreMgr::CreateContext(30, seed);
  TSRandom expected = context->random;
  (void)expected.Next(FP::Zero, FP(5));
  EXPECT_EQ(Draw({2, 3}, 2, false), (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(context->random == expected);  // one draw: the second pass saw a total of 0
}

TEST_F(LevelBootyHelperTest, EmptyListsAndZeroWeightsTouchNoGenerator) {
  const TSRandom before = context->random;
  EXPECT_TRUE(Draw({}, 5, true).empty());
  EXPECT_TRUE(Draw({0, 0}, 3, true).empty());
  EXPECT_TRUE(context->random == before);
}

TEST_F(LevelBootyHelperTest, DropTablesDrawByTheirKind) {
  EXPECT_EQ(Ids(LevelBootyHelper::RandomBooty(*context, 1, 501)), (std::vector<int32_t>{1}));
  EXPECT_EQ(Ids(LevelBootyHelper::RandomBooty(*context, 5, 501)), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Ids(LevelBootyHelper::RandomBooty(*context, 1, 502)), (std::vector<int32_t>{4, 4, 4}));
  // Three draws are asked for, but the only row is not put back, so one item comes out.
  EXPECT_EQ(Ids(LevelBootyHelper::RandomBooty(*context, 1, 503)), (std::vector<int32_t>{5}));
  EXPECT_TRUE(LevelBootyHelper::RandomBooty(*context, 1, 999).empty());
  const TSRandom before = context->random;
  EXPECT_TRUE(LevelBootyHelper::RandomBooty(*context, 1, 506).empty());  // a negative count draws nothing
  EXPECT_TRUE(context->random == before);
}

// Item 9001 has a count of 2 and opens table 502, which gives item 4 three times, so its single
// row becomes six.
TEST_F(LevelBootyHelperTest, ItemsThatAreDropTablesExpandInPlaceOfTheirRow) {
  auto rows = LevelBootyHelper::RandomBooty(*context, 1, 504);
  ASSERT_EQ(Ids(rows), (std::vector<int32_t>{9001}));
  LevelBootyHelper::CheckBootyItem(*context, 1, &rows);
  EXPECT_EQ(Ids(rows), (std::vector<int32_t>(6, 4)));  // two draws of a three-row table
  EXPECT_EQ(LevelBootyHelper::CheckBootyItem(*context, 1, nullptr), nullptr);
}

// The row leads back to its own table, so the expansion has to end by itself, and it drops the row
// instead of keeping item 9002.
TEST_F(LevelBootyHelperTest, ATableThatContainsItselfStopsExpanding) {
  auto rows = LevelBootyHelper::RandomBooty(*context, 1, 505);
  LevelBootyHelper::CheckBootyItem(*context, 1, &rows);
  EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace BattleCore::test
