/*
 * Checks the tables that record which skill stands in for which, and the extra skills added to a
 * skill. A replacement is stored forward, from old to new, and in reverse, from new to old, and
 * removal works through the forward entry. Id 0 means none, both as an answer and as an argument.
 */
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"

#include <gtest/gtest.h>

namespace BattleCore {
namespace {

TEST(SkillBuffFuncMgrTest, ActiveReplacementMapsBothWays) {
  SkillBuffFuncMgr mgr(nullptr);
  mgr.AddActiveSkillInfo(10, 20);
  EXPECT_TRUE(mgr.CheckCurSkillIsSkillReplace(SkillType::ACTIVE_SKILL, 10, 0));
  EXPECT_TRUE(mgr.CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, 20));
  EXPECT_EQ(mgr.GetOldSkillIdBySkillType(SkillType::ACTIVE_SKILL, 20), 10u);
  // A type that is neither of the two kinds used here has no table to look in, so the answer is 0.
  EXPECT_EQ(mgr.GetOldSkillIdBySkillType(static_cast<SkillType>(2), 20), 0u);

  mgr.AddActiveSkillInfo(10, 30);  // a second replacement; the first one's reverse entry stays
  EXPECT_EQ(mgr.GetOldSkillIdBySkillType(SkillType::ACTIVE_SKILL, 30), 10u);
  EXPECT_TRUE(mgr.CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, 20));
  mgr.RvmActiveSkillInfo(99);  // never registered: nothing changes
  // The forward entry now says 30, so the reverse entry of 30 goes with it. The one of 20 has lost
  // its forward entry and stays until Destroy.
  mgr.RvmActiveSkillInfo(10);
  EXPECT_FALSE(mgr.CheckCurSkillIsSkillReplace(SkillType::ACTIVE_SKILL, 10, 0));
  EXPECT_FALSE(mgr.CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, 30));
  EXPECT_TRUE(mgr.CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, 20));
  mgr.Destroy();
  EXPECT_FALSE(mgr.CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, 20));
}

TEST(SkillBuffFuncMgrTest, AttachReplacementIsKeyedByLibrarySkillAndLevel) {
  SkillBuffFuncMgr mgr(nullptr);
  mgr.AddAttachSkillInfo(7, 2, 70);
  EXPECT_EQ(mgr.GetNewSkillIdFromAttachSkill(7, 2), 70u);
  // Skill and level form one key: 7 at level 2 says nothing about 7 at level 3.
  EXPECT_EQ(mgr.GetNewSkillIdFromAttachSkill(7, 3), 0u);
  EXPECT_TRUE(mgr.CheckCurSkillIsSkillReplace(SkillType::ATTACH_SKILL, 7, 2));
  EXPECT_FALSE(mgr.CheckCurSkillIsSkillReplace(SkillType::ATTACH_SKILL, 7, 1));
  EXPECT_TRUE(mgr.CheckCurSkillFromSkillReplace(SkillType::ATTACH_SKILL, 70));
  mgr.RvmAttachSkillInfo(7, 2);
  EXPECT_EQ(mgr.GetNewSkillIdFromAttachSkill(7, 2), 0u);
  EXPECT_FALSE(mgr.CheckCurSkillFromSkillReplace(SkillType::ATTACH_SKILL, 70));
}

TEST(SkillBuffFuncMgrTest, AdditionalSkillsAreKeptOnceInOrder) {
  SkillBuffFuncMgr mgr(nullptr);
  EXPECT_EQ(mgr.GetSkillAddList(1), nullptr);
  mgr.AddSkillAdditional(1, 5);
  mgr.AddSkillAdditional(1, 4);
  mgr.AddSkillAdditional(1, 5);
  mgr.AddSkillAdditional(0, 5);
  mgr.AddSkillAdditional(1, 0);
  ASSERT_NE(mgr.GetSkillAddList(1), nullptr);
  // Of five calls two count: the second 5 is a duplicate, and a 0 on either side is ignored.
  EXPECT_EQ(*mgr.GetSkillAddList(1), (std::vector<uint32_t>{5, 4}));
  EXPECT_EQ(mgr.GetSkillAddList(0), nullptr);
  // 9 isn't in the list, so this changes nothing.
  mgr.RvmSkillAdditional(1, 9);
  mgr.RvmSkillAdditional(1, 5);
  mgr.RvmSkillAdditional(1, 4);
  ASSERT_NE(mgr.GetSkillAddList(1), nullptr);  // an empty list stays
  EXPECT_TRUE(mgr.GetSkillAddList(1)->empty());
}

}  // namespace
}  // namespace BattleCore
