#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillGCDMgr.h"

namespace BattleCore {
namespace {

// Group 4's row (half a second) comes with the skill tables, which load once for the process
// (SkillTestSupport.cpp): a row served by this test would be read only if no test had read the table before.
TEST(SkillGCDMgr, GroupsWithARowShareACooldownThatEndsStrictly) {
  test::FakeDriver driver;
  BattleCoreMgr::RegDriver(&driver);

  BattleContext context;
  SkillGCDMgr gcd(context);
  context.time = 2;
  EXPECT_FALSE(gcd.IsInGCD(4));
  gcd.RecordGCD(4);
  gcd.RecordGCD(9);  // no row: not recorded
  EXPECT_EQ(gcd.GetGCDData(9), nullptr);
  context.time = FP(2) + FP::Half - FP::Epsilon;
  EXPECT_TRUE(gcd.IsInGCD(4));
  context.time = FP(2) + FP::Half;
  EXPECT_FALSE(gcd.IsInGCD(4));
  gcd.RecordGCD(4);
  EXPECT_EQ(gcd.GetGCDData(4)->LastCastTime, FP(2) + FP::Half);
  EXPECT_TRUE(gcd.IsInGCD(4));

  BattleCoreMgr::RegDriver(nullptr);
}

}  // namespace
}  // namespace BattleCore
