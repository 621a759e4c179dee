/*
 * Checks how named bones are looked up below a model and how an effect position is computed from a
 * bone. Lookups are remembered, misses included, until the next refresh, so a bone added later
 * stays unknown until then.
 */
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/scene/Node.h"

namespace LumoGame {
namespace {

using BattleCore::DummyPoint;

class GoDummyPointTest : public engine::testing::EngineTest {
 protected:
  engine::Node& Child(engine::Node& parent, const char* name) {
    engine::Node& node = world.CreateNode(name);
    node.GetTransform().SetParent(&parent.GetTransform(), false);
    return node;
  }
};

// The search finishes one child's whole subtree before moving to the next. The bone two levels
// below the body therefore wins over the root's direct child of the same name.
TEST_F(GoDummyPointTest, FindsNestedBonesFirstInChildOrderAndCachesMisses) {
  engine::Node& root = world.CreateNode("model");
  engine::Node& body = Child(root, "body");
  engine::Node& deep = Child(Child(body, "spine"), "DM_ACTOR_S_BREAST");
  Child(root, "DM_ACTOR_S_BREAST");  // later in child order than the body's subtree
  GoDummyPoint points;
  points.Refresh(&root.GetTransform());
  EXPECT_EQ(points.GetDummyPoint(DummyPoint::DM_NONE), nullptr);
  EXPECT_EQ(points.GetDummyPoint(std::string("not a point")), nullptr);
  EXPECT_EQ(points.GetDummyPoint(DummyPoint::DM_ACTOR_S_BREAST), &deep.GetTransform());
  EXPECT_EQ(points.GetDummyPoint(DummyPoint::DM_ACTOR_S_HEAD), nullptr);

  // A miss stays a miss for this model, and is searched again for the next.
  engine::Node& head = Child(body, "DM_ACTOR_S_HEAD");
  EXPECT_EQ(points.GetDummyPoint(DummyPoint::DM_ACTOR_S_HEAD), nullptr);
  // Refreshing with the same root is enough to forget the remembered miss.
  points.Refresh(&root.GetTransform());
  EXPECT_EQ(points.GetDummyPoint(DummyPoint::DM_ACTOR_S_HEAD), &head.GetTransform());
}

TEST_F(GoDummyPointTest, TheOffsetTurnsAndScalesWithTheBoneButDoesNotMoveIt) {
  engine::Node& bone = world.CreateNode("bone");
  bone.GetTransform().SetPosition(engine::Vec3(1, 2, 3));
  bone.GetTransform().SetEulerAngles(engine::Vec3(90, 0, 0));
  bone.GetTransform().SetLocalScale(engine::Vec3(2));
  const engine::Vec3 pos = EffectUtil::GetEffectPos(
      &bone.GetTransform(), {.m_pos = DummyPoint::DM_ACTOR_S_ROOT, .m_posOffset = engine::Vec3(0, 1, 0)});
  // The offset (0, 1, 0) is doubled to (0, 2, 0), and the 90 degree turn about x makes it (0, 0,
  // 2). Added to the bone at (1, 2, 3), that gives (1, 2, 5).
  EXPECT_NEAR(pos.x, 1, 1e-4f);
  EXPECT_NEAR(pos.y, 2, 1e-4f);
  EXPECT_NEAR(pos.z, 5, 1e-4f);
  EXPECT_EQ(EffectUtil::GetEffectPos(nullptr, {}), engine::Vec3(0));
}

}  // namespace
}  // namespace LumoGame
