/*
 * Runs a HeroSkillPreviewCtrl on the player of a kernel battle and checks how it turns a request
 * into a cast. DoSkill records a pending command with a target and distance; stepping the battle
 * passes it to the caster once that is idle and clears it. The tests keep the caster busy with
 * kPlain whenever they need the command to stay pending.
 */
#include "BattleCore/skills/caster/HeroSkillPreviewCtrl.h"

#include <gtest/gtest.h>

#include "BattleCore/kernel/BattleContext.h"
#include "SkillTestSupport.h"

namespace BattleCore {
namespace {

using namespace test;

class HeroSkillPreviewCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    preview = b.player->AddCmpt<HeroSkillPreviewCtrl>();
    ASSERT_NE(preview, nullptr);
  }

  SkillBattle b;
  HeroSkillPreviewCtrl* preview = nullptr;
};

TEST_F(HeroSkillPreviewCtrlTest, RequestAimsAtTheNearestEnemyAndWaitsForAnIdleCaster) {
  ActorEntity* far = b.MonsterAt(TSVector(FP(6), FP::Zero, FP::Zero));
  ActorEntity* nearA = b.MonsterAt(TSVector(FP::Zero, FP::Zero, FP(3)));
  b.MonsterAt(TSVector(FP(-3), FP::Zero, FP::Zero));
  ASSERT_NE(far, nullptr);
  // The distances are 6, 3 and 3, so the tie is between the second and third monsters and goes to
  // the one created first.
  EXPECT_EQ(preview->GetAttackableTarget(kNearest), nearA);  // equal distances: the first found
  b.caster->PlaySkill(kPlain, false, false, false);
  preview->DoSkill(kNearest, kNearest, 3.0f, nullptr);
  EXPECT_EQ(preview->PendingCommand().m_SkillTarget.Get(), nearA);
  EXPECT_EQ(preview->PendingCommand().m_fCloseDistance, FP(3));
  b.Step();
  EXPECT_EQ(b.caster->CurrSkillId(), kPlain);  // still busy
  // The animation of kPlain ends at 1 s; the extra 0.1 s leaves steps for clearing it and casting
  // the pending skill.
  b.RunTo(FP::One + FP::EN1);
  EXPECT_EQ(b.caster->CurrSkillId(), kNearest);
  EXPECT_EQ(preview->PendingCommand().m_uiCmdSkillId, 0u);
}

TEST_F(HeroSkillPreviewCtrlTest, RequestsWithinAQuarterSecondOfAPendingOneAreIgnored) {
  b.caster->PlaySkill(kPlain, false, false, false);  // busy for 1 s: the command stays pending
  preview->DoSkill(kFree, kFree, 3.0f, nullptr);
  b.Step();
  preview->DoSkill(kTimeline, kTimeline, 3.0f, nullptr);
  EXPECT_EQ(preview->PendingCommand().m_uiCmdSkillId, kFree);
  // 25 hundredths are 0.25 s, so the next request is no longer ignored and replaces kFree.
  b.RunTo(FP::EN2 * 25);
  preview->DoSkill(kTimeline, kTimeline, 3.0f, nullptr);
  EXPECT_EQ(preview->PendingCommand().m_uiCmdSkillId, kTimeline);
  EXPECT_EQ(preview->m_CurrentSkillDispId, static_cast<int32_t>(kTimeline));
}

TEST_F(HeroSkillPreviewCtrlTest, JumpWithoutEnemiesLandsAheadOfTheCaster) {
  EXPECT_TRUE(HeroSkillPreviewCtrl::IsSkillJumpType(kJump));
  EXPECT_FALSE(HeroSkillPreviewCtrl::IsSkillJumpType(kPlain));
  EXPECT_FALSE(HeroSkillPreviewCtrl::IsSkillJumpType(kNoDisplay));
  preview->DoSkill(kJump, kJump, 3.0f, nullptr);
  b.Step();
  ASSERT_NE(b.caster->CurrPlayData(), nullptr);
  TSVector dest;
  ASSERT_TRUE(b.caster->CurrPlayData()->TryGetDestPosition(dest));
  EXPECT_EQ(dest, b.player->Position() + b.player->Forward().Normalized() * preview->m_AttackRange);
  // 25 tenths make 2.5, which is not the 3.0 handed to DoSkill.
  EXPECT_EQ(preview->m_AttackRange, FP::EN1 * 25);
}

}  // namespace
}  // namespace BattleCore
