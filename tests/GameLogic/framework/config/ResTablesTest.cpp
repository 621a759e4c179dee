/*
 * Checks the lookup tables built over the read records: by key, grouped by key, as a plain list,
 * and the price-ladder and parameter lookups. A fresh in-memory source serves each test, and its
 * load counter shows when a table is really read. A ResDictionary gets its key function through
 * Init, but the read waits for the first access, and its outcome, even a failed one, is kept.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResTables.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/Text.h"
#include "TableFixture.h"

using ResDef::LadderPriceConfig;
using ResDef::TextConfig;

namespace {

class ResTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { BLogger::SetLevel(20); }
  // Counts attempts, not successes: the source adds one before it looks, so a missing table counts
  // too.
  int Loads(const std::string& table) { return scope.source->loads["Config/ResBin/" + table]; }
  lumo::test::SourceScope scope;
};

// Content records the row's place in the file, counted from 1, so Texts({3, 1}) gives id 1 the
// text row2.
std::vector<TextConfig> Texts(std::initializer_list<uint32_t> ids) {
  std::vector<TextConfig> rows;
  for (uint32_t id : ids) rows.push_back({id, 0, "row" + std::to_string(rows.size() + 1)});
  return rows;
}

}  // namespace

TEST_F(ResTablesTest, LoadsOnceOnFirstAccess) {
  scope.Put(Texts({3, 1}));
  LumoGame::ResDictionary<uint32_t, TextConfig> table;
  table.Init([](const TextConfig& r) { return r.ID; });
  EXPECT_EQ(Loads("TextConfig"), 0);
  EXPECT_EQ(table.Find(1)->Content, "row2");
  EXPECT_EQ(table.Find(2), nullptr);
  EXPECT_EQ(table.RawList().size(), 2u);
  EXPECT_EQ(Loads("TextConfig"), 1);
  try {
    table.At(9);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "table TextConfig has no row 9");
  }
}

// Building stops at the second 11: the first three rows stay, 13 is not reached, and the raw list
// ends up empty.
TEST_F(ResTablesTest, RepeatedKeyKeepsTheRowsBeforeIt) {
  scope.Put(Texts({10, 11, 12, 11, 13}));
  LumoGame::ResDictionary<uint32_t, TextConfig> table;
  table.Init([](const TextConfig& r) { return r.ID; });
  EXPECT_EQ(table.Data().Size(), 3u);
  EXPECT_EQ(table.Find(11)->Content, "row2");
  EXPECT_EQ(table.Find(13), nullptr);
  EXPECT_TRUE(table.RawList().empty());
}

TEST_F(ResTablesTest, DataWalksTheRowsInFileOrder) {
  scope.Put(Texts({30, 10, 20}));
  LumoGame::ResDictionary<uint32_t, TextConfig> table;
  table.Init([](const TextConfig& r) { return r.ID; });
  std::vector<std::pair<uint32_t, std::string>> walked;
  for (const auto& [id, row] : table.Data()) walked.emplace_back(id, row->Content);
  const std::vector<std::pair<uint32_t, std::string>> expected{{30, "row1"}, {10, "row2"}, {20, "row3"}};
  EXPECT_EQ(walked, expected);
  const auto rows = table.Data();
  EXPECT_TRUE(rows.Contains(10));
  EXPECT_FALSE(rows.Contains(40));
  // Both lookups point at the same record, not at copies.
  EXPECT_EQ(rows.Find(20), &table.At(20));
  EXPECT_EQ(rows.Find(40), nullptr);
  EXPECT_EQ(std::distance(rows.begin(), rows.end()), 3);
}

TEST_F(ResTablesTest, GroupsKeepFileOrder) {
  scope.Put(Texts({5, 7, 5}));
  LumoGame::ResDictionaryList<uint32_t, TextConfig> table;
  table.Init([](const TextConfig& r) { return r.ID; });
  const auto& five = table.At(5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0]->Content, "row1");
  EXPECT_EQ(five[1]->Content, "row3");
  EXPECT_EQ(table.Find(6), nullptr);
}

TEST_F(ResTablesTest, MissingOrUnboundTables) {
  LumoGame::ResDictionary<uint32_t, TextConfig> missing;
  missing.Init([](const TextConfig& r) { return r.ID; });
  EXPECT_TRUE(missing.RawList().empty());
  missing.Data();
  EXPECT_EQ(Loads("TextConfig"), 1);  // not tried again
  // Without Init an empty list comes back and the source is not asked.
  LumoGame::ResList<TextConfig> unbound;
  EXPECT_TRUE(unbound.Data().empty());
  EXPECT_EQ(Loads("TextConfig"), 1);
}

TEST_F(ResTablesTest, UlongKeysThatShareAHash) {
  LumoGame::UlongHash hash;
  // The keys are 4294967296 and 31 (0x1F with the suffix ull): different numbers with one hash, so
  // the map has to compare whole keys.
  EXPECT_EQ(hash(0x100000000ull), hash(0x1Full));
  lumo::OrderedMap<uint64_t, int, LumoGame::UlongHash> m;
  m.Set(0x100000000ull, 1);
  m.Set(0x1Full, 2);
  EXPECT_EQ(m.At(0x100000000ull), 1);
  EXPECT_EQ(m.At(0x1Full), 2);
}

TEST_F(ResTablesTest, LadderSteps) {
  // Ladder 1 comes out of step order on purpose of the lookup: a step past the last gets the last
  // one's price, so 7 gives 30. The count is the highest step, not the number of rows: ladder 2
  // has three rows and counts 5.
  scope.Put(std::vector<LadderPriceConfig>{
      {1, 3, 2, 30}, {1, 1, 2, 10}, {1, 2, 2, 20}, {2, 1, 3, 1}, {2, 2, 3, 2}, {2, 5, 3, 5}});
  LumoGame::LadderPriceCfgMgr prices;
  EXPECT_EQ(prices.GetLadderPriceCfg(1, 7)->CurrencyNum, 30);
  EXPECT_EQ(prices.GetLadderPriceCfg(1, 0), nullptr);
  EXPECT_EQ(prices.GetLadderPriceCfg(2, 3), nullptr);  // steps are not filled in
  EXPECT_EQ(prices.GetLadderPriceCfg(2, 9)->CurrencyNum, 5);
  EXPECT_EQ(prices.GetPriceCfgCount(1), 3);
  EXPECT_EQ(prices.GetPriceCfgCount(2), 5);
  EXPECT_EQ(prices.GetPriceCfgCount(9), 0);
}

TEST_F(ResTablesTest, Parameters) {
  // The later of two rows with one id wins. Integers are cut towards zero, so 2.9 reads 2 and -1.5
  // reads -1; a float cannot hold 16777217, which becomes 16777216.
  scope.Put(std::vector<ResDef::FuncParamConfig>{{502, 1}, {502, 2.9f}, {7, -1.5f}, {8, 16777217.0f}});
  LumoGame::ParamConfigMgr params;
  EXPECT_EQ(params.GetIntParam(502), 2);
  EXPECT_EQ(params.GetIntParam(7), -1);
  EXPECT_EQ(params.GetFloatParam(8), 16777216.0f);
  EXPECT_EQ(params.GetIntParam(1), 0);
}
