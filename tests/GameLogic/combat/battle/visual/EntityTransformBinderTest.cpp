// The views of kernel entities: a move glides at one speed that would take the smoothing time, the last step
// lands on the target, and the developer's synchronous mode snaps.

#include <gtest/gtest.h>

#include "../FxTestSupport.h"
#include "BattleCore/kernel/Entity.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/visual/EntityDebugerBehaviour.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

using BattleCore::FP;
using BattleCore::TSVector;

class StillEntity : public BattleCore::Entity {
 public:
  std::string name() const override { return "still"; }
  int32_t GetTypeId() const override { return 0; }
};

class EntityTransformBinderTest : public testing::FxTest {
 protected:
  ~EntityTransformBinderTest() override {
    pool().SetDebugTransform(EntityTransformDebugMode::Off);
    binder.Destroy();
  }
  EntityTransformBinderPool& pool() { return EntityTransformBinderPool::Instance(); }
  // The kernel moves the entity; the view is told of it.
  void MoveTo(float x, float z, bool cache = false) {
    trans.m_position = TSVector(FP::FromFloat(x), FP::Zero, FP::FromFloat(z));
    binder.Sync(cache);
  }
  int FramesToArrive(int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      GameTime::deltaTime = 1.0f / 60;
      pool().Update();
      if (!binder.m_inPool) return frame;
    }
    return -1;
  }
  float ViewX() { return view.GetTransform().Position().x; }

  StillEntity entity;
  BattleCore::EntityTransform trans{entity};
  EntityTransformBinder binder;
  engine::Node& view = engine::CreateNode("view");
};

TEST_F(EntityTransformBinderTest, AMoveGlidesAtOneSpeedAndTheLastStepLandsOnTheTarget) {
  binder.Create(trans, 0.1f);
  binder.AddTrans(view.GetTransform());
  MoveTo(3, 0);
  EXPECT_FLOAT_EQ(binder.SmoothPosSpeed(), 30.0f);
  MoveTo(3, 0);  // a second move in the frame keeps one node
  EXPECT_EQ(pool().Count(), 1u);
  GameTime::deltaTime = 1.0f / 60;
  pool().Update();
  EXPECT_NEAR(ViewX(), 0.5f, 1e-4);
  EXPECT_EQ(FramesToArrive(), 5);  // the sixth frame in all
  EXPECT_FLOAT_EQ(ViewX(), 3.0f);
  EXPECT_EQ(pool().Count(), 0u);
}

TEST_F(EntityTransformBinderTest, ANoSmoothingTimeOrTheSynchronousModeSnaps) {
  binder.Create(trans, 0.0001f);
  binder.AddTrans(view.GetTransform());
  MoveTo(2, 1);
  EXPECT_FALSE(binder.m_inPool);
  EXPECT_FLOAT_EQ(ViewX(), 2.0f);

  binder.Create(trans, 0.5f);
  MoveTo(6, 1);
  ASSERT_TRUE(binder.m_inPool);
  pool().SetDebugTransform(EntityTransformDebugMode::Synchronous);
  EXPECT_EQ(FramesToArrive(), 1);  // the gliding binder snaps on its next step
  EXPECT_FLOAT_EQ(ViewX(), 6.0f);
  MoveTo(8, 1);
  EXPECT_FALSE(binder.m_inPool);
  EXPECT_FLOAT_EQ(ViewX(), 8.0f);
}

TEST_F(EntityTransformBinderTest, ACachedTargetStaysWhereTheEntityWasAndPlacementsReachTheCallbacks) {
  int placed = 0;
  binder.Create(trans, 0.1f);
  binder.SetTransPosChgCallBack({&entity, [&] { ++placed; }});
  engine::Node& second = engine::CreateNode("second");
  binder.AddTrans(view.GetTransform());
  trans.m_position = TSVector(FP::FromFloat(1), FP::Zero, FP::Zero);
  binder.AddTrans(second.GetTransform());  // both views snap onto the entity
  EXPECT_FLOAT_EQ(ViewX(), 1.0f);
  EXPECT_FLOAT_EQ(second.GetTransform().Position().x, 1.0f);

  MoveTo(4, 0, true);
  trans.m_position = TSVector(FP::FromFloat(9), FP::Zero, FP::Zero);  // the entity moves on
  FramesToArrive();
  EXPECT_FLOAT_EQ(ViewX(), 4.0f);
  EXPECT_GT(placed, 3);
  // A frozen target lies on the ground, whatever the entity's height.
  trans.m_position = TSVector(FP::FromFloat(5), FP::FromFloat(2), FP::Zero);
  binder.Sync(true);
  EXPECT_EQ(binder.EntityPosition(), engine::Vec3(5, 0, 0));
  FramesToArrive();

  // A destroyed view ends the glide on the next frame.
  MoveTo(6, 0);
  engine::World::Current().DestroyImmediate(view);
  EXPECT_EQ(FramesToArrive(), 1);
  EXPECT_EQ(pool().Count(), 0u);
}

}  // namespace
}  // namespace LumoGame

namespace LumoGame {
namespace {

TEST_F(EntityTransformBinderTest, TheInspectorMirrorsTheKernelsRecordsAndDropsTheGoneOnes) {
  EntityDebugerBehaviour& inspector = view.GetOrAddComponent<EntityDebugerBehaviour>();
  inspector.AddDebugCmpt("Stale").m_info.push_back({.m_name = "x", .m_val = "1"});
  inspector.AddDebugCmpt("Move");
  BattleCore::EntityDebuger kernel;
  kernel.m_cmptInfo = {{.m_name = "Move", .m_info = {{"speed", "3"}}}, {.m_name = "Hp", .m_info = {{"hp", "90"}}}};
  inspector.UpdateData(kernel);
  ASSERT_EQ(inspector.CmptInfo().size(), 2u);
  EXPECT_EQ(inspector.CmptInfo()[0].m_name, "Move");
  EXPECT_EQ(inspector.CmptInfo()[0].m_info.at(0).m_val, "3");
  EXPECT_EQ(inspector.CmptInfo()[1].m_name, "Hp");
  EXPECT_EQ(EntityDebugerBehaviour::AttachInEditor(view), nullptr);  // not the editor
}

}  // namespace
}  // namespace LumoGame
