// The frame animator's sequences and the footstep sound alternation.

#include "GameLogic/combat/battle/actor/ActorAnimator.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

engine::SpritePtr Frame() { return std::make_shared<engine::Sprite>(); }

class FrameAnimatorTest : public ::testing::Test {
 protected:
  FrameAnimatorTest() {
    auto pool = std::make_unique<MonsterFrameSprites>();
    pool->Add("idle", {Frame(), Frame()});
    pool->Add("death", {Frame(), Frame(), Frame()});
    pool->Add("skill1", {});
    FrameSpriteManager::Instance().AddPool("test/monster", std::move(pool));
    animator.FrameConfigFile = "test/monster";
    GameTime::time = 0;
  }
  // Ticks of the frame timer until `seconds` of game time have passed.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += FrameAnimator::kTickInterval) {
      GameTime::time += FrameAnimator::kTickInterval;
      animator.UpdateTimer();
    }
  }
  FrameAnimator animator;
};

TEST_F(FrameAnimatorTest, LoopingSequencesWrapAndOthersStopOnTheirLastFrame) {
  animator.PlayAnimation("idle");
  EXPECT_TRUE(animator.Enabled());
  animator.NextFrame();
  animator.NextFrame();
  EXPECT_EQ(animator.CurrentFrameIndex(), 0);  // "idle" loops
  int finished = 0;
  animator.FinishEvent = [&] { ++finished; };
  animator.PlayAnimation("death");
  for (int i = 0; i < 3; ++i) animator.NextFrame();
  Run(1.0f);  // a stopped sequence is not stepped again
  EXPECT_EQ(animator.CurrentFrameIndex(), 2);
  EXPECT_FALSE(animator.Enabled());
  EXPECT_EQ(finished, 1);
}

TEST_F(FrameAnimatorTest, FramesAdvanceAtMostEveryFrameInterval) {
  animator.PlayAnimation("death");
  Run(0.15f);  // three ticks of 0.0575 s: one frame step, since steps are at least 0.115 s apart
  EXPECT_EQ(animator.CurrentFrameIndex(), 1);
  animator.SpeedScale = 0;
  Run(1.0f);
  EXPECT_EQ(animator.CurrentFrameIndex(), 1);
}

TEST_F(FrameAnimatorTest, AnUnknownOrEmptySequenceKeepsThePlayingOne) {
  animator.PlayAnimation("idle");
  animator.PlayAnimation("skill1");
  animator.PlayAnimation("fly");
  EXPECT_EQ(animator.CurAnimationName(), "idle");
  animator.FrameConfigFile = "test/none";
  animator.PlayAnimation("death");
  EXPECT_EQ(animator.CurAnimationName(), "idle");
}

TEST(ActorAnimatorTest, OneFootstepSoundPlaysAtMostThreeTimesInARow) {
  ActorAnimator animator;
  std::vector<int32_t> sounds;
  for (int i = 0; i < 8; ++i) sounds.push_back(animator.NextStepSound(80));  // the same choice each time
  EXPECT_EQ(sounds, (std::vector<int32_t>{289, 289, 289, 290, 289, 289, 289, 290}));
}

}  // namespace
}  // namespace LumoGame
