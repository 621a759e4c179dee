#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillGCDMgr.h"

namespace BattleCore {
namespace {

TEST(SkillGCDMgr, GroupsWithARowShareACooldownThatEndsStrictly) {
  test::FakeDriver driver;
  PbWriteBuf writer(256);
  for (uint32_t v : {11759u, 0u, 1u, 1u, 0u}) writer.writeUInt32(v);
  GCDConfig{.ID = 4, .CD = FP::Half}.pack(writer);
  auto used = writer.used();
  driver.files[std::string(GCDConfig::kName)] = {used.begin(), used.end()};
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
