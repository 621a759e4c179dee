#include <gtest/gtest.h>

#include "../actors/kinds/SampleTables.h"
#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/skills/SkillConfigMgr.h"

namespace BattleCore::test {
namespace {

// A treasure's skill at a star comes from the treasure star table, looked up by treasure, then by star.
TEST(SkillEffectIdTest, TreasureStarsNameTheirSkillsAndMissingRowsGiveZero) {
  FakeDriver host;
  host.files["SubSkillAttrConfig"] = TableFile(std::vector{SubSkillAttrConfig{.SkillID = 1, .StackNum = 1}});
  host.files["FaBaoNewUpStarConfig"] =
      TableFile(std::vector{FaBaoNewUpStarConfig{.FaBaoID = 40, .Star = 1, .SkillID = 901},
                            FaBaoNewUpStarConfig{.FaBaoID = 40, .Star = 2, .SkillID = 902},
                            FaBaoNewUpStarConfig{.FaBaoID = 41, .Star = 1, .SkillID = 911}});
  BattleCoreMgr::RegDriver(&host);
  {
    SkillConfigMgr mgr;
    EXPECT_EQ(mgr.GetSkillEffectId(40, 2), 902u);
    EXPECT_EQ(mgr.GetSkillEffectId(41, 1), 911u);
    EXPECT_EQ(mgr.GetSkillEffectId(41, 2), 0u);
    EXPECT_EQ(mgr.GetSkillEffectId(42, 1), 0u);
  }
  BattleCoreMgr::RegDriver(nullptr);
  EXPECT_TRUE(host.fatalErrors.empty());
}

}  // namespace
}  // namespace BattleCore::test
