/*
 * Checks when buffs tick on their carrier, what damage the ticks send and when a tick ends its
 * buff. The fixture loads the buff tables through a fake driver, gives them to one actor's buff
 * manager and listens to that actor's hits. Tests add buffs, let the world run frame by frame and
 * compare the recorded hits. Some buffs tick inside AddBuff itself, so hits may be recorded before
 * the first frame.
 */
#include "BattleCore/skills/buff/BuffDot.h"

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BuffTables.h"

namespace BattleCore {
namespace {

using test::TestActor;

class BuffDotTest : public ::testing::Test {
 protected:
  BuffDotTest() {
    test::InstallBuffTables(driver.files);
    BattleCoreMgr::RegDriver(&driver);
    // Built here and not in the member list, because the tables are read through the driver, which
    // must be filled and registered first.
    tables = std::make_unique<BuffConfigMgr>();
  }
  ~BuffDotTest() override { BattleCoreMgr::RegDriver(nullptr); }

  void SetUp() override {
    ASSERT_TRUE(actor.Build());
    buffs = actor.BuffMgr;
    // The manager needs its tables before the first AddBuff, so this belongs to the set-up of
    // every test.
    buffs->SetTables(*tables);
    actor.Event().AddEventListener<ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*>(
        ActorEntityEventType::SkillImpacted,
        lumo::Callback<void(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*)>(
            &actor,
            [this](ActorEntity*, DamageInfo& info, SkillImpactData* impact, SkillImpactSource* source) {
              // The values are copied at once, since the impact and its source may not outlive the
              // call.
              ticks.push_back({info.damage, impact->m_ImpactType, source->m_buffId, info.sourceType});
            }),
        this);
  }

  // The target is an absolute battle time, not a span, so later calls in a test go on from where
  // the last one stopped. Whole frames are run, so the time may pass the target by part of a
  // frame.
  void RunTo(FP seconds) {
    while (world.context->time < seconds) world.Step(++frame);
  }

  struct Tick {
    int32_t damage;
    SkillImpactType type;
    int32_t buffId;
    int32_t sourceType;
    bool operator==(const Tick&) const = default;
  };

  // The order of these members matters: the actor is built from the world's context, so the world
  // must come first, and it is then destroyed after the actor.
  test::FakeDriver driver;
  std::unique_ptr<BuffConfigMgr> tables;
  test::ActorBattle world;
  TestActor actor{*world.context};
  BuffManger* buffs = nullptr;
  uint32_t frame = 0;
  std::vector<Tick> ticks;
};

constexpr auto kNoImpact = SkillImpactType::HIT_NO_IMPACT;
constexpr int32_t kBuffer = static_cast<int32_t>(DamageSourceType::SourceBuffer);

TEST_F(BuffDotTest, MaxHpTicksIgnoreDefencesAndStopSendingDamageAfterAStackChange) {
  actor.Data().BaseData().DamageReduce = FP(50);
  actor.Data().MarkBaseImpactDirty();
  ASSERT_TRUE(buffs->AddBuff(11, nullptr, false, 0));
  RunTo(FP(2) + FP::Half);
  // The reduction of 50 takes nothing off: both ticks up to 2.5 seconds carry the full 500.
  EXPECT_EQ(ticks, (std::vector<Tick>{{500, kNoImpact, 11, kBuffer}, {500, kNoImpact, 11, kBuffer}}));
  ticks.clear();
  ASSERT_TRUE(buffs->AddBuff(11, nullptr, false, 0));  // stack 2: the record keeps its reset damage
  RunTo(FP(3) + FP::Half);
  EXPECT_EQ(ticks, (std::vector<Tick>{{0, kNoImpact, 11, kBuffer}}));
}

TEST_F(BuffDotTest, DefendedTicksGoThroughTheCarriersReductionsAndFollowTheNewRow) {
  actor.Data().BaseData().DamageReduce = FP(10);
  actor.Data().MarkBaseImpactDirty();
  ASSERT_TRUE(buffs->AddBuff(12, nullptr, false, 0));
  RunTo(FP(1));
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].damage, 90);  // no caster: P2 alone, less the flat reduction
}

TEST_F(BuffDotTest, OneOffKindsSetTheirValueWithoutATimer) {
  // Compared as a before and after value, so timers that run for other reasons do not matter.
  const int32_t timers = world.context->timerMgr->GetAllLoopTimerCount();
  ASSERT_TRUE(buffs->AddBuff(13, nullptr, false, 0));
  EXPECT_EQ(actor.Data().NoDeathCount(), 3);
  EXPECT_EQ(world.context->timerMgr->GetAllLoopTimerCount(), timers);
  RunTo(FP(3));
  EXPECT_TRUE(ticks.empty());
}

TEST_F(BuffDotTest, RandomSkillBuffsNeverTick) {
  ASSERT_TRUE(buffs->AddBuff(14, nullptr, true, 0));
  ASSERT_TRUE(buffs->AddBuff(11, nullptr, true, 0));
  RunTo(FP(3));
  EXPECT_TRUE(ticks.empty());
  // Added as a plain buff, 14 ticks at once and ends; here it never ticks, so it is still present
  // after three seconds.
  EXPECT_NE(buffs->GetBuffItem(14), nullptr);
}

// The tick's hit wakes the sleeper, which removes the ticking buff while the hit's listeners still run: they
// must see the tick's values, not freed memory.
TEST_F(BuffDotTest, ASleepWokenByItsOwnTickEndsAndItsTickIsDeliveredWhole) {
  buffs->AddBuff(15, nullptr, false, 1, FP::Zero);
  ASSERT_TRUE(buffs->IsBuffStateSet(BuffStateID::BUFF_STATE_SLEEP));
  RunTo(FP(2));
  EXPECT_FALSE(buffs->IsBuffStateSet(BuffStateID::BUFF_STATE_SLEEP));
  EXPECT_EQ(buffs->Buffs().size(), 0u);
  ASSERT_EQ(ticks.size(), 1u);
  // Worked out in fixed point instead of as MaxHP / 10, because EN1 lies slightly below a tenth
  // and the result can be one lower.
  const int32_t tenth = (FP(actor.Data().AttrData().MaxHP) * FP::EN1).AsInt();
  // The source type is taken from the tick itself, so this compares only damage, impact type and
  // buff id.
  EXPECT_EQ(ticks[0], (Tick{tenth, kNoImpact, 15, ticks[0].sourceType}));
}

TEST_F(BuffDotTest, ATickAtOnceEndsItsBuffUnlessDamageIsForbidden) {
  ASSERT_TRUE(buffs->AddBuff(14, nullptr, false, 0));
  // The hit is there before a frame has run, but the buff is removed only by the next step.
  EXPECT_EQ(ticks, (std::vector<Tick>{{500, kNoImpact, 14, kBuffer}}));
  world.Step(++frame);
  EXPECT_EQ(buffs->GetBuffItem(14), nullptr);

  ticks.clear();
  // Buff 10 has to be in place before 14 is added, as 14 would tick during its own AddBuff.
  // Without that tick nothing ends 14, and it outlasts the three seconds.
  ASSERT_TRUE(buffs->AddBuff(10, nullptr, false, 0));  // no damage
  ASSERT_TRUE(buffs->AddBuff(14, nullptr, false, 0));
  RunTo(FP(3));
  EXPECT_TRUE(ticks.empty());
  EXPECT_NE(buffs->GetBuffItem(14), nullptr);
}

}  // namespace
}  // namespace BattleCore
