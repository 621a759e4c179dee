/*
 * Checks the use count behind actor snapshots. NeedActorSnapshot adds a user, DestroyActorSnapshot
 * takes one away, and the check made at the caster's death copies its data only if a user is left.
 * The copy then outlives changes to the caster until the last user lets go.
 */
#include "BattleCore/actors/ActorSnapshotMgr.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore::test {
namespace {

class ActorSnapshotMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    caster = world.Monster();
    caster->Data().BaseData().Damage = FP(42);
    // The base value was written directly, so it is marked as changed for the derived attributes
    // to pick it up.
    caster->Data().MarkBaseImpactDirty();
    caster->SetPosition(TSVector(FP(3), FP::Zero, FP(4)));
  }
  // What the caster's skill does when the caster enters Die.
  void Dies() { snaps.CheckNeedActorSnapshotByDestroy(caster); }

  ActorBattle world;
  ActorSnapshotMgr& snaps = *world.context->actorSnapshotMgr;
  ActorEntity* caster = nullptr;
};

TEST_F(ActorSnapshotMgrTest, ASnapshotLivesFromDeathUntilItsLastUserLetsGo) {
  const uint32_t id = caster->ActorID();
  // Two users are registered, so two releases are needed before the snapshot goes.
  snaps.NeedActorSnapshot(id);
  snaps.NeedActorSnapshot(id);
  Dies();
  const ActorSnapshot* snapshot = snaps.GetActorSnapshot(id);
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->attrData->Damage, FP(42));
  EXPECT_EQ(snapshot->currPos, TSVector(FP(3), FP::Zero, FP(4)));
  EXPECT_EQ(snapshot->actorEntitySide, ActorEntitySide::SideDef);
  // Moves the caster after its death to show that the snapshot holds a copy of the position.
  caster->SetPosition(TSVector::zero);
  Dies();  // taken once: later calls keep the first data
  EXPECT_EQ(snaps.GetActorSnapshot(id)->currPos, TSVector(FP(3), FP::Zero, FP(4)));
  snaps.DestroyActorSnapshot(id);
  EXPECT_NE(snaps.GetActorSnapshot(id), nullptr);
  snaps.DestroyActorSnapshot(id);
  EXPECT_EQ(snaps.GetActorSnapshot(id), nullptr);
  EXPECT_TRUE(snaps.GetActorSnapshotForDebug().empty());
}

TEST_F(ActorSnapshotMgrTest, NoSnapshotWithoutAUserAtDeath) {
  const uint32_t id = caster->ActorID();
  snaps.NeedActorSnapshot(id);
  // The count is back to zero before the death, so nothing is copied.
  snaps.DestroyActorSnapshot(id);
  Dies();
  EXPECT_EQ(snaps.GetActorSnapshot(id), nullptr);
  snaps.DestroyActorSnapshot(99);  // never counted: nothing
  caster->Destroy();
  snaps.NeedActorSnapshot(id);
  Dies();  // a destroyed caster is none
  EXPECT_EQ(snaps.GetActorSnapshot(id), nullptr);
}

}  // namespace
}  // namespace BattleCore::test
