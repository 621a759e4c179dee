/*
 * Checks how binary config tables are loaded into the keyed tables of ResBinUtil, and how
 * ParamConfigMgr reads numbers from one. TableFile builds the bytes and the fake driver serves
 * them by name, so no real file is touched. Damaged or missing files must give empty tables
 * instead of an error that reaches the caller.
 */
#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "GameProto/battle/FuncParam.h"

namespace BattleCore {
namespace {

// Writes a head of five four-byte values, with the tag first and the row count fourth, then the
// packed rows. The cut drops that many bytes from the end while the row count stays as it was.
std::vector<uint8_t> TableFile(const std::vector<FuncParamConfig>& rows, uint32_t tag = 11759, int32_t cut = 0) {
  PbWriteBuf writer(4096);
  for (uint32_t v : {tag, 0u, 1u, static_cast<uint32_t>(rows.size()), 0u}) writer.writeUInt32(v);
  for (const auto& row : rows) row.pack(writer);
  auto used = writer.used();
  return {used.begin(), used.end() - cut};
}

FuncParamConfig Row(int32_t id, FP value) { return FuncParamConfig{.FuncID = id, .FuncVal = value}; }

class ResBinUtilTest : public ::testing::Test {
 protected:
  // The driver is registered globally, so the destructor clears the pointer before this member
  // goes away.
  ResBinUtilTest() { BattleCoreMgr::RegDriver(&driver); }
  ~ResBinUtilTest() override { BattleCoreMgr::RegDriver(nullptr); }

  size_t Load(const std::string& file) {
    ResDictionary<int32_t, FuncParamConfig> table;
    table.Init([](const FuncParamConfig& r) { return r.FuncID; }, file);
    return table.Data().Size();
  }

  test::FakeDriver driver;
};

TEST_F(ResBinUtilTest, BadFilesGiveEmptyTables) {
  const std::vector<FuncParamConfig> rows = {Row(1, FP(1)), Row(2, FP(2))};
  driver.files["good"] = TableFile(rows);
  driver.files["none"] = TableFile({});
  // One byte less than the 20-byte head.
  driver.files["short"] = std::vector<uint8_t>(19, 0);
  driver.files["tag"] = TableFile(rows, 11760);
  driver.files["cut"] = TableFile(rows, 11759, 3);  // the last value runs past the end of the file
  EXPECT_EQ(Load("good"), 2u);
  EXPECT_EQ(Load("none"), 0u);
  EXPECT_EQ(Load("short"), 0u);
  EXPECT_EQ(Load("tag"), 0u);
  // The first row is complete, yet it is not kept: a file that runs short gives no rows.
  EXPECT_EQ(Load("cut"), 0u);
  EXPECT_EQ(Load("missing"), 0u);
}

TEST_F(ResBinUtilTest, ARepeatedKeyKeepsTheRowsBeforeIt) {
  driver.files["dup"] = TableFile({Row(7, FP(1)), Row(3, FP(3)), Row(7, FP(2))});
  ResDictionary<int32_t, FuncParamConfig> table;
  table.Init([](const FuncParamConfig& r) { return r.FuncID; }, "dup");
  EXPECT_EQ(table.Data().Size(), 2u);
  // The second row with key 7 does not replace the first, so the value stays 1 and not 2.
  EXPECT_EQ(table.TryGetValue(7)->FuncVal, FP(1));
  EXPECT_TRUE(table.RawList().empty());
}

TEST_F(ResBinUtilTest, ListTablesKeepFileOrderAndPairTablesRefuseRepeats) {
  driver.files["list"] = TableFile({Row(5, FP(1)), Row(3, FP(2)), Row(5, FP(3))});
  ResDictionaryList<int32_t, FuncParamConfig> list;
  list.Init([](const FuncParamConfig& r) { return r.FuncID; }, "list");
  const auto* fives = list.TryGetValue(5);
  ASSERT_NE(fives, nullptr);
  ASSERT_EQ(fives->size(), 2u);
  // Rows with the same key are kept in file order, so the second entry for 5 is the third row of
  // the file.
  EXPECT_EQ((*fives)[1]->FuncVal, FP(3));

  ResDictionary2<int32_t, int64_t, FuncParamConfig> pairs;
  pairs.Init([](const FuncParamConfig& r) { return r.FuncID; },
             [](const FuncParamConfig& r) { return r.FuncVal.RawValue(); }, "list");
  EXPECT_NE(pairs.TryGetValue(5, FP(3).RawValue()), nullptr);
  EXPECT_EQ(pairs.TryGetValue(4, 0), nullptr);
}

TEST_F(ResBinUtilTest, IntegerParametersRoundDown) {
  driver.files["FuncParamConfig"] =
      TableFile({Row(1, FP(11) / FP(4)), Row(2, -FP::Half), Row(500, FP(3)), Row(500, FP(7))});
  const auto& params = ParamConfigMgr::Instance();
  // 2.75 becomes 2 and -0.5 becomes -1, because rounding goes toward the lower integer and not
  // toward zero. An id without a row, such as 3, gives 0.
  EXPECT_EQ(params.GetIntParam(1), 2);
  EXPECT_EQ(params.GetIntParam(2), -1);
  EXPECT_EQ(params.GetIntParam(3), 0);
  // Id 500 appears twice, with 3 and then 7, and the later row decides the version.
  EXPECT_EQ(BattleCoreMgr::GetBattleVersion(), 7);
  // The first number fills the upper 32 bits and the second the lower.
  EXPECT_EQ(ResBinUtil::Make64Key(1, 2), (uint64_t{1} << 32) | 2);
}

}  // namespace
}  // namespace BattleCore
