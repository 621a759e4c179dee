/*
 * Checks how the physics world answers ray and circle casts, and which shield layers and tag a
 * bullet's side filter selects. Positions on the plane are x and z, with y as height above a
 * ground that is hit at y = 0. The two halves meet in the tag: the layer helper hands one out for
 * a side, and a ray cast with a non-zero tag passes through colliders carrying the same one.
 */
#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "BattleCore/kernel/grid/PhyWorld.h"

namespace BattleCore {
namespace {

FP D(const char* text) { return FP::ParseOrThrow(text); }
constexpr int32_t kGround = 1;
constexpr int32_t kWall = 2;

TEST(PhyWorldTest, AFallingRayMeetsTheGroundUnlessAWallIsNearer) {
  PhyWorld world(kGround);
  PhyHitInfo hit;
  TSVector start(D("7"), D("2"), D("1"));
  TSVector dir(D("0.6"), D("-0.8"), FP::Zero);
  // The mask names only the wall layer, yet the ground is still reported. Falling 2 at 0.8 per
  // unit gives distance 2.5 and the point (8.5, 0, 1).
  ASSERT_TRUE(world.Raycast(start, dir, D("5"), 1 << kWall, hit, 0));
  EXPECT_EQ(hit.hitObject, &world.Ground());
  EXPECT_EQ(hit.distance, D("2") / D("0.8"));
  EXPECT_EQ(hit.point, start + dir * hit.distance);
  EXPECT_EQ(hit.normal, TSVector::up);
  EXPECT_FALSE(world.Raycast(start, TSVector::right, D("5"), 1 << kWall, hit, 0));  // level: never the ground

  auto wall = world.AddBoxCollider("wall", TSVector2(D("8"), D("1")), TSVector2::right, TSVector2(D("1"), D("4")),
                                   kWall, BodyType2D::Dynamic, 0);
  // The wall's near face is at x = 7.5, reached after 0.5 / 0.6, about 0.83, which beats the
  // ground at 2.5. Ray and wall both have tag 0 and still meet, so zero exempts nothing.
  ASSERT_TRUE(world.Raycast(start, dir, D("5"), 1 << kWall, hit, 0));
  EXPECT_EQ(hit.hitObject, wall.get());
  EXPECT_EQ(hit.normal, TSVector(FP::NegativeOne, FP::Zero, FP::Zero));
  world.RemoveBodyObject(wall.get());
  world.RemoveBodyObject(wall.get());  // twice: harmless
  ASSERT_TRUE(world.Raycast(start, dir, D("5"), 1 << kWall, hit, 0));
  EXPECT_EQ(hit.hitObject, &world.Ground());
}

TEST(PhyWorldTest, RaysSkipOtherLayersAndTheirOwnSidesShields) {
  PhyWorld world(kGround);
  // The returned handle is dropped, and the later hits show that the world keeps the body itself.
  world.AddBoxCollider("shield", TSVector2(D("3"), FP::Zero), TSVector2::right, TSVector2::one, kWall,
                       BodyType2D::Dynamic, 3);
  PhyHitInfo hit;
  TSVector2 from = TSVector2::zero;
  EXPECT_FALSE(world.Raycast(from, FP::Zero, TSVector2::right, D("5"), 1 << kGround, hit, 0));
  EXPECT_FALSE(world.Raycast(from, FP::Zero, TSVector2::right, D("5"), 1 << kWall, hit, 3));
  ASSERT_TRUE(world.Raycast(from, D("1.5"), TSVector2::right, D("5"), 1 << kWall, hit, 4));
  EXPECT_EQ(hit.point, TSVector(D("2.5"), D("1.5"), FP::Zero));

  // A stale value, so that the reset to zero on a miss can be seen.
  FP dist = D("9");
  EXPECT_FALSE(world.CircleCastQuick(TSVector(FP::Zero, FP::One, D("5")), D("0.5"), TSVector::right, dist, D("4"),
                                     1 << kWall, 0));
  EXPECT_EQ(dist, FP::Zero);
  // The side rays start one unit to either side: a shield below the centre line is still found.
  ASSERT_TRUE(world.CircleCastQuick(TSVector(FP::Zero, FP::One, D("1")), D("0.5"), TSVector::right, dist, D("4"),
                                    1 << kWall, 3));
  EXPECT_LT(FP::Abs(dist - D("2.5")), FP::EN4);  // a ray fraction times the length
}

TEST(ActorEntityLayerTest, BulletsSeeTheShieldsOfTheSidesTheyFight) {
  test::FakeDriver driver;
  IBattleCoreDriver* previous = BattleContext::Driver();
  // The driver is shared static state and this one is local, so the previous driver is put back
  // before the skip below can leave the test.
  BattleContext::Driver(&driver);
  int32_t atk = ActorEntityLayer::Bit(BattleLayer::ColliderAtkBox());
  int32_t def = ActorEntityLayer::Bit(BattleLayer::ColliderDefBox());
  BattleContext::Driver(previous);
  if (atk == def) GTEST_SKIP() << "the host gave both shield layers one id";
  // These local types can be passed because the layer function is a template: it relies on the
  // member names, which must stay as they are.
  struct Filter {
    bool MatchAllSide;
    bool m_filterEnemy;
    ActorEntitySide m_side;
  };
  struct Mask {
    bool m_maskGround = false, m_maskWall = false, m_maskItem = false;
  };
  struct Case {
    Filter filter;
    int32_t shield;
    int32_t tag;
  };
  const auto pvp5 = static_cast<ActorEntitySide>(5);
  // With an empty mask the result holds shield bits alone. Side 5 gets no shield when it filters
  // for its own side, but the attack shield with tag 3 when it filters for enemies.
  const Case cases[] = {
      {{true, false, ActorEntitySide::SideAtk}, atk, 0},
      {{true, true, pvp5}, atk, 3},
      {{false, false, ActorEntitySide::SideDef}, def, 0},
      {{false, false, ActorEntitySide::SideAtk}, atk, 0},
      {{false, false, pvp5}, 0, 0},
      {{false, true, ActorEntitySide::SideAtk}, def, 0},
      {{false, true, ActorEntitySide::SideDef}, atk, 0},
      {{false, true, pvp5}, atk, 3},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that a tag of 0 has to be written rather than left over.
    int32_t tag = -1;
    EXPECT_EQ(ActorEntityLayer::GetBulletSceneColliderLayer(c.filter, Mask{}, tag), c.shield);
    EXPECT_EQ(tag, c.tag);
  }
  int32_t colliderTag = -1;
  // This call returns the layer id itself, not the bit made from it, hence the comparison with
  // ColliderAtkBox() instead of atk.
  EXPECT_EQ(ActorEntityLayer::GetShiledLayer(pvp5, colliderTag), BattleLayer::ColliderAtkBox());
  EXPECT_EQ(colliderTag, 3);
}

}  // namespace
}  // namespace BattleCore
