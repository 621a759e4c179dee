#include "BattleCore/skills/buff/BuffConfigMgr.h"

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BuffTables.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {
namespace {

using test::BuffRow;
using test::LevelRow;
using test::TableFile;

// The kernel's tests run with every level of the log off, as the program starts, so that a fatal line reaches the
// driver and throws nothing. The level read back is no way to restore that: it answers 31 until the first
// SetLevel, while every switch is still off, and setting it turns them all on.
class BuffConfigMgrTest : public ::testing::Test {
 protected:
  BuffConfigMgrTest() { BattleCoreMgr::RegDriver(&driver); }
  ~BuffConfigMgrTest() override {
    BattleCoreMgr::RegDriver(nullptr);
    BLogger::SetLevel(0);
  }

  test::FakeDriver driver;
};

TEST_F(BuffConfigMgrTest, LevelsRunFromStackOneToTheFirstGap) {
  driver.files["BuffConfig"] = TableFile<BuffConfig>({BuffRow(10), BuffRow(20)});
  driver.files["BuffAttrConfig"] = TableFile<BuffAttrConfig>(
      {LevelRow(10, 1), LevelRow(10, 2), LevelRow(10, 3), LevelRow(20, 1), LevelRow(20, 2), LevelRow(20, 4)});
  BuffConfigMgr mgr;
  const BuffConfigClient* three = mgr.GetBuffConfig(10);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->buffConfig->BuffID, 10);
  struct Case {
    int32_t stack, level;
  };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{9, 3}})
    EXPECT_EQ(three->FindAttr(c.stack)->StackNum, c.level);
  EXPECT_EQ(mgr.GetBuffConfig(20)->listAttrConfig.size(), 2u);  // stack 4 lies after the gap
  EXPECT_EQ(mgr.GetBuffConfig(30), nullptr);
  EXPECT_EQ(BuffConfigClient{}.FindAttr(1), nullptr);
}

TEST_F(BuffConfigMgrTest, ABuffWithoutStackOneEndsTheRegistration) {
  driver.files["BuffConfig"] = TableFile<BuffConfig>({BuffRow(10), BuffRow(20), BuffRow(30)});
  driver.files["BuffAttrConfig"] =
      TableFile<BuffAttrConfig>({LevelRow(10, 1), LevelRow(20, 2), LevelRow(20, 3), LevelRow(30, 1)});
  BLogger::SetLevel(static_cast<uint32_t>(BLogLevel::ALL) & ~static_cast<uint32_t>(BLogLevel::FATAL));
  BuffConfigMgr mgr;
  EXPECT_NE(mgr.GetBuffConfig(10), nullptr);
  EXPECT_EQ(mgr.GetBuffConfig(20), nullptr);
  EXPECT_EQ(mgr.GetBuffConfig(30), nullptr);

  BLogger::SetLevel(static_cast<uint32_t>(BLogLevel::ALL));
  EXPECT_THROW(BuffConfigMgr{}, BFatalError);
}

TEST_F(BuffConfigMgrTest, ForbidRulesKeepStatesOneToNineteen) {
  auto rule = [](int32_t state, uint8_t move) {
    BuffStateForbidRule r{};
    r.StateID = state;
    r.MoveForbid = move;
    return r;
  };
  driver.files["BuffStateForbidRule"] =
      TableFile<BuffStateForbidRule>({rule(0, 1), rule(3, 1), rule(3, 2), rule(19, 1), rule(20, 1)});
  BuffConfigMgr mgr;
  ASSERT_NE(mgr.GetBuffForbidRule(3), nullptr);
  EXPECT_EQ(mgr.GetBuffForbidRule(3)->MoveForbid, 2);  // the later row replaces the earlier
  EXPECT_NE(mgr.GetBuffForbidRule(19), nullptr);
  for (int32_t id : {-1, 0, 1, 20, 25}) EXPECT_EQ(mgr.GetBuffForbidRule(id), nullptr) << id;
}

TEST_F(BuffConfigMgrTest, SkillAttrGroupsKeepTableOrder) {
  auto row = [](uint32_t id, uint32_t skill) {
    BuffFuncSkillAttrConfig r{};
    r.ID = id;
    r.SkillID = skill;
    return r;
  };
  driver.files["BuffFuncSkillAttrConfig"] = TableFile<BuffFuncSkillAttrConfig>({row(5, 100), row(6, 300), row(5, 200)});
  BuffConfigMgr mgr;
  const auto* group = mgr.GetBuffFuncSkillAttrCfg(5);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[1]->SkillID, 200u);
  EXPECT_EQ(mgr.GetBuffFuncSkillAttrCfg(7), nullptr);
}

}  // namespace
}  // namespace BattleCore
