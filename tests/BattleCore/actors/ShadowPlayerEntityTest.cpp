/*
 * Feeds timestamped actions to a shadow actor and checks which of them a later check runs. One
 * actor lives in one battle world; the helpers queue actions through ctrl, and CheckAt moves the
 * shared battle clock before it drains the queue. SetUp has to build the actor first, because ctrl
 * is null until then.
 */
#include "BattleCore/actors/ShadowPlayerEntity.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore::test {
namespace {

class ShadowActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctrl is taken from inside this callback, so the callback must have run by the end of Build.
    shadow.enterMap = [this](TestActor& self) {
      self.AddCmpt<ShadowPlayerMoveCmpt>();
      ctrl = self.AddCmpt<ShadowActionCtrlCmpt>();
      return true;
    };
    ASSERT_TRUE(shadow.Build());
  }
  void Record(ShadowActionType type, FP time, std::function<void(ShadowActionData&)> fill) {
    auto data = std::make_unique<ShadowActionData>(type, time);
    fill(*data);
    ctrl->AddAction(std::move(data));
  }
  void Pose(FP time, int32_t x) {
    Record(ShadowActionType::Trans, time, [x](ShadowActionData& d) {
      d.TransParam->pos = TSVector(FP(x), FP::Zero, FP::Zero);
      d.TransParam->forward = TSVector::right;
    });
  }
  void State(FP time, ActorStateID state) {
    Record(ShadowActionType::State, time,
           [state](ShadowActionData& d) { d.StateParam->newVal = static_cast<int32_t>(state); });
  }
  void CheckAt(FP now) {
    world.context->time = now;
    ctrl->CheckAction(FP::EN1);
  }

  ActorBattle world;
  TestActor shadow{*world.context, ActorEntityType::eShadowPlayer};
  ShadowActionCtrlCmpt* ctrl = nullptr;
};

TEST_F(ShadowActionTest, AnActionRunsOnlyOnceStrictlyOlderThanTheGap) {
  Pose(FP(1), 5);
  // The age equals the gap exactly here, so the pose stays queued; one raw unit later it is older
  // and runs.
  CheckAt(FP(1) + FP::EN1);
  EXPECT_EQ(ctrl->ActionCount(), 1u);
  EXPECT_EQ(shadow.Position(), TSVector::zero);
  CheckAt(FP(1) + FP::EN1 + FP::FromRaw(1));
  EXPECT_EQ(ctrl->ActionCount(), 0u);
  EXPECT_EQ(shadow.Position().x, FP(5));
  EXPECT_EQ(shadow.Forward(), TSVector::right);
}

TEST_F(ShadowActionTest, ActionsRunInRecordingOrderAndPosesDuringASkillAreDropped) {
  State(FP(1), ActorStateID::Move);
  Pose(FP(1), 2);
  State(FP(1), ActorStateID::Idle);
  State(FP(2), ActorStateID::Move);
  CheckAt(FP(3));
  EXPECT_EQ(shadow.CurrState(), ActorStateID::Move);  // Move, then Idle (arrived), then Move again
  EXPECT_EQ(shadow.Position().x, FP(2));

  ActorEntityEventHelper::SendStateEvent(shadow, ActorStateEvent::Actor_Skill_Cast);
  Pose(FP(4), 9);
  State(FP(4), ActorStateID::Stun);  // no event for a recorded stun
  // Both entries are due and leave the queue, yet neither acts: the pose would have moved x from 2
  // to 9.
  CheckAt(FP(5));
  EXPECT_EQ(shadow.CurrState(), ActorStateID::Skill);
  EXPECT_EQ(shadow.Position().x, FP(2));
  EXPECT_EQ(ctrl->ActionCount(), 0u);
}

}  // namespace
}  // namespace BattleCore::test
