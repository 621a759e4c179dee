#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/kernel/grid/GridActorResult.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"

namespace BattleCore {
namespace {

FP D(const char* text) { return FP::ParseOrThrow(text); }
TSVector2 V(const char* x, const char* y) { return {D(x), D(y)}; }
constexpr int32_t kWall = 3;
constexpr int32_t kBox = 4;
int32_t Mask(int32_t layer) { return 1 << layer; }

class LevelMapGridTest : public ::testing::Test {
 protected:
  LevelMapGrid2dMgr& Grid() { return *battle.context->levelMapGrid2dMgr; }
  // An actor's box standing at a plane point, as its transform registers it.
  ActorEntity* ActorAt(TSVector2 foot, ActorEntitySide side = ActorEntitySide::SideDef) {
    ActorEntity* actor = battle.Monster(side);
    actor->SetPosition(TSVector(foot.x, FP::Zero, foot.y));
    Grid().AddActorCircleCollider(foot, V("0.2", "0.2"), kBox, actor, 0);
    return actor;
  }
  std::vector<ActorEntity*> Collect(const std::function<void(GridListCollectActorResult&)>& query) {
    GridListCollectActorResult result;
    result.Clear(ActorEntitySideFilter::All());
    query(result);
    return result.ListActor;
  }

  test::ActorBattle battle;
};

TEST_F(LevelMapGridTest, BoxesCoverTheirCellsUntilRemoved) {
  uint64_t point = Grid().AddBoxCollider(V("3", "3"), V("0", "0"), kWall, 0, nullptr);
  uint64_t square = Grid().AddBoxCollider(V("0", "0"), V("1", "1"), kWall, 0, nullptr);
  EXPECT_EQ(square, point + 1);
  for (int32_t x = -2; x <= 2; ++x) {
    for (int32_t y = -2; y <= 2; ++y) {
      bool inside = std::abs(x) <= 1 && std::abs(y) <= 1;
      EXPECT_EQ(Grid().IsBlock(x, y, Mask(kWall)), inside) << x << "," << y;
    }
  }
  EXPECT_TRUE(Grid().IsBlock(6, 6, 0));  // mask 0: any layer
  EXPECT_FALSE(Grid().IsBlock(6, 6, Mask(kBox)));
  EXPECT_EQ(Grid().Data().CellCount(), 10u);

  Grid().RmvCollider(square);
  Grid().RmvCollider(square);   // twice: nothing
  Grid().RmvCollider(1 << 20);  // unknown: nothing
  EXPECT_FALSE(Grid().IsBlock(0, 0, 0));
  EXPECT_EQ(Grid().Data().CellCount(), 1u);
  EXPECT_GT(Grid().AddBoxCollider(V("0", "0"), V("1", "1"), kWall, 0, nullptr), square);  // ids are not reused
}

TEST_F(LevelMapGridTest, ActorsAreCollectedOnceInCellOrder) {
  ActorEntity* wide = battle.Monster();
  Grid().AddBoxCollider(V("0", "0"), V("2", "2"), kBox, 0, wide);  // cells -2..2
  ActorEntity* near = ActorAt(V("0", "0"));
  ActorEntity* ally = ActorAt(V("0", "0"), ActorEntitySide::SideAtk);
  auto found = Collect([&](auto& r) { Grid().SphereOverlapSimple(V("0", "0"), D("1"), r); });
  EXPECT_EQ(found, (std::vector<ActorEntity*>{wide, near, ally}));

  GridListCollectActorResult enemies;
  enemies.Clear(ActorEntitySideFilter(ActorEntitySide::SideAtk, true));
  Grid().SphereOverlapSimple(V("0", "0"), D("1"), enemies);
  EXPECT_EQ(enemies.ListActor, (std::vector<ActorEntity*>{wide, near}));
}

// A growing search that skips the cells of its last ring, and cells no actor ever covered, finds the same actors in
// the same order as searching each whole square again.
TEST_F(LevelMapGridTest, RingStepsFindWhatWholeSquaresFind) {
  const char* xs[] = {"0.5", "-3.2", "6.1", "-7.7", "2.2", "9.9", "-1.1", "4.4", "-5.5", "0.1"};
  const char* ys[] = {"1.5", "2.2", "-4.1", "6.6", "-8.3", "0.7", "-2.9", "5.3", "-6.6", "9.1"};
  for (int32_t i = 0; i < 10; ++i) ActorAt(V(xs[i], ys[i]));
  const TSVector2 cell = Grid().gridSize();
  for (const TSVector2 centre : {V("0", "0"), V("5.5", "-3.5"), V("-12", "14")}) {
    const auto whole = Collect([&](GridListCollectActorResult& r) {
      for (int32_t i = 1; i <= 40; ++i) Grid().GetNeighbourActor(centre, cell * FP(i), r);
    });
    const auto rings = Collect([&](GridListCollectActorResult& r) {
      std::optional<std::pair<GridCell, GridCell>> covered;
      for (int32_t i = 1; i <= 40; ++i)
        covered = Grid().GetNeighbourActorRing(centre, cell * FP(i), covered ? &*covered : nullptr, r);
    });
    EXPECT_EQ(rings, whole);
    EXPECT_FALSE(whole.empty());
  }
}

TEST_F(LevelMapGridTest, MovingWithinCellsKeepsTheOrder) {
  ActorEntity* first = battle.Monster();
  ActorEntity* second = battle.Monster();
  uint64_t firstBox = Grid().AddActorCircleCollider(V("0", "0"), V("0.1", "0.1"), kBox, first, 0);
  Grid().AddActorCircleCollider(V("0", "0"), V("0.1", "0.1"), kBox, second, 0);
  Grid().ChgActorColliderPos(firstBox, V("0.1", "0.05"));
  EXPECT_EQ(Grid().Data().TryGetObjById(firstBox)->Center, TSVector2(D("0.1"), D("0.05") + D("0.1") * FP::Half));
  EXPECT_EQ(Collect([&](auto& r) { Grid().GetActorGridObjs(0, 0, r); }), (std::vector<ActorEntity*>{first, second}));
  Grid().ChgActorColliderPos(firstBox, V("2", "0"));
  EXPECT_EQ(Collect([&](auto& r) { Grid().GetActorGridObjs(0, 0, r); }), (std::vector<ActorEntity*>{second}));
  EXPECT_EQ(Collect([&](auto& r) { Grid().GetActorGridObjs(4, 0, r); }), (std::vector<ActorEntity*>{first}));
}

TEST_F(LevelMapGridTest, QueryRectanglesKeepTheirAsymmetries) {
  ActorEntity* above = ActorAt(V("0", "1.5"));   // cell y 3
  ActorEntity* below = ActorAt(V("0", "-1.5"));  // cell y -3
  // A level direction leans toward positive y only.
  auto level = Collect([&](auto& r) { Grid().GetNeighbourActor(V("0", "0"), V("2", "2"), V("1", "0"), r); });
  EXPECT_EQ(level, (std::vector<ActorEntity*>{above}));
  auto down = Collect([&](auto& r) { Grid().GetNeighbourActor(V("0", "0"), V("2", "2"), V("1", "-1"), r); });
  EXPECT_EQ(down, (std::vector<ActorEntity*>{below}));

  ActorEntity* ahead = ActorAt(V("0", "1"));  // cell y 2
  ActorEntity* behind = ActorAt(V("0", "-0.5"));
  // An upward sphere cast scans no row above its start circle.
  auto cast = Collect([&](auto& r) { Grid().SphereCastSimple(V("0", "0"), D("0.3"), V("0", "1"), D("2"), r); });
  EXPECT_EQ(cast, (std::vector<ActorEntity*>{behind}));
  (void)ahead;
}

TEST_F(LevelMapGridTest, FullCircleCastFindsTheNearestFace) {
  GridHitInfo hit;
  EXPECT_FALSE(Grid().CircleCast(V("0", "0"), D("0.5"), V("1", "0"), D("5"), Mask(kWall), hit));
  EXPECT_EQ(hit.point, TSVector2::zero);
  EXPECT_EQ(hit.distanceSqr, FP::MaxValue);
  EXPECT_FALSE(Grid().CircleCast(V("0", "0"), D("0.5"), V("1", "0"), D("5"), Mask(kWall), hit, true));
  EXPECT_EQ(hit.distanceSqr, FP::Zero);

  // Boxes touch the swept band only by a corner inside it (or by the start or end circle): a tall wall across the
  // path whose corners lie outside the band is passed through.
  Grid().AddBoxCollider(V("3", "0"), V("1", "4"), kWall, 0, nullptr);
  EXPECT_FALSE(Grid().CircleCast(V("0", "0"), D("0.5"), V("1", "0"), D("5"), Mask(kWall), hit));
  Grid().AddBoxCollider(V("4", "0"), V("1", "0.6"), kWall, 0, nullptr);  // farther
  Grid().AddBoxCollider(V("3", "0"), V("1", "0.6"), kWall, 0, nullptr);  // nearer, registered later
  ASSERT_TRUE(Grid().CircleCast(V("0", "0"), D("0.5"), V("1", "0"), D("5"), Mask(kWall), hit));
  EXPECT_EQ(hit.point, V("2.5", "0"));
  EXPECT_EQ(hit.normal, V("-1", "0"));
  EXPECT_EQ(hit.distanceSqr, D("4"));
  EXPECT_FALSE(Grid().CircleCast(V("0", "0"), D("0.5"), V("1", "0"), D("5"), Mask(kBox), hit));
}

TEST_F(LevelMapGridTest, AStartInsideWithNoFaceTakesTheCornerAtHeightZero) {
  // The circle already overlaps the box and moves away from it: no face contact is accepted, and the corner's y is
  // 0 rather than the box's lower edge because the start lies below the box centre.
  Grid().AddBoxCollider(V("0.7", "0.1"), V("0.6", "0.6"), kWall, 0, nullptr);
  GridHitInfo hit;
  ASSERT_TRUE(Grid().CircleCast(V("0", "0"), D("0.5"), V("-1", "0"), D("1"), Mask(kWall), hit));
  EXPECT_EQ(hit.point, TSVector2(D("0.7") - D("0.3"), FP::Zero));
  EXPECT_EQ(hit.normal, V("-1", "0"));
}

TEST_F(LevelMapGridTest, CollectablesAreCountedPerCellAndKind) {
  LevelMapCollectEntityIndexer& index = Grid().CollectDataIndexer();
  std::vector<std::unique_ptr<CollectItemEntity>> items;
  auto place = [&](const char* x, int32_t funcType) {
    auto item = std::make_unique<CollectItemEntity>(*battle.context);
    item->transform->m_position2d = V(x, "0");
    item->FuncType = funcType;
    index.AddToIndexer(*item);
    items.push_back(std::move(item));
    return items.back().get();
  };
  CollectItemEntity* a = place("0", 3);
  CollectItemEntity* b = place("0.1", 3);
  place("0.2", 5);
  index.AddToIndexer(*a);  // a repeat changes nothing
  EXPECT_EQ(index.GetGridExpCollectCnt(V("0", "0"), 3), 2);
  EXPECT_EQ(index.GetGridExpCollectCnt(V("0", "0"), 5), 1);
  EXPECT_EQ(index.GetGridExpCollectCnt(V("0", "0"), 4), 0);
  EXPECT_EQ(Grid().GetGridExpCollectCnt(V("3", "0"), 3), 0);
  EXPECT_EQ(Grid().CollectEntityIndexEntityCount(), 3);

  index.RmvFromIndexer(*a);
  index.RmvFromIndexer(*b);
  index.RmvFromIndexer(*b);  // not filed any more: nothing
  EXPECT_EQ(index.GetGridExpCollectCnt(V("0", "0"), 3), 0);
  ASSERT_NE(index.GetGridExpCollectNode(V("0", "0")), nullptr);
  index.RmvFromIndexer(*items[2]);
  EXPECT_EQ(index.GetGridExpCollectNode(V("0", "0")), nullptr);
  EXPECT_EQ(Grid().CollectEntityIndexNodeCount(), 0);
}

TEST_F(LevelMapGridTest, ActorQueriesTestTheExactShapes) {
  ActorEntity* target = ActorAt(V("2", "0"));
  target->ConfigData().RuntimeWalkRadius = D("0.5");
  ActorPhysics physics(battle.Mgr());
  std::vector<ActorEntity*> hits;
  auto all = ActorEntitySideFilter::All();
  physics.RaycastActor(TSVector::zero, TSVector::right, D("5"), hits, all, true);
  EXPECT_EQ(hits, (std::vector<ActorEntity*>{target}));
  physics.RaycastActor(TSVector(FP::Zero, FP::Zero, D("2")), TSVector::right, D("5"), hits, all, true);
  EXPECT_TRUE(hits.empty());
  // A sector: the target lies on the facing; turned away, it is outside.
  physics.RangeOverlapActor(TSVector::zero, D("3"), TSVector::right, D("60"), hits, all, true);
  EXPECT_EQ(hits.size(), 1u);
  physics.RangeOverlapActor(TSVector::zero, D("3"), TSVector::left, D("60"), hits, all, true);
  EXPECT_TRUE(hits.empty());
  physics.SphereOverlapActor(TSVector(D("2"), FP::Zero, FP::Zero), D("0.1"), hits,
                             ActorEntitySideFilter(ActorEntitySide::SideDef, true), true);
  EXPECT_TRUE(hits.empty());  // the side filter comes before the exact test
}

}  // namespace
}  // namespace BattleCore
