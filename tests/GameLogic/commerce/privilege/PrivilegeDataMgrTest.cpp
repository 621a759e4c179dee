/*
 * Feeds privilege pushes to a manager and reads them back as a discount, a fraction and a whole
 * number. The three getters derive from one stored Val in ten-thousandths, so the tests check them
 * against each other, then check what they answer when nothing is stored.
 */
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"

#include <gtest/gtest.h>

using LumoGame::PrivilegeDataMgr;

namespace {

net::CSNotifyPrivilegeData Push(std::vector<net::CSPrivilegeEntry> entries) {
  return {.PrivilegeList = std::move(entries)};
}

}  // namespace

TEST(PrivilegeDataMgrTest, ValuesAreScaledByTenThousand) {
  PrivilegeDataMgr mgr;
  mgr.HandleNotifyPrivilegeData(
      Push({{.PrivilegeType = 2, .Val = 2500}, {.PrivilegeType = 3, .Val = 12000}, {.PrivilegeType = 2, .Val = 9000}}));
  const struct {
    uint32_t type;
    float discount, value;
    // Val 2500 gives 0.25 and a discount factor of 1 - 0.25 = 0.75; 12000 gives 1.2, whose factor
    // stops at 0 instead of going negative.
    uint32_t whole;
  } cases[] = {{2, 0.75f, 0.25f, 0}, {3 + 256, 0.0f, 1.2f, 1}};  // the first entry counts; types use 8 bits
  for (const auto& c : cases) {
    EXPECT_TRUE(mgr.GetPrivilegeDiscount(c.type).have) << c.type;
    EXPECT_FLOAT_EQ(mgr.GetPrivilegeDiscount(c.type).value, c.discount) << c.type;
    EXPECT_FLOAT_EQ(mgr.GetPrivilegeFloatVal(c.type).value, c.value) << c.type;
    EXPECT_EQ(mgr.GetPrivilegeUIntVal(c.type).value, c.whole) << c.type;
  }
}

TEST(PrivilegeDataMgrTest, WithoutAPrivilegeTheValuesAreNeutral) {
  PrivilegeDataMgr mgr;
  // The second pass repeats the neutral checks after a logout, so an entry that outlived the
  // logout would fail them.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(mgr.GetPrivilegeData(9), nullptr);
    EXPECT_FALSE(mgr.GetPrivilegeDiscount(9).have);
    EXPECT_FLOAT_EQ(mgr.GetPrivilegeDiscount(9).value, 1.0f);
    EXPECT_FLOAT_EQ(mgr.GetPrivilegeFloatVal(9).value, 1.0f);
    EXPECT_EQ(mgr.GetPrivilegeUIntVal(9).value, 0u);
    mgr.HandleNotifyPrivilegeData(Push({{.PrivilegeType = 9, .Val = 30000}}));
    EXPECT_EQ(mgr.GetPrivilegeUIntVal(9).value, 3u);
    mgr.OnRoleLogout();
  }
}
