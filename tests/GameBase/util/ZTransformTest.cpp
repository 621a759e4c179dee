/*
 * Checks helpers that translate between nodes and paths, do small vector sums, fit mesh vertices
 * to the ground and place or scale one transform by another. The fixture supplies a three-level
 * chain of nodes and one node outside it, so that paths can be tested both within a root and
 * beyond it. The mesh helpers change the vertices in place, so each mesh step starts from what the
 * previous one left.
 */
#include "GameBase/util/ZTransform.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/physics/Collider.h"

namespace LumoGame {
namespace {

class ZTransformTest : public engine::testing::EngineTest {
 protected:
  engine::Node& root = world.CreateNode("root");
  engine::Node& child = world.CreateNode("child", &root.GetTransform());
  engine::Node& grandchild = world.CreateNode("grand", &child.GetTransform());
  engine::Node& outside = world.CreateNode("outside");
};

TEST_F(ZTransformTest, ChildPathsAndComponentsByPath) {
  const engine::Transform* r = &root.GetTransform();
  EXPECT_EQ(ComponentPathHelper::GetChildPath(r, &child.GetTransform()), "child");
  EXPECT_EQ(ComponentPathHelper::GetChildPath(r, &grandchild.GetTransform()), "child/grand");
  // An unrelated node and the root itself both give an empty path, so the result alone can't tell
  // the two cases apart.
  EXPECT_EQ(ComponentPathHelper::GetChildPath(r, &outside.GetTransform()), "");
  EXPECT_EQ(ComponentPathHelper::GetChildPath(r, r), "");

  auto* added =
      ComponentPathHelper::RelativePathToComponent<engine::SphereCollider>(&root.GetTransform(), "child/grand");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->GetNode(), &grandchild);
  EXPECT_EQ(ComponentPathHelper::RelativePathToComponent<engine::SphereCollider>(&root.GetTransform(), "child/none"),
            nullptr);
  auto& far = outside.AddComponent<engine::SphereCollider>();
  std::vector<engine::SphereCollider*> list{added, nullptr, &far};
  // Null entries and components outside the root are left out, so the result can be shorter than
  // the input and its indices need not match.
  EXPECT_EQ(ComponentPathHelper::ComponentToRelativePath(&root.GetTransform(), list),
            std::vector<std::string>{"child/grand"});
}

TEST_F(ZTransformTest, VectorHelpers) {
  // The vectors are 90 degrees apart, about 1.57 radians: that is above the limit of 1.0 and below
  // 2.0, which fits a limit in radians.
  EXPECT_TRUE(ZTransform::CompareVectorDegree({1, 0, 0}, {0, 0, 1}, 1.0f));
  EXPECT_FALSE(ZTransform::CompareVectorDegree({1, 0, 0}, {0, 0, 1}, 2.0f));
  // The factor is not clamped to 1, so 2 runs past the end point.
  EXPECT_EQ(ZTransform::Lerp({0, 0, 0}, {1, 2, 3}, 2), engine::Vec3(2, 4, 6));
  // The second point is subtracted from the first and y is dropped: (3 - 1, 0, 1 - 1). The result
  // is not normalised.
  EXPECT_EQ(ZTransform::GetXZForward({3, 9, 1}, {1, 1, 1}), engine::Vec3(2, 0, 0));
  EXPECT_EQ(ZTransform::SetXZ({1, 2, 3}, {4, 5, 6}), engine::Vec3(4, 2, 6));
}

TEST_F(ZTransformTest, FlatMeshOnFlatGroundSitsJustAboveTheRoot) {
  engine::Node& ground = world.CreateNode("ground");
  auto& box = ground.AddComponent<engine::BoxCollider>();
  box.SetSize(engine::Vec3(100, 1, 100));
  box.SetCenter(engine::Vec3(0, 1.5f, 0));  // top face at y = 2
  root.GetTransform().SetPosition(engine::Vec3(0, 2, 0));
  world.Step();
  engine::Mesh mesh;
  mesh.positions = {{-1, 0, -1}, {1, 0, 1}};
  ZTransform::UpdateVertexOnGround(&mesh, &root.GetTransform(), 0xFFFFFFFFu);
  // The ground and the root are both at y = 2, so just the lift of 0.12 remains in local space.
  for (const auto& v : mesh.positions) EXPECT_NEAR(v.y, 0.12f, 1e-5f);
  mesh.positions = {{50, 0, 50}};  // nothing under this one: the root's height
  world.Destroy(ground);
  ZTransform::UpdateVertexOnGround(&mesh, &root.GetTransform(), 0xFFFFFFFFu);
  EXPECT_NEAR(mesh.positions[0].y, 0.12f, 1e-5f);
  // Divides x and z by the scale, 50 / 2 = 25, and leaves the height alone.
  ZTransform::UpdateVertexScale(&mesh, 2);
  EXPECT_EQ(mesh.positions[0], engine::Vec3(25, 0.12f, 25));
}

TEST_F(ZTransformTest, RiderBindingAndPlateScale) {
  engine::Node& horse = world.CreateNode("horse");
  horse.GetTransform().SetPosition(engine::Vec3(4, 1, 0));
  ZTransform::BindTransformEx(&outside.GetTransform(), &horse.GetTransform());  // no parent: nothing
  EXPECT_EQ(outside.GetTransform().Position(), engine::Vec3(0, 0, 0));
  ZTransform::BindTransformEx(&grandchild.GetTransform(), &horse.GetTransform());
  EXPECT_EQ(grandchild.GetTransform().Position(), engine::Vec3(4, 1, 0));

  auto& camera = world.CreateNode("camera").AddComponent<engine::Camera>();
  camera.SetOrthographic(false);
  outside.GetTransform().SetPosition(engine::Vec3(0, 0, 50));
  // The limit of 10 is meant to stay out of reach, since a capped value would spoil the ratio.
  // From a camera at the origin the distances are 50 and 5.
  float far = ZTransform::CalUIScale(&camera, &camera.GetTransform(), &outside.GetTransform(), 10);
  outside.GetTransform().SetPosition(engine::Vec3(0, 0, 5));
  float near = ZTransform::CalUIScale(&camera, &camera.GetTransform(), &outside.GetTransform(), 10);
  EXPECT_NEAR(far / near, 10, 1e-2f);  // ten times as far needs ten times the world size
  // With a tiny limit the result is the limit itself.
  EXPECT_FLOAT_EQ(ZTransform::CalUIScale(&camera, &camera.GetTransform(), &outside.GetTransform(), 0.001f), 0.001f);
}

}  // namespace
}  // namespace LumoGame
