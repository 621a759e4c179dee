// The built reward-group rows as the server pays them and the client shows them.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/testing/BuiltTables.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {
namespace {

// A currency's row names no item: 0 stands for the currency's own item. A row that named it (gold as 90002) would
// be paid apart from the battle's gold (item 0), and a result would show the one currency twice.
TEST(SampleBootyRowsTest, ACurrencysRowNamesNoItem) {
  ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
  const auto rows = ResBinUtil::ReadResBin<ResDef::BootyConfig>();
  const auto currencies = ResBinUtil::ReadResBin<ResDef::CurrencyTypeConfig>();
  ResBinUtil::SetSource(nullptr);
  ASSERT_TRUE(rows.has_value());
  ASSERT_TRUE(currencies.has_value());
  std::set<int32_t> currencyTypes;
  for (const ResDef::CurrencyTypeConfig& currency : *currencies) {
    if (currency.BootyType != 0 && currency.ItemId != 0) currencyTypes.insert(static_cast<int32_t>(currency.BootyType));
  }
  ASSERT_TRUE(currencyTypes.contains(2)) << "gold";
  size_t currencyRows = 0;
  for (const ResDef::BootyConfig& row : *rows) {
    if (!currencyTypes.contains(row.ItemType)) continue;
    ++currencyRows;
    EXPECT_EQ(row.ItemID, 0) << "booty " << row.BootyID << ", type " << row.ItemType;
  }
  EXPECT_GT(currencyRows, 10u);
}

}  // namespace
}  // namespace LumoGame
