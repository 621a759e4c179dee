// Knock-backs and pulls of hits, played a step a frame through the movement component.

#include <gtest/gtest.h>

#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"

namespace BattleCore {
namespace {

using test::TestActor;

FP D(const char* text) { return FP::ParseOrThrow(text); }

class ImpactMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target.enterMap = [](TestActor& self) {
      self.MoveCmpt = self.AddCmpt<ActorMoveCmpt>();
      self.AddCmpt<SkillEntityImpactCmpt>();
      return true;
    };
    ASSERT_TRUE(target.Build());
    impactData.m_ImpactType = SkillImpactType::HIT_BACKOFF;
    impactData.m_backOffDist = FP::One;
    impactData.m_backOffTime = D("0.2");
    impactData.m_backAccTime = FP::Zero;
    impactData.m_backInternalTime = FP::Zero;
    impactData.m_backOffInterval = FP::Zero;
  }

  void Hit(int32_t damage, const TSVector& dir) {
    DamageInfo info;
    info.damage = damage;
    info.impactDir = dir;
    info.damageToCenterDist = D("0.5");
    ActorEntityEventHelper::SendSkillImpacted(target, nullptr, info, &impactData, &source);
  }
  // The x of the target after each of a number of frames.
  std::vector<int64_t> Frames(int count) {
    std::vector<int64_t> xs;
    for (int i = 0; i < count; ++i) {
      world.Step(++m_frame);
      xs.push_back(target.Position().x.RawValue());
    }
    return xs;
  }

  test::ActorBattle world;
  TestActor target{*world.context};
  SkillImpactData impactData;
  SkillImpactSource source;

 private:
  uint32_t m_frame = 0;
};

TEST_F(ImpactMoveTest, AKnockBackMovesAtConstantSpeedAndDropsAnotherWhilePlaying) {
  Hit(10, TSVector::right);
  Hit(10, TSVector::forward);  // dropped: one move plays at a time
  // Golden values: 1 over 0.2 s is 5 a second, a sixth of a unit a frame, while the battle time is before the end
  // time. Six frames of the truncated frame time fall short of 0.2, so a seventh step is taken.
  EXPECT_EQ(Frames(8), (std::vector<int64_t>{715827880, 1431655760, 2147483640, 2863311520, 3579139400, 4294967280,
                                             5010795160, 5010795160}));
  EXPECT_EQ(target.Position().z, FP::Zero);
}

TEST_F(ImpactMoveTest, AnAcceleratedKnockBackRisesThenFalls) {
  impactData.m_backAccTime = D("0.1");
  Hit(10, TSVector::right);
  // Golden values: three frames of speeding up and three of slowing down; the speed changes before each step, so
  // it reaches 0 at the fourth and the move ends there.
  EXPECT_EQ(Frames(8), (std::vector<int64_t>{477218595, 1431655786, 1908874381, 1908874381, 1908874381, 1908874381,
                                             1908874381, 1908874381}));
}

TEST_F(ImpactMoveTest, PullsAndHarmlessHitsByImpactType) {
  impactData.m_ImpactType = SkillImpactType::HIT_BACKOFF;
  Hit(0, TSVector::right);  // no damage: no knock-back
  EXPECT_EQ(Frames(3), (std::vector<int64_t>{0, 0, 0}));
  impactData.m_ImpactType = SkillImpactType::HIT_MOVE;
  Hit(0, TSVector::right);  // a pull needs damage
  EXPECT_EQ(Frames(3), (std::vector<int64_t>{0, 0, 0}));
  impactData.m_ImpactType = SkillImpactType::HIT_MOVE_NO_IMPACT;
  impactData.m_moveData->m_moveType = SkillImpactMoveType::MOVE_TO_CENTER;
  impactData.m_moveData->m_moveAccTime = FP::Zero;
  Hit(0, TSVector::right);  // pulled toward the centre, against the impact, by the distance to it
  EXPECT_EQ(Frames(8), (std::vector<int64_t>{-357913940, -715827880, -1073741820, -1431655760, -1789569700, -2147483640,
                                             -2505397580, -2505397580}));
}

}  // namespace
}  // namespace BattleCore
