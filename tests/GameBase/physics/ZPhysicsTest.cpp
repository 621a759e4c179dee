/*
 * Checks line, ray and actor casts against spheres placed by hand, then the ground helpers and the
 * lookup of hit scale curves by path. The cast helpers are static and return a bool, with the
 * details in an out parameter that is also set on some misses. The ground height and the
 * registered curve loader are static state shared between tests, so the tests that change them put
 * them back at the end.
 */
#include "GameBase/physics/ZPhysics.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "GameBase/physics/ZHitScaleCurveUtil.h"

namespace LumoGame {
namespace {

class ZPhysicsTest : public engine::testing::EngineTest {
 protected:
  engine::SphereCollider& Sphere(engine::Vec3 at, float radius, int layer = 0) {
    engine::Node& node = world.CreateNode("sphere");
    node.SetLayer(layer);
    node.GetTransform().SetPosition(at);
    auto& sphere = node.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }
};

TEST_F(ZPhysicsTest, CastsHonourMasksAndTriggers) {
  engine::Vec3 hit;
  EXPECT_FALSE(ZPhysics::Linecast({0, 0, 0}, {0, 0, 10}, 0xFFFFFFFFu, hit));
  // A miss sets the point to zero, so the return value has to be tested before the point is used.
  EXPECT_EQ(hit, engine::Vec3(0, 0, 0));
  engine::SphereCollider& sphere = Sphere({0, 0, 5}, 1, 3);
  EXPECT_TRUE(ZPhysics::Linecast({0, 0, 0}, {0, 0, 10}, 0xFFFFFFFFu, hit));
  // The sphere's centre is at 5 and its radius is 1, so the line enters it at z = 4. The line
  // ending at 3.5 further down therefore misses.
  EXPECT_NEAR(hit.z, 4, 1e-5f);
  EXPECT_FALSE(ZPhysics::LinecastCheck({0, 0, 0}, {0, 0, 10}, ~(1u << 3)));
  EXPECT_FALSE(ZPhysics::LinecastCheck({0, 0, 0}, {0, 0, 3.5f}, 0xFFFFFFFFu));  // ends short of it
  sphere.SetTrigger(true);
  RaycastHit info;
  EXPECT_FALSE(ZPhysics::Raycast({0, 0, 0}, {0, 0, 1}, info, 10, 0xFFFFFFFFu, QueryTriggerInteraction::Ignore));
  EXPECT_FALSE(ZPhysics::Raycast({0, 0, 0}, {0, 0, 1}, info, 10, 0xFFFFFFFFu));  // the engine's default
  EXPECT_TRUE(ZPhysics::Raycast({0, 0, 0}, {0, 0, 1}, info, 10, 0xFFFFFFFFu, QueryTriggerInteraction::Collide));
  EXPECT_EQ(info.collider, &sphere);
}

TEST_F(ZPhysicsTest, ActorCastNeverReportsANegativeDistance) {
  float dist = -1;
  engine::SphereCollider& far = Sphere({0, ZMoveUtil::MoveCheckHeight, 2}, 0.1f);
  EXPECT_TRUE(ZPhysics::SphereOrLineCastForActor({0, 7, 0}, 0.5f, {0, 3, 1}, dist, 5, 0xFFFFFFFFu));
  // The heights of the start and of the direction play no part: along z the gap is 2 - 0.1 - 0.5 =
  // 1.4, the centre distance less both radii.
  EXPECT_NEAR(dist, 1.4f, 1e-4f);  // the sphere cast, on the ground plane
  EXPECT_FALSE(ZPhysics::SphereOrLineCastForActor({0, 0, 0}, 0.5f, {0, 0, -1}, dist, 5, 0xFFFFFFFFu));
  // The miss overwrites the 1.4 left by the previous cast.
  EXPECT_EQ(dist, 0);
  // Overlapping the start, the sphere cast misses it; the ray meets it nearer than the radius.
  world.Destroy(far.GetNode());
  Sphere({0, ZMoveUtil::MoveCheckHeight, 0.5f}, 0.3f);
  EXPECT_TRUE(ZPhysics::SphereOrLineCastForActor({0, 0, 0}, 0.5f, {0, 0, 1}, dist, 5, 0xFFFFFFFFu));
  // The ray meets the surface at 0.5 - 0.3 = 0.2, and taking off the radius of 0.5 would give
  // -0.3, so the result is held at 0.
  EXPECT_EQ(dist, 0);
}

TEST_F(ZPhysicsTest, GroundCastsAndMoveToGround) {
  engine::Vec3 ground;
  EXPECT_FALSE(ZPhysics::CastPositionOntoGround(0, 0, 0, ground, 0xFFFFFFFFu));
  Sphere({0, -1, 0}, 1);
  EXPECT_TRUE(ZPhysics::CastPositionOntoGround(0, 55, 0, ground, 0xFFFFFFFFu));
  EXPECT_NEAR(ground.y, 0, 1e-3f);
  ZMoveUtil::GroundHeight = 0.5f;
  engine::Vec3 out;
  // The ground height acts as a floor: y = 0 is raised to 0.5, while y = 3 below is already higher
  // and stays.
  EXPECT_TRUE(ZMoveUtil::MoveToGround({1, 0, 2}, out));
  EXPECT_EQ(out, engine::Vec3(1, 0.5f, 2));
  EXPECT_TRUE(ZMoveUtil::MoveToGround({1, 3, 2}, out));
  EXPECT_EQ(out, engine::Vec3(1, 3, 2));
  ZMoveUtil::GroundHeight = 0;
}

class CurveLoader : public IHitScaleCurveUtil {
 public:
  std::shared_ptr<HitScaleCurveData> asset = std::make_shared<HitScaleCurveData>();
  std::shared_ptr<IHitScaleCurveData> GetHitScaleCurveData(const std::string& path) override {
    return path == "Curves/Hit" ? std::make_shared<ZavHitScaleCurveData>(asset) : nullptr;
  }
};

TEST(ZHitScaleCurveUtil, CurvesByPathAndUnloadedAssets) {
  // Holds while no loader is registered, which is why the test ends by registering null.
  EXPECT_EQ(ZHitScaleCurveUtil::GetHitScaleCurveData("Curves/Hit"), nullptr);  // no implementation
  auto loader = std::make_shared<CurveLoader>();
  loader->asset->m_curve.AddKey(0, 2);
  ZHitScaleCurveUtil::RegistImp(loader);
  auto curve = ZHitScaleCurveUtil::GetHitScaleCurveData("Curves/Hit");
  ASSERT_NE(curve, nullptr);
  EXPECT_FLOAT_EQ(curve->GetAnimationCurve()->Evaluate(0), 2);
  EXPECT_EQ(ZHitScaleCurveUtil::GetHitScaleCurveData("Curves/None"), nullptr);
  // Drops the last strong reference held here. The curve wrapper must not keep the asset alive,
  // and it reports null once the asset is gone.
  loader->asset.reset();  // unloaded
  EXPECT_EQ(curve->GetAnimationCurve(), nullptr);
  ZHitScaleCurveUtil::RegistImp(nullptr);
}

}  // namespace
}  // namespace LumoGame
