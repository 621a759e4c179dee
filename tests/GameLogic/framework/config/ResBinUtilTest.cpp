/*
 * Checks how ResBinUtil turns a table's bytes into records and how it refuses damaged input. The
 * tests put a table into an in-memory source or hand altered bytes straight to ReadFromBytes. The
 * logger's level decides how a damaged body ends: at 20 the read throws BFatalError, at 4 it
 * returns nothing.
 */
#include <gtest/gtest.h>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/Text.h"
#include "TableFixture.h"

using LumoGame::ResBinUtil;
using ResDef::LadderPriceConfig;
using ResDef::TextConfig;

namespace {

// SetUp raises the level again for each test, since some tests leave it at 4.
class ResBinUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { BLogger::SetLevel(20); }
  lumo::test::SourceScope scope;
};

}  // namespace

TEST_F(ResBinUtilTest, ReadsRowsInFileOrderAndReleasesTheResource) {
  scope.Put(std::vector<TextConfig>{{1, 0, "a"}, {2, 1, "b {0}"}});
  auto rows = ResBinUtil::ReadResBin<TextConfig>();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].Content, "b {0}");
  EXPECT_EQ(scope.source->unloaded, std::vector<std::string>{"Config/ResBin/TextConfig"});
  EXPECT_EQ(ResBinUtil::ReadOneConfig<TextConfig>()->ID, 1u);
}

TEST_F(ResBinUtilTest, HeadAndEmptyTables) {
  const std::vector<uint8_t> empty = lumo::test::TableFile(std::vector<TextConfig>{});
  EXPECT_EQ(empty.size(), 20u);
  EXPECT_EQ(ResBinUtil::ReadFromBytes<TextConfig>("TextConfig", empty)->size(), 0u);
  // Head faults return nothing even at level 20, where a damaged body throws. Byte 3 is in the
  // first head word, and 19 bytes are one short of a head.
  auto badTag = empty;
  badTag[3] = 0;
  EXPECT_FALSE(ResBinUtil::ReadFromBytes<TextConfig>("TextConfig", badTag));
  EXPECT_FALSE(ResBinUtil::ReadFromBytes<TextConfig>("TextConfig", std::vector<uint8_t>(19)));
  EXPECT_FALSE(ResBinUtil::ReadFromBytes<TextConfig>("TextConfig", std::vector<uint8_t>{}));
  EXPECT_FALSE(ResBinUtil::ReadResBin<TextConfig>("Absent"));
}

TEST_F(ResBinUtilTest, TruncatedTableFails) {
  // One record more than the file holds: the last one would read as zeros, so the table is refused.
  auto file = lumo::test::TableFile(std::vector<LadderPriceConfig>{{1, 1, 2, 3}}, 2);
  EXPECT_THROW(ResBinUtil::ReadFromBytes<LadderPriceConfig>("LadderPriceConfig", file), BFatalError);
  // Here the count is right but the last record lacks its final byte.
  auto cut = lumo::test::TableFile(std::vector<LadderPriceConfig>{{1, 1, 2, 3}});
  cut.pop_back();
  EXPECT_THROW(ResBinUtil::ReadFromBytes<LadderPriceConfig>("LadderPriceConfig", cut), BFatalError);
  BLogger::SetLevel(4);  // with the fatal level off the read just fails
  EXPECT_FALSE(ResBinUtil::ReadFromBytes<LadderPriceConfig>("LadderPriceConfig", cut));
}

TEST_F(ResBinUtilTest, HugeCountDoesNotSizeTheRead) {
  // No record follows the head, so the read has to fail at the first one instead of reserving room
  // for 4294967295 rows.
  auto file = lumo::test::TableFile(std::vector<LadderPriceConfig>{}, 0xFFFFFFFF);
  BLogger::SetLevel(4);
  EXPECT_FALSE(ResBinUtil::ReadFromBytes<LadderPriceConfig>("LadderPriceConfig", file));
}

TEST_F(ResBinUtilTest, LeftOverBytesFailTheAssertion) {
  auto file = lumo::test::TableFile(std::vector<LadderPriceConfig>{{1, 1, 2, 3}});
  file.push_back(0);
  try {
    ResBinUtil::ReadFromBytes<LadderPriceConfig>("LadderPriceConfig", file);
    FAIL();
  } catch (const BFatalError& e) {
    EXPECT_NE(std::string(e.what()).find("config: ResDef.LadderPriceConfig"), std::string::npos);
  }
}

TEST_F(ResBinUtilTest, LooseFileWinsOnDesktop) {
  scope.Put(std::vector<TextConfig>{{1, 0, "packaged"}});
  // The loose copy has its own path and a .bytes ending. The source's desktop flag counts at the
  // time of the read, so flipping it between the two reads changes the winner.
  scope.source->loose["ResBin/TextConfig.bytes"] = lumo::test::TableFile(std::vector<TextConfig>{{1, 0, "loose"}});
  EXPECT_EQ(ResBinUtil::ReadOneConfig<TextConfig>()->Content, "packaged");
  scope.source->desktop = true;
  EXPECT_EQ(ResBinUtil::ReadOneConfig<TextConfig>()->Content, "loose");
}

TEST_F(ResBinUtilTest, Keys) {
  // The first number fills the upper 32 bits: 1 * 4294967296 + 2.
  EXPECT_EQ(ResBinUtil::Make64Key(1, 2), 4294967298ull);
  EXPECT_EQ(ResBinUtil::Make64Key(0xFFFFFFFF, 0), 0xFFFFFFFF00000000ull);
  EXPECT_EQ(ResBinUtil::Make64Key(0, 0xFFFFFFFF), 0xFFFFFFFFull);
  EXPECT_EQ(ResBinUtil::MakeStringKey(4294967295u, 0, 7), "4294967295_0_7");
}
