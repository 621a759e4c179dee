#include "Engine/EngineTest.h"
#include "Engine/animation/Fixtures.h"
#include "Engine/effects/LineRenderer.h"
#include "Engine/effects/TrailRenderer.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Near;

TEST_F(EngineTest, TrailsRecordSpacedPointsAndDropOldOnes) {
  Node& node = world.CreateNode("bullet");
  auto& trail = node.AddComponent<TrailRenderer>();
  trail.SetTime(0.5f);
  trail.SetMinVertexDistance(0.45f);
  auto move = [&](int frames) {
    for (int i = 0; i < frames; ++i) {  // 0.1 units a frame
      node.GetTransform().Translate(Vec3(0.1f, 0, 0));
      world.Step();
    }
  };
  move(30);
  // The first frame and then every fifth leave a point; all are younger than half a second.
  ASSERT_EQ(trail.PositionCount(), 6);
  EXPECT_THAT(trail.Points().front().position, Near(Vec3(0.1f, 0, 0)));
  EXPECT_THAT(trail.Points().back().position, Near(Vec3(2.6f, 0, 0)));

  world.Step(20);  // at rest: the old points go first
  EXPECT_EQ(trail.PositionCount(), 2);
  world.Step(20);
  EXPECT_EQ(trail.PositionCount(), 0);  // and none come while it rests

  trail.SetEmitting(false);
  move(10);
  EXPECT_EQ(trail.PositionCount(), 0);
  trail.SetEmitting(true);
  move(10);
  EXPECT_EQ(trail.PositionCount(), 2);
  trail.Clear();
  EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(EngineTest, TrailsDrawAStripNarrowingToTheTail) {
  Node& node = world.CreateNode("bullet");
  auto& trail = node.AddComponent<TrailRenderer>();
  trail.SetTime(1);
  trail.SetMinVertexDistance(0.01f);
  trail.SetWidth(1, 0);
  trail.SetColorGradient(Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
  trail.Advance(0);
  node.GetTransform().SetPosition(Vec3(2, 0, 0));
  trail.Advance(0.5f);
  testing::TestCamera camera;
  trail.Collect(camera.context);
  const auto& v = camera.list.Vertices();
  ASSERT_EQ(v.size(), 4u);                              // head and tail, two vertices each
  EXPECT_THAT(v[0].position, Near(Vec3(2, -0.5f, 0)));  // the head is full width
  EXPECT_THAT(v[1].position, Near(Vec3(2, 0.5f, 0)));
  EXPECT_THAT(v[2].position, Near(Vec3(0, -0.25f, 0)));  // half its life gone: half width, half alpha
  EXPECT_EQ(v[2].color.a, 128);
  EXPECT_EQ(camera.list.TriangleCount(), 2u);
}

TEST_F(EngineTest, AnAutodestructTrailRemovesItsNodeOnceFaded) {
  Node& node = world.CreateNode("spark");
  lumo::Ref<Node> ref(node);
  auto& trail = node.AddComponent<TrailRenderer>();
  trail.SetTime(0.1f);
  trail.SetAutodestruct(true);
  world.Step();
  trail.SetEmitting(false);
  world.Step(10);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, LinesDrawTheirPointsInWorldOrLocalSpace) {
  Node& node = world.CreateNode("beam");
  node.GetTransform().SetPosition(Vec3(10, 0, 0));
  auto& line = node.AddComponent<LineRenderer>();
  line.SetWidth(2, 1);
  line.SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  const Vec3 points[] = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
  line.SetPositions(points);
  line.SetPosition(7, Vec3(1));  // out of range: ignored
  EXPECT_EQ(line.PositionCount(), 3);
  EXPECT_THAT(line.GetPosition(1), Near(Vec3(4, 0, 0)));

  testing::TestCamera world_;
  line.Collect(world_.context);
  const auto& v = world_.list.Vertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_THAT(v[0].position, Near(Vec3(0, 1, 0)));
  EXPECT_THAT(v[3].position, Near(Vec3(4, -0.75f, 0)));
  EXPECT_THAT(v[5].position, Near(Vec3(8, -0.5f, 0)));
  EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(v[5].color, (Color32{0, 0, 255, 255}));
  EXPECT_FLOAT_EQ(v[2].uv.x, 0.5f);  // stretched over the line

  line.SetUseWorldSpace(false);
  line.SetTextureMode(LineTextureMode::Tile);
  line.SetLoop(true);
  testing::TestCamera local;
  line.Collect(local.context);
  const auto& w = local.list.Vertices();
  ASSERT_EQ(w.size(), 8u);  // the loop closes back to the first point
  EXPECT_THAT(w[0].position, Near(Vec3(10, 1, 0)));
  EXPECT_FLOAT_EQ(w[4].uv.x, 8);  // one repeat per unit
  EXPECT_FLOAT_EQ(w[6].uv.x, 16);

  line.SetPositionCount(1);
  testing::TestCamera none;
  line.Collect(none.context);
  EXPECT_EQ(none.list.TriangleCount(), 0u);
}

}  // namespace
}  // namespace engine
