/*
 * Pins the strings that players read for equipment attributes. An attribute id, an add type and a
 * float go in, and the exact text must come out. The later tests cover unknown ids and null rows,
 * copying a row into an optional, and the order of the shown attributes. They read the sample
 * content through the shared config manager.
 */
#include "GameLogic/growth/equipment/AttrHelper.h"

#include <gtest/gtest.h>

#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"

namespace LumoGame {
namespace {

constexpr int32_t kHealth = 1;    // a whole-number attribute of the sample content
constexpr int32_t kCritical = 4;  // always a percentage
constexpr uint32_t kAbsolute = 1, kSumPercent = 2;

TEST(AttrHelperTest, TheValueIsAPercentageUnlessAnAbsoluteAmountOfAWholeNumberAttribute) {
  // Absolute amounts are rounded down and not cut off at the point: 123.9 gives 123, but -2.5
  // gives -3. Percentages are the value times 100 without trailing zeros, so 0.1234567 is rounded
  // to 12.3457% and 1.0 reads 100%.
  struct Case {
    int32_t attr;
    uint32_t addType;
    float value;
    const char* text;
  } cases[] = {
      {kHealth, kAbsolute, 123.9f, "123"},
      {kHealth, kAbsolute, -2.5f, "-3"},
      {kHealth, kAbsolute + 0x100, 7.0f, "7"},  // only the low byte of the add type counts
      {kHealth, kSumPercent, 0.15f, "15%"},
      {kCritical, kAbsolute, 0.0525f, "5.25%"},
      {kCritical, kSumPercent, 0.123456f, "12.3456%"},
      {kCritical, kSumPercent, 0.1234567f, "12.3457%"},
      {kCritical, kSumPercent, 1.0f, "100%"},
  };
  for (const Case& c : cases) {
    auto info = AttrHelper::GetAttrDisplayInfo(c.attr, c.addType, c.value);
    ASSERT_TRUE(info) << c.text;
    EXPECT_EQ(info->strVal, c.text);
  }
  EXPECT_EQ(AttrHelper::GetAttrDisplayInfo(kCritical, kAbsolute, 0.1f)->attrName, "Critical chance");
}

// The tips' plain numbers show what the float holds, not the noise of its last bit.
TEST(AttrHelperTest, APlainNumberShowsTheFloatsOwnDigits) {
  // As a float, 0.3 times 100 comes to about 30.0000019, so printing every digit would not give
  // "30".
  const float share = 0.3f;
  EXPECT_EQ(EquipDesItem::PlainNumber(share * 100), "30");
  EXPECT_EQ(EquipDesItem::PlainNumber(share), "0.3");
  EXPECT_EQ(EquipDesItem::PlainNumber(12.5f), "12.5");
  EXPECT_EQ(EquipDesItem::PlainNumber(4800), "4800");
}

TEST(AttrHelperTest, UnknownAttributesHaveNoTextsAndCopiesFillTheirTarget) {
  EXPECT_FALSE(AttrHelper::GetAttrDisplayInfo(999, kAbsolute, 1.0f));
  EXPECT_FALSE(AttrHelper::GetAttrDisplayInfo(nullptr));
  EXPECT_EQ(AttrDataConfigMgr::Instance().GetAttributeNameByAttrId(999), "");

  ResDef::ResAttrImpactData origin{.DataType = kHealth, .AddType = kAbsolute, .Value = 40.0f};
  EXPECT_EQ(AttrHelper::GetAttrDisplayInfo(&origin)->strVal, "40");
  // Starts empty, so the check after the null copy proves that a null source leaves the target
  // untouched.
  std::optional<ResDef::ResAttrImpactData> target;
  EXPECT_EQ(AttrHelper::CopyAttrImpactData(nullptr, target), nullptr);
  EXPECT_FALSE(target);
  ResDef::ResAttrImpactData* copy = AttrHelper::CopyAttrImpactData(&origin, target);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->DataType, kHealth);
  EXPECT_EQ(copy->Value, 40.0f);
}

TEST(AttrDataConfigMgrTest, ListsTheShownAttributesAndHoldsTheDefaultRow) {
  auto& mgr = AttrDataConfigMgr::Instance();
  std::vector<int32_t> shown;
  for (const auto* row : mgr.GetShowAttrCfg()) shown.push_back(row->AttrID);
  // The comparison covers order as well as content: sorting the ids or adding a shown row to the
  // sample table breaks it.
  EXPECT_EQ(shown, (std::vector<int32_t>{4, 5, 6, 1, 2, 41, 31, 32}))
      << "the role's shown attributes, the spirits' vigour, then the summons'";
  ASSERT_NE(mgr.DefaultAttrConfig(), nullptr);
  EXPECT_EQ(mgr.DefaultAttrConfig()->MaxHP, 1000);
}

}  // namespace
}  // namespace LumoGame
