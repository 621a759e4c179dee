/*
 * Tests a single actor that is built and stepped directly instead of by the manager: the order of
 * its component hooks, destruction, target changes, side filters and whether it can be targeted.
 * Numbered logging components write their hooks to one list through a global pointer, which the
 * fixture sets for the length of a test. A test that needs components assigns enterMap before
 * Build, because the recipe runs during it.
 */
#include "BattleCore/actors/ActorEntity.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore::test {
namespace {

// Components that log their hooks as "<name>.<hook>".
std::vector<std::string>* g_hooks = nullptr;

// The number makes distinct component types out of one template, which matters because AddCmpt
// returns the component already there when asked for the same type twice.
template <int N>
class LoggingCmpt : public ActorEntityCmpt {
 public:
  void Awake() override { Log("Awake"); }
  void Start() override { Log("Start"); }
  void FixedUpdate(FP dt) override {
    Log("Fixed");
    if (onFixed) onFixed();
  }
  void JobUpdate(FP dt) override { Log("Job"); }
  void OnDestroy() override { Log("Destroy"); }
  void OnVisualReady() override { Log("Visual"); }
  std::function<void()> onFixed;

 private:
  void Log(const char* hook) { g_hooks->push_back(std::to_string(N) + "." + hook); }
};

class ActorEntityTest : public ::testing::Test {
 protected:
  // Each test has its own fixture and so its own list; the pointer is set here and dropped in
  // TearDown.
  void SetUp() override { g_hooks = &hooks; }
  void TearDown() override { g_hooks = nullptr; }
  // Empties the log as it returns it, so the next expectation covers only the hooks that ran
  // since.
  std::vector<std::string> Take() { return std::exchange(hooks, {}); }

  std::vector<std::string> hooks;
  ActorBattle world{true};
  // Declared after world so that it is destroyed first, while the context it was built with still
  // exists.
  TestActor actor{*world.context};
};

TEST_F(ActorEntityTest, ComponentsRunInTheOrderTheyWereAdded) {
  actor.enterMap = [](TestActor& self) {
    self.AddCmpt<LoggingCmpt<1>>();
    self.AddCmpt<LoggingCmpt<2>>();
    return self.AddCmpt<LoggingCmpt<1>>() != nullptr;  // the one already there: no second Awake
  };
  ASSERT_TRUE(actor.Build());
  // The visual is ready only after the whole recipe has run, so both Awake hooks come before the
  // first Visual.
  EXPECT_EQ(Take(), (std::vector<std::string>{"1.Awake", "2.Awake", "1.Visual", "2.Visual"}));
  actor.CallJobUpdate(FP::One);  // never reaches a component that has not started
  actor.CallFixedUpdate(FP::One);
  actor.CallJobUpdate(FP::One);
  // Start runs right before a component's own first FixedUpdate, not in a pass of its own:
  // component 1 has already been stepped when component 2 starts. Code in Start cannot rely on
  // later components having started.
  EXPECT_EQ(Take(), (std::vector<std::string>{"1.Start", "1.Fixed", "2.Start", "2.Fixed", "1.Job", "2.Job"}));
}

TEST_F(ActorEntityTest, AComponentAddedDuringAPassRunsInThatPass) {
  actor.enterMap = [](TestActor& self) {
    // Component 2 joins while the actor is walking its components, so the walk has to pick up
    // entries added behind the current one.
    self.AddCmpt<LoggingCmpt<1>>()->onFixed = [&self] { self.AddCmpt<LoggingCmpt<2>>(); };
    return true;
  };
  ASSERT_TRUE(actor.Build());
  Take();
  actor.CallFixedUpdate(FP::One);
  // The visual exists, so the late component is told at once.
  EXPECT_EQ(Take(), (std::vector<std::string>{"1.Start", "1.Fixed", "2.Awake", "2.Visual", "2.Start", "2.Fixed"}));
}

TEST_F(ActorEntityTest, DestroyRunsOnDestroyLastAddedFirstAndOnce) {
  actor.enterMap = [](TestActor& self) {
    self.AddCmpt<LoggingCmpt<1>>();
    self.AddCmpt<LoggingCmpt<2>>();
    return true;
  };
  ASSERT_TRUE(actor.Build());
  Take();
  actor.Destroy();
  // The second call must do nothing, or the hooks would be logged twice.
  actor.Destroy();
  EXPECT_EQ(Take(), (std::vector<std::string>{"2.Destroy", "1.Destroy"}));
  // A destroyed actor accepts no components, so callers of AddCmpt can get null.
  EXPECT_EQ(actor.AddCmpt<LoggingCmpt<3>>(), nullptr);
  actor.CallFixedUpdate(FP::One);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ActorEntityTest, ADestroyedActorEqualsNone) {
  TestActor other(*world.context);
  ASSERT_TRUE(actor.Build());
  ASSERT_TRUE(other.Build());
  EXPECT_FALSE(ActorEquals(&actor, nullptr));
  EXPECT_FALSE(actor.Equals(nullptr));
  actor.Destroy();
  // A destroyed actor compares equal to null although the object still exists, which a plain
  // pointer comparison would not show.
  EXPECT_TRUE(ActorEquals(&actor, nullptr));
  EXPECT_TRUE(actor.Equals(nullptr));
  EXPECT_FALSE(ActorEquals(&actor, &other));
  other.Destroy();
  // Two different destroyed actors both count as none and so equal each other; one destroyed and
  // one living actor do not.
  EXPECT_TRUE(ActorEquals(&actor, &other));
}

TEST_F(ActorEntityTest, TargetChangesAreShownOnlyWhenTheTargetDiffers) {
  TestActor other(*world.context), gone(*world.context);
  ASSERT_TRUE(actor.Build());
  ASSERT_TRUE(other.Build());
  ASSERT_TRUE(gone.Build());
  gone.Destroy();
  // Clears out the events queued by building the actor, so that only target changes are counted.
  actor.FlushVisualEvent();
  world.log.lines.clear();
  actor.SetTarget(&gone);  // none to none
  actor.SetTarget(&other);
  actor.SetTarget(&other);
  actor.FlushVisualEvent();
  // Three calls leave one event: a destroyed target counts as none, so none to gone is no change,
  // and setting other again is none either.
  EXPECT_EQ(world.log.IdsOf("test"), std::vector<int32_t>{ACTOR_TARGET_CHANGE});
  other.Destroy();
  // The target is checked when it is read, so a target destroyed later reads as null without
  // another SetTarget.
  EXPECT_EQ(actor.Target(), nullptr);
}

TEST_F(ActorEntityTest, SideFiltersMatchTheirSides) {
  const ActorEntitySideFilter enemyOfAtk = ActorEntityHelper::GetEnemySide(ActorEntitySide::SideAtk);
  // SideNone is not an enemy, although it differs from SideAtk; only the filter from All accepts
  // it.
  EXPECT_FALSE(enemyOfAtk.IsMatch(ActorEntitySide::SideNone));
  EXPECT_FALSE(enemyOfAtk.IsMatch(ActorEntitySide::SideAtk));
  for (int32_t side = 2; side <= 20; ++side) EXPECT_TRUE(enemyOfAtk.IsMatch(ActorEntitySide(side))) << side;
  EXPECT_TRUE(ActorEntitySideFilter::All().IsMatch(ActorEntitySide::SideNone));
  EXPECT_TRUE(ActorEntitySideFilter(ActorEntitySide::SideDef, false).IsMatch(ActorEntitySide::SideDef));
  EXPECT_FALSE(ActorEntitySideFilter(ActorEntitySide::SideDef, false).IsMatch(ActorEntitySide::SideAtk));
  // For an excluding filter the tag is the side minus 2: 3 gives 1 and 18 gives 16. Side 19 would
  // give 17 and gets 0 instead, as does a filter that does not exclude.
  EXPECT_EQ(ActorEntitySideFilter(ActorEntitySide(3), true).GetExceptTag(), 1);
  EXPECT_EQ(ActorEntitySideFilter(ActorEntitySide(18), true).GetExceptTag(), 16);
  EXPECT_EQ(ActorEntitySideFilter(ActorEntitySide(19), true).GetExceptTag(), 0);
  EXPECT_EQ(ActorEntitySideFilter(ActorEntitySide(3), false).GetExceptTag(), 0);
}

TEST_F(ActorEntityTest, OnlyLivingCollidableFightersCanBeTargets) {
  for (auto type : {ActorEntityType::ePet, ActorEntityType::eShadowPlayer, ActorEntityType::eShenJi}) {
    TestActor kind(*world.context, type);
    ASSERT_TRUE(kind.Build());
    EXPECT_FALSE(ActorEntityHelper::CanBeSelectAsTarget(&kind));
  }
  ASSERT_TRUE(actor.Build());
  // The default type of the test actor is eMonster, which can be targeted as long as it lives and
  // its collider is on.
  EXPECT_TRUE(ActorEntityHelper::CanBeSelectAsTarget(&actor));
  ActorEntityEventHelper::SendStateEvent(actor, ActorStateEvent::Actor_Die);
  EXPECT_FALSE(actor.ColliderEnable());
  EXPECT_FALSE(ActorEntityHelper::CanBeSelectAsTarget(&actor));
  EXPECT_FALSE(ActorEntityHelper::CanBeSelectAsTarget(nullptr));
}

}  // namespace
}  // namespace BattleCore::test
