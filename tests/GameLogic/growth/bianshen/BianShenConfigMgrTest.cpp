/*
 * Checks how the form tables are keyed and looked up through the shared config manager, against
 * the sample rows. The tests only read it, so they can run in any order. A miss is expected to
 * give null, zero or an empty list, except for activation items, where it gives a row.
 */
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"

#include <gtest/gtest.h>

namespace LumoGame {
namespace {

TEST(BianShenConfigMgrTest, KeysPutTheirPartsInEachTablesOwnOrder) {
  // The first argument fills the high 32 bits and the second the low, so (3, 2) becomes
  // 12884901890 and swapped arguments make a different key.
  EXPECT_EQ(BianShenConfigMgr::LevelKey(3, 2), (uint64_t{3} << 32) | 2);
  EXPECT_EQ(BianShenConfigMgr::StarKey(2, 3), (uint64_t{2} << 32) | 3);
  EXPECT_EQ(BianShenConfigMgr::SkillActivateKey(5, 1), (uint64_t{5} << 32) | 1);
  EXPECT_EQ(BianShenConfigMgr::SkillLvUpKey(2, 5, 3), "2_5_3");
}

TEST(BianShenConfigMgrTest, LookupsFindTheSampleRowsByTheirKeys) {
  auto& cfg = BianShenConfigMgr::Instance();
  const auto* level = cfg.GetBianShenLevelConfig(3, 2);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->MinPlayerLv, 25u);
  ASSERT_NE(cfg.GetBianShenLevelConfig(1, 3), nullptr);
  EXPECT_EQ(cfg.GetBianShenLevelConfig(3, 1), nullptr);  // the parts swapped name no row
  const auto* star = cfg.GetBianShenUpStarLvConfig(1, 2);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->StarName, "Jade, two stars");
  const auto* skill = cfg.GetBianShenSkillLvUpConfig(2, 2, 5);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->SKillName, "Soul step");
  EXPECT_NE(cfg.GetBianShenFightConfig(2), nullptr);
  EXPECT_EQ(cfg.GetBianShenFightConfig(3), nullptr);
}

TEST(BianShenConfigMgrTest, ParametersTruncateAndAbsentOnesReadZero) {
  auto& cfg = BianShenConfigMgr::Instance();
  EXPECT_EQ(cfg.GetIntParam(ResDef::BianShenFuncID::FightBianShenCnt), 2);  // 2.9
  EXPECT_EQ(cfg.GetIntParam(77), 0);
}

TEST(BianShenConfigMgrTest, ActivationItemsFallBackToTheFirstForm) {
  auto& cfg = BianShenConfigMgr::Instance();
  struct Case {
    uint32_t itemId;
    uint32_t form;
  };
  // 40102 proves that a match wins over the fallback, and 99999 that an unknown item still gets
  // form 1; 40101 alone could not tell the two apart.
  for (const Case& c : {Case{40102, 2}, Case{40101, 1}, Case{99999, 1}}) {
    const auto* row = cfg.GetBSBaseCfgByActItemID(c.itemId);
    ASSERT_NE(row, nullptr) << c.itemId;
    EXPECT_EQ(row->BianShenType, c.form) << c.itemId;
  }
}

TEST(BianShenConfigMgrTest, SkillsOpenFromActivationAreThoseWithoutAStarNeed) {
  auto& cfg = BianShenConfigMgr::Instance();
  std::vector<uint32_t> positions;
  for (const auto* row : cfg.GetFaBaSkillActiveCfgByType(1)) positions.push_back(row->SkillPos);
  // Comparing whole vectors pins the order as well as the members.
  EXPECT_EQ(positions, (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(cfg.GetFaBaSkillActiveCfgByType(42).empty());
}

}  // namespace
}  // namespace LumoGame
