/*
 * Builds strips and rectangles into the mesh held by a node's renderer and compares the resulting
 * arrays exactly. The test and the renderer share one mesh, so whatever the builder writes through
 * the display node can be read back here. The builder keeps its own vertex array between calls,
 * and a refused build returns false.
 */
#include "GameBase/mesh/CFanMesh.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/render/MeshRenderer.h"

using LumoGame::CFanMesh;
using LumoGame::FanSection;
using LumoGame::RectSection;

namespace {

class CFanMeshTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override { renderer.SetMesh(mesh); }

  std::vector<FanSection> Sections(int n) {
    std::vector<FanSection> list;
    // The upper point is passed first, yet the mesh stores the lower one first: section i fills
    // vertices 2i (y = 0) and 2i + 1 (y = 1).
    for (int i = 0; i < n; ++i) list.emplace_back(engine::Vec3(i, 1, 0), engine::Vec3(i, 0, 0));
    return list;
  }

  engine::Node& display = world.CreateNode("fan");
  engine::MeshRenderer& renderer = display.AddComponent<engine::MeshRenderer>();
  engine::MeshPtr mesh = std::make_shared<engine::Mesh>();
  CFanMesh builder;
};

}  // namespace

TEST_F(CFanMeshTest, TwoSectionsMakeOneQuad) {
  auto sections = Sections(2);
  ASSERT_TRUE(builder.BuildFan(&display, &sections));
  EXPECT_EQ(mesh->positions, (std::vector<engine::Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
  EXPECT_EQ(mesh->triangles, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(mesh->uvs, (std::vector<engine::Vec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(mesh->colors.size(), 4u);
  EXPECT_TRUE(mesh->IsValid());
}

TEST_F(CFanMeshTest, FiveSectionsAndReuse) {
  auto sections = Sections(5);
  ASSERT_TRUE(builder.BuildFan(&display, &sections));
  EXPECT_EQ(mesh->positions.size(), 10u);
  // Five sections enclose four quads of six indices each, 4 * 6 = 24. The last quad starts at
  // index 18 and at vertex 6.
  EXPECT_EQ(mesh->triangles.size(), 24u);
  // Vertex 4 is the lower point of section 2, and u runs evenly from the first section to the
  // last: 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(mesh->uvs[4].x, 0.5f);
  EXPECT_EQ(std::vector<uint32_t>(mesh->triangles.begin() + 18, mesh->triangles.end()),
            (std::vector<uint32_t>{6, 7, 8, 8, 7, 9}));
  const engine::Vec3* buffer = builder.vertices.data();
  ASSERT_TRUE(builder.BuildFan(&display, &sections));
  EXPECT_EQ(builder.vertices.data(), buffer);  // same section count: the arrays are kept
}

TEST_F(CFanMeshTest, PointsAreTakenInWorldSpace) {
  auto sections = Sections(2);
  display.GetTransform().SetPosition(engine::Vec3(5, 0, 0));
  ASSERT_TRUE(builder.BuildFan(&display, &sections));
  // The world point (0, 0, 0) seen from a node at x = 5 is -5 in local space; transforming a
  // vertex back must give the section's point again.
  EXPECT_EQ(mesh->positions[0], engine::Vec3(-5, 0, 0));
  EXPECT_EQ(display.GetTransform().TransformPoint(mesh->positions[3]), engine::Vec3(1, 1, 0));
}

TEST_F(CFanMeshTest, RefusedBuildsLeaveTheMesh) {
  auto one = Sections(1);
  // A marker vertex, there to show that neither refused call clears or refills the mesh.
  mesh->positions = {{9, 9, 9}};
  EXPECT_FALSE(builder.BuildFan(&display, &one));
  EXPECT_FALSE(builder.BuildFan(&display, nullptr));
  EXPECT_EQ(mesh->positions.size(), 1u);
  engine::Node& bare = world.CreateNode("bare");
  auto two = Sections(2);
  EXPECT_FALSE(builder.BuildFan(&bare, &two));
  EXPECT_FALSE(builder.BuildRect(&bare, RectSection({{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}})));
}

TEST_F(CFanMeshTest, Rectangle) {
  ASSERT_TRUE(builder.BuildRect(&display, RectSection({{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}})));
  EXPECT_EQ(mesh->positions, (std::vector<engine::Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
  // With x to the right and y up these triangles run counter-clockwise, whereas the fan's run
  // clockwise.
  EXPECT_EQ(mesh->triangles, (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
  EXPECT_TRUE(mesh->IsValid());
}
