// The built text table's English rows as a player reads them.

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/testing/BuiltTables.h"
#include "GameProto/res/Text.h"

namespace LumoGame {
namespace {

// "Share {0} times today" reads "Share 1 times today": a count of things stands after its noun ("Shares to make
// today: {0}"), which reads for every number. A factor ("{0} times stronger") is no count.
TEST(SampleTextsTest, NoCountStandsBeforeAPluralNoun) {
  ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
  const auto rows = ResBinUtil::ReadResBin<ResDef::TextConfig>();
  ResBinUtil::SetSource(nullptr);
  ASSERT_TRUE(rows.has_value());
  ASSERT_GT(rows->size(), 1000u);
  const std::regex countThenPlural(
      R"(\{\d\}(</color>)? (times(?! (stronger|lower))|days|rounds|draws|adverts|purchases|friends|seconds|)"
      R"(fireworks|skills|battles|wins|kills|floors|waves|stages|levels|uses|turns|shares)\b)");
  for (const ResDef::TextConfig& row : *rows) {
    EXPECT_FALSE(std::regex_search(row.Content, countThenPlural)) << row.ID << ": " << row.Content;
  }
}

}  // namespace
}  // namespace LumoGame
