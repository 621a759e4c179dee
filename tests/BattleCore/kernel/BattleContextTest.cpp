/*
 * Checks parts of the battle context one by one: the skill play counter, timed changes to global
 * attributes, and how a held stick is recorded.
 */
#include <gtest/gtest.h>

#include "BattleCore/kernel/BattleHarness.h"

namespace BattleCore {
namespace {

using test::BattleHarness;

TEST(BattleContext, SkillPlayIdsCountFromOne) {
  auto context = BattleCoreMgr::CreateContext(30, 3);
  EXPECT_EQ(context->AllocNextSkillGID(), 1u);
  EXPECT_EQ(context->AllocNextSkillGID(), 2u);
  EXPECT_EQ(context->AllocNextSkillGID(), 3u);
  EXPECT_EQ(context->deltaTime, FP::One / FP(30));
}

TEST(BattleContext, TimedModifiersExpireAndPermanentOnesStay) {
  BattleHarness<> h(1);
  BattleContextGlobalAttr& attr = *h.context->globalAttr;
  h.context->time = FP(5);
  // The third argument is the duration: added at time 5 with 2, this one ends at exactly 7, while
  // the zero below means no end.
  attr.AddAttrData(BattleContextAttrType::ContextAttrBulletSpeed, FP::Half, FP(2));
  attr.AddAttrData(BattleContextAttrType::ContextAttrBulletSpeed, FP::EN1, FP::Zero);
  EXPECT_EQ(attr.m_attrData.m_bulletDecSpeed, FP::Half + FP::EN1);
  h.context->time = FP(7) - FP::Epsilon;
  attr.FixedUpdate();
  EXPECT_EQ(attr.m_listAttr.size(), 2u);
  h.context->time = FP(7);
  attr.FixedUpdate();
  EXPECT_EQ(attr.m_attrData.m_bulletDecSpeed, FP::EN1);
}

TEST(BattleContext, TheStickMovesOnlyWhileHeld) {
  BattleHarness<> h(1);
  PlayerEntity* player = h.logic->player;
  h.input.SetInputMoveCmd(player, true, 0);
  // One stick command is given, but each of the three frames records it; after the release, frames
  // 4 to 6 add no entry, so the last one stays frame 3.
  for (int f = 0; f < 3; ++f) h.step.StepNext(), h.step.SchedureFrameJob(false);
  h.input.SetInputMoveCmd(player, false, 0);
  h.input.SetInputMoveCmd(nullptr, false, 500);  // a second release changes nothing
  for (int f = 0; f < 3; ++f) h.step.StepNext(), h.step.SchedureFrameJob(false);
  const auto& frames = h.battle->InputSet().m_allPlayerSet.at(0)->m_frameData;
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames.back().m_frameId, 3u);
  EXPECT_EQ(frames.back().m_moveCmd->Data.Move()->MoveDegree, 0);
  EXPECT_FALSE(h.input.IsTouching());
}

}  // namespace
}  // namespace BattleCore
