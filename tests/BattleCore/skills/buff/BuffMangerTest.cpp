/*
 * Drives the buff manager of one test actor through adding, stacking, expiring and removing buffs,
 * and checks the results through its getters, the actor's attributes and its events. The host puts
 * in-memory tables into a fake driver and loads them before the battle is built, and SetUp then
 * hands them to the manager. Time passes only when a test steps the world, so expiry times are
 * compared with the first frame that reaches them. State changes are collected as signed IDs in a
 * list that the listener and the tests share.
 */
#include "BattleCore/skills/buff/BuffManger.h"

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"
#include "BuffTables.h"

namespace BattleCore {
namespace {

using test::TestActor;

// Registers the host with the buff tables and reads them, before the battle is made.
struct BuffHost {
  // The order matters: the files must be filled and the driver registered before BuffConfigMgr is
  // constructed, because it reads its tables at that point.
  BuffHost() {
    test::InstallBuffTables(driver.files);
    BattleCoreMgr::RegDriver(&driver);
    tables = std::make_unique<BuffConfigMgr>();
  }
  // The registration holds a raw pointer to the driver member. This body runs before the members
  // are destroyed, so the pointer is cleared while the driver still exists.
  ~BuffHost() { BattleCoreMgr::RegDriver(nullptr); }
  test::FakeDriver driver;
  std::unique_ptr<BuffConfigMgr> tables;
};

class BuffMangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion in SetUp makes gtest skip the test body, so the tests can use the manager
    // without checking it for null again.
    ASSERT_TRUE(actor.Build());
    buffs = actor.BuffMgr;
    ASSERT_NE(buffs, nullptr);
    buffs->SetTables(*host.tables);
    // Records each change as a sign and the state ID: state 5 being set gives "+5", and being
    // cleared gives "-5".
    actor.Event().AddEventListener<BuffStateID, bool>(
        ActorEntityEventType::ActorBuffStateChange,
        lumo::Callback<void(BuffStateID, bool)>(&actor,
                                                [this](BuffStateID id, bool set) {
                                                  stateChanges.push_back((set ? "+" : "-") +
                                                                         std::to_string(static_cast<int32_t>(id)));
                                                }),
        this);
  }

  // Steps frames until the battle time reaches `seconds`.
  void RunTo(FP seconds) {
    while (world.context->time < seconds) world.Step(++frame);
  }
  // The battle time of the first step at which the buff is gone, looking at most `limit` seconds ahead.
  FP GoneAt(int32_t buffId, FP limit) {
    while (buffs->GetBuffItem(buffId) != nullptr && world.context->time < limit) world.Step(++frame);
    // If the buff outlives the limit, this is the first step at or past the limit, so a buff that
    // never ends shows up as a wrong time instead of an endless loop.
    return world.context->time;
  }
  // The battle time of the first step that reaches t.
  FP StepAt(FP t) const {
    FP time;
    // Multiplies the step by the frame number rather than summing steps, so rounding errors do not
    // pile up. The result is a whole number of steps: with a step slightly under a thirtieth, 0.1
    // s is reached at the fourth step, not the third.
    for (uint32_t f = 0; time < t; ++f) time = world.context->deltaTime * FP(static_cast<int32_t>(f + 1));
    return time;
  }

  // Declaration order is part of the setup. The host comes first so that the driver is registered
  // before the battle is constructed, and it is destroyed last, so the tables outlive the actor
  // whose manager uses them.
  BuffHost host;
  test::ActorBattle world;
  TestActor actor{*world.context};
  BuffManger* buffs = nullptr;
  // Number of the last frame stepped. The helpers and the tests that step directly share it, so
  // frame numbers keep rising within a test.
  uint32_t frame = 0;
  std::vector<std::string> stateChanges;
};

TEST_F(BuffMangerTest, ReAddFollowsTheReplaceType) {
  ASSERT_TRUE(buffs->AddBuff(1, nullptr, false, 0));
  ASSERT_TRUE(buffs->AddBuff(2, nullptr, false, 0));
  ASSERT_TRUE(buffs->AddBuff(3, nullptr, false, 0));
  RunTo(FP(2));
  EXPECT_FALSE(buffs->AddBuff(1, nullptr, false, 0));  // refused; keeps its timer
  EXPECT_TRUE(buffs->AddBuff(2, nullptr, false, 0));   // restarted: ends at 7 s
  EXPECT_TRUE(buffs->AddBuff(3, nullptr, false, 0));   // extended: ends at 10 s
  // RunTo stops at the first step that reaches 2 s, which may lie slightly later, so the restarted
  // buff is measured from the actual time.
  const FP now = world.context->time;
  // GoneAt moves the battle forward, so the buffs are queried in the order they end. Asking for
  // buff 3 first would run past the other two expiries and return the wrong times for them.
  EXPECT_EQ(GoneAt(1, FP(20)), StepAt(FP(5)));
  EXPECT_EQ(GoneAt(2, FP(20)), StepAt(now + FP(5)));
  EXPECT_EQ(GoneAt(3, FP(20)), StepAt(FP(10)));         // the remaining 3 s plus a full 5 s
  EXPECT_FALSE(buffs->AddBuff(99, nullptr, false, 0));  // no rows
  EXPECT_TRUE(buffs->Buffs().empty());
}

TEST_F(BuffMangerTest, StacksPickTheirLevelAndModifyTheAttributes) {
  const FP base = actor.Data().AttrData().Damage;
  struct Step {
    int32_t stackArg, stack;
    FP bonus;
  };
  // A stack argument of 0 adds one stack, while a positive one sets the count directly. Levels
  // exist for 1 to 3 stacks, so 4 and 5 stacks keep the +30 of level 3. The last step goes from 5
  // stacks to 1 and must give +10, not +40: the old level's bonus is taken back before the new one
  // counts.
  const Step steps[] = {{0, 1, FP(10)}, {0, 2, FP(20)}, {0, 3, FP(30)}, {0, 4, FP(30)}, {5, 5, FP(30)}, {1, 1, FP(10)}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.stack);
    ASSERT_TRUE(buffs->AddBuff(4, nullptr, false, s.stackArg));
    EXPECT_EQ(buffs->GetBuffStackNum(4), s.stack);
    EXPECT_EQ(actor.Data().AttrData().Damage, base + s.bonus);
  }
  // One removal drops the whole stack, whatever its count.
  buffs->RmvBuff(4);
  EXPECT_EQ(actor.Data().AttrData().Damage, base);
  EXPECT_EQ(buffs->GetBuffStackNum(4), 0);
}

TEST_F(BuffMangerTest, APromoteValueRaisesAbsoluteRows) {
  const FP base = actor.Data().AttrData().Damage;
  // Level 1 of buff 4 adds an absolute 10 Damage, and the promote value of 7 is added on top: 10 +
  // 7 = 17.
  ASSERT_TRUE(buffs->AddBuff(4, nullptr, false, 0, FP(7)));
  EXPECT_EQ(actor.Data().AttrData().Damage, base + FP(17));
}

TEST_F(BuffMangerTest, StatusResistanceShortensAffectedStates) {
  // FP has 32 fraction bits, so 0.3 is 0.3 * 2^32 cut to a whole number. The 10 s buff then lasts
  // 10 * (1 - 0.3), about 7 s; the expectation repeats the raw value to get the same rounding.
  actor.Data().BaseData().StatusResistance = FP::FromRaw(1288490188);  // 0.3
  actor.Data().MarkBaseImpactDirty();
  ASSERT_TRUE(buffs->AddBuff(8, nullptr, false, 0));
  EXPECT_EQ(GoneAt(8, FP(20)), StepAt(FP(10) * (FP::One - FP::FromRaw(1288490188))));

  // A resistance of 2 would give 10 * (1 - 2) = -10 s. The duration stops at 0 instead, and the
  // buff is still added.
  actor.Data().BaseData().StatusResistance = FP(2);
  actor.Data().MarkBaseImpactDirty();
  const FP now = world.context->time;
  ASSERT_TRUE(buffs->AddBuff(8, nullptr, false, 0));
  EXPECT_NE(buffs->GetBuffItem(8), nullptr);
  world.Step(++frame);  // a duration of 0 ends at the next timer pass
  EXPECT_EQ(buffs->GetBuffItem(8), nullptr);
  EXPECT_GT(world.context->time, now);
}

TEST_F(BuffMangerTest, StatesFollowTheBuffsThatSetThem) {
  int32_t canMoveEvents = 0;
  actor.Event().AddEventListener<>(ActorEntityEventType::ActorCanMoveChanged,
                                   lumo::Callback<void()>(&actor, [&] { ++canMoveEvents; }), this);
  ASSERT_TRUE(buffs->AddBuff(5, nullptr, false, 0));
  ASSERT_TRUE(buffs->AddBuff(6, nullptr, false, 0));
  // Buffs 5 and 6 both set state 5, with parameters 1 and 2. The state must last until the second
  // of them is removed.
  EXPECT_TRUE(buffs->IsBuffStateSet(5));
  EXPECT_EQ(buffs->GetBuffStateParam(5), FP(2));  // the later buff's parameter
  EXPECT_FALSE(buffs->CanMove());
  EXPECT_FALSE(buffs->CanBePushMoved());
  EXPECT_FALSE(buffs->IsColliderVisible());
  ASSERT_TRUE(buffs->AddBuff(9, nullptr, false, 0));
  EXPECT_TRUE(buffs->IsColliderVisible());  // the higher state's forced collider decides

  buffs->RmvBuff(5);
  EXPECT_TRUE(buffs->IsBuffStateSet(5));
  EXPECT_EQ(buffs->GetBuffStateParam(5), FP(2));
  buffs->RmvBuff(6);
  EXPECT_FALSE(buffs->IsBuffStateSet(5));
  EXPECT_TRUE(buffs->CanMove());
  // One event when movement is blocked and one when it is freed. Adding buff 6 or removing buff 5
  // changes nothing about CanMove, so neither raises one.
  EXPECT_EQ(canMoveEvents, 2);
  EXPECT_EQ(stateChanges, (std::vector<std::string>{"+5", "+9", "-5"}));
  EXPECT_TRUE(actor.CheckSetBuffStateId(9));
}

TEST_F(BuffMangerTest, AnyHitWakesASleeper) {
  ASSERT_TRUE(buffs->AddBuff(7, nullptr, false, 0));
  ASSERT_TRUE(buffs->AddBuff(4, nullptr, false, 0));
  std::vector<int32_t> removed;
  actor.Event().AddEventListener<int32_t>(
      ActorEntityEventType::ActorBuffRmv,
      lumo::Callback<void(int32_t)>(&actor, [&](int32_t id) { removed.push_back(id); }), this);
  // Even a miss counts as a hit here: the impact event alone wakes the sleeper, without any
  // damage. Buff 4 sets no state and must stay.
  DamageInfo miss;
  miss.isMiss = true;
  ActorEntityEventHelper::SendSkillImpacted(actor, nullptr, miss, nullptr, nullptr);
  EXPECT_EQ(buffs->GetBuffItem(7), nullptr);
  EXPECT_NE(buffs->GetBuffItem(4), nullptr);
  EXPECT_FALSE(buffs->IsBuffStateSet(7));
  EXPECT_EQ(removed, std::vector<int32_t>{7});
}

TEST_F(BuffMangerTest, MarkedBuffsEndAtTheNextFramePass) {
  ASSERT_TRUE(buffs->AddBuff(4, nullptr, false, 0));
  // Marking leaves the buff in place; it can still be looked up until the next step carries out
  // the removal.
  buffs->MarkBuffToRemove(4);
  buffs->MarkBuffToRemove(42);  // absent: nothing
  EXPECT_NE(buffs->GetBuffItem(4), nullptr);
  world.Step(++frame);
  EXPECT_EQ(buffs->GetBuffItem(4), nullptr);
}

TEST_F(BuffMangerTest, ForbiddenDamageStopsTheHitWithoutADraw) {
  TestActor attacker{*world.context};
  ASSERT_TRUE(attacker.Build());
  ASSERT_TRUE(buffs->AddBuff(10, nullptr, false, 0));
  EXPECT_FALSE(buffs->CanSkill());
  HitInfo hit{.skillID = 1, .sourceActor = &attacker, .targetActor = &actor};
  DamageInfo info;
  const SkillAttrDamageData attr{.MagicType = 0, .AttrType = 2, .Param1 = FP(1), .Param2 = FP(50), .Param3 = {}};
  // A copy of the generator taken before the hit. If the damage calculation drew even one number,
  // the two sequences would be shifted and the next values would differ, as would later random
  // results of the battle.
  TSRandom before = world.context->random;
  world.context->damageHelper->CalWeaponDamage(hit, info, FP::One, attr, FP::One);
  EXPECT_EQ(info.damage, 0);
  EXPECT_EQ(before.NextUInt(), world.context->random.NextUInt());
}

TEST_F(BuffMangerTest, AdjustFunctionsAddUpInOrder) {
  std::vector<int32_t> calls;
  // The returned ID is the handle for removing the function later. The results are summed, 5 + 7 =
  // 12, and only 7 is left once the first is removed.
  const int32_t first = buffs->AddDamageAdjustFunc([&](ActorEntity*) {
    calls.push_back(1);
    return 5;
  });
  buffs->AddDamageAdjustFunc([&](ActorEntity*) {
    calls.push_back(2);
    return 7;
  });
  buffs->AddCritAdjustFunc([](ActorEntity*) { return FP::Half; });
  EXPECT_EQ(buffs->ProcessAtkVal(nullptr), 12);
  // Checked before the next ProcessAtkVal, which would append another 2 to the list.
  EXPECT_EQ(calls, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(buffs->ProcessCritRatio(nullptr), FP::Half);
  buffs->RemoveDamageAdjustFunc(first);
  EXPECT_EQ(buffs->ProcessAtkVal(nullptr), 7);
}

TEST_F(BuffMangerTest, DestroyingTheActorDropsItsBuffsQuietly) {
  ASSERT_TRUE(buffs->AddBuff(2, nullptr, false, 0));
  ASSERT_TRUE(buffs->AddBuff(5, nullptr, false, 0));
  // Buff 2 still has its 5 s timer running and buff 5 still holds a state, so the actor is
  // destroyed with both kinds of leftovers.
  actor.Destroy();
  RunTo(FP(6));  // the expiry timer is gone with its buff
}

}  // namespace
}  // namespace BattleCore
