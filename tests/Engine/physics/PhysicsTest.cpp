/*
 * Checks ray, sphere and overlap queries and the trigger events against small scenes with
 * distances worked out by hand. Shapes are placed in the fixture's world through Make, and the
 * static Physics queries find them there without being given a world. The expected values rely on
 * the default shapes: a box with sides of 1, and a sphere and capsule of radius 0.5.
 */
#include "Engine/EngineTest.h"
#include "Engine/physics/Physics.h"

namespace engine {
namespace {

using testing::EngineTest;

class PhysicsTest : public EngineTest {
 protected:
  // Creates a node, places it and sets its layer before the component is added. The reference
  // belongs to the node, so it is valid only while that node lives.
  template <class T>
  T& Make(const std::string& name, Vec3 position, int layer = 0) {
    Node& node = world.CreateNode(name);
    node.GetTransform().SetPosition(position);
    node.SetLayer(layer);
    return node.AddComponent<T>();
  }
};

TEST_F(PhysicsTest, RaysFindTheNearestShapeWithRotationScaleAndMasks) {
  auto& box = Make<BoxCollider>("box", {0, 0, 10});
  box.GetTransform().SetLocalEulerAngles({0, 45, 0});
  box.GetTransform().SetLocalScale({2, 2, 2});  // a 2 x 2 x 2 box turned: its corner faces the ray
  auto& sphere = Make<SphereCollider>("sphere", {0, 0, 20}, 3);
  auto& capsule = Make<CapsuleCollider>("capsule", {5, 0, 0});

  auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  // Scaling gives a half side of 1, and the 45 degree turn puts an edge sqrt(2) from the centre,
  // so the ray meets it at about 10 - 1.414 = 8.586.
  EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4f);

  // Bit 3 alone selects layer 3, so the nearer box in layer 0 is ignored and the sphere is met at
  // 20 - 0.5.
  hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &sphere);
  EXPECT_NEAR(hit->distance, 19.5f, 1e-4f);

  hit = Physics::Raycast({0, 5, 0}, {1, 0, 0}, 100);  // above the capsule's top cap
  EXPECT_FALSE(hit);
  hit = Physics::Raycast({0, 0.9f, 0}, {1, 0, 0}, 100);  // through its upper cap
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &capsule);
  // The upper cap is centred at y = 0.5, so the ray passes 0.4 above its centre. Half the chord is
  // sqrt(0.25 - 0.16) = 0.3, which gives 4.7.
  EXPECT_NEAR(hit->distance, 5 - std::sqrt(0.25f - 0.16f), 1e-3f);

  // The box begins at about 8.586: a length of 8 falls short of it, while a line to 9 reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8));
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 9}));
}

TEST_F(PhysicsTest, SphereCastsAndTriggerSettings) {
  auto& wall = Make<BoxCollider>("wall", {0, 0, 10});
  // The wall's top is at y = 0.5. The ball's lowest point is 0.8 - 0.5 = 0.3, low enough to hit,
  // unlike the ray.
  auto hit = Physics::SphereCast({0, 0.8f, 0}, 0.5f, {0, 0, 1}, 50);  // a ray at this height would pass over
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &wall);
  EXPECT_FALSE(Physics::Raycast({0, 0.8f, 0}, {0, 0, 1}, 50));

  wall.SetTrigger(true);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, kAllLayers, QueryTriggerInteraction::Collide));
  // The wall's near face is at z = 9.5, which is 1.5 from the centre at 8, so 1.6 overlaps it and
  // 1.4 does not.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 1.6f, kAllLayers, QueryTriggerInteraction::Collide).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 8}, 1.4f, kAllLayers, QueryTriggerInteraction::Collide).empty());
}

TEST_F(PhysicsTest, CastsMayPassOverShapesHoldingTheirStart) {
  auto& around = Make<SphereCollider>("around", {0, 0, 0.5f});  // radius 0.5: holds the origin
  auto& ahead = Make<BoxCollider>("ahead", {0, 0, 5});
  auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &around);
  EXPECT_EQ(hit->distance, 0);
  hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, kAllLayers, QueryTriggerInteraction::UseGlobal, StartInside::Skip);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &ahead);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  // A sphere cast's start counts as held when the grown shape holds it: the ball already touches the box.
  hit = Physics::SphereCast({0, 0, 3.8f}, 0.8f, {0, 0, 1}, 50, kAllLayers, QueryTriggerInteraction::UseGlobal,
                            StartInside::Skip);
  // The box face at z = 4.5 is 0.7 from the ball's centre, less than its radius of 0.8, so the box
  // is skipped and nothing else lies ahead.
  EXPECT_FALSE(hit);
  // This line starts inside the first sphere and stops short of the box. The next one starts
  // outside at z = -1, so the same sphere counts.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0.2f}, {0, 0, 3}, kAllLayers, StartInside::Skip));
  EXPECT_TRUE(Physics::Linecast({0, 0, -1}, {0, 0, 3}, kAllLayers, StartInside::Skip));
}

TEST_F(PhysicsTest, ASphereFarDownTheRayIsMetAtItsSurface) {
  Make<SphereCollider>("ground", {0, -1, 0}).SetRadius(1);
  // The sphere's top is at y = 0. At this distance the squared length is near 1e8, where
  // neighbouring floats lie 8 apart, so a plain quadratic in single precision would lose the
  // radius of 1.
  auto hit = Physics::Raycast({0, 10001, 0}, {0, -1, 0}, 20002);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0, 1e-3f);
}

struct TriggerJournal : Component, ITriggerHandler {
  explicit TriggerJournal(std::vector<std::string>* journal) : journal(journal) {}
  // Points to a list that the component does not own and that must outlive it.
  std::vector<std::string>* journal;
  bool destroyVisitorOnStay = false;
  void OnTriggerEnter(Collider& other) override { journal->push_back("enter " + other.GetNode().Name()); }
  void OnTriggerStay(Collider& other) override {
    journal->push_back("stay " + other.GetNode().Name());
    if (destroyVisitorOnStay) {
      GetWorld().Destroy(other.GetNode());
    }
  }
  void OnTriggerExit(Collider& other) override { journal->push_back("exit " + other.GetNode().Name()); }
};

TEST_F(PhysicsTest, TriggersTellEnterStayAndExitAndSurviveDestruction) {
  TriggerSystem triggers(world);
  // A frame of 1/50 s equals the fixed step of 0.02 s, so a frame brings one fixed step and the
  // events can be counted by frames.
  Time::SetTargetFrameRate(50);
  Time::SetFixedDeltaTime(0.02f);
  auto& volume = Make<BoxCollider>("volume", {0, 0, 0});
  volume.SetTrigger(true);
  volume.SetSize({4, 4, 4});
  auto& handler = volume.GetNode().AddComponent<TriggerJournal>(&journal);
  auto& visitor = Make<SphereCollider>("visitor", {10, 0, 0});

  world.Step();
  EXPECT_TRUE(journal.empty());
  // The volume reaches to x = 2 and the visitor, with radius 0.5, to 1.8, so they overlap. The
  // first step then tells enter and the second stay.
  visitor.GetTransform().SetPosition({2.3f, 0, 0});  // touching the face at x = 2
  world.Step(2);
  visitor.GetTransform().SetPosition({10, 0, 0});
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"enter visitor", "stay visitor", "exit visitor"}));

  journal.clear();
  handler.destroyVisitorOnStay = true;
  visitor.GetTransform().SetPosition({0, 0, 0});
  // Enter comes first, then stay, whose handler destroys the visitor. The third step has nothing
  // left to report, so no exit follows for a collider that is gone.
  world.Step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter visitor", "stay visitor"}));
  // The volume's own collider is the one that remains; the destroyed visitor is no longer
  // registered.
  EXPECT_TRUE(Physics::Colliders().size() == 1u);
}

}  // namespace
}  // namespace engine
