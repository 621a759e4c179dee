#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Engine/EngineTest.h"
#include "GameComponents/spring/SpringChainData.h"
#include "GameComponents/spring/SpringChainMgr.h"

using LumoGame::SpringBone;
using LumoGame::SpringBoneCollider;
using LumoGame::SpringChainColliderData;
using LumoGame::SpringChainController;
using LumoGame::SpringChainData;
using LumoGame::SpringChainMgr;

namespace {

// A model with a three-bone strand sticking out sideways: hair, hair/b1, hair/b1/b2.
class SpringChainTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override { engine::Time::Reset(); }

  engine::Node& model = world.CreateNode("model");
  engine::Node& hair = Bone("hair", model, engine::Vec3(0, 2, 0));
  engine::Node& b1 = Bone("b1", hair, engine::Vec3(1, 0, 0));
  engine::Node& b2 = Bone("b2", b1, engine::Vec3(1, 0, 0));

  engine::Node& Bone(const char* name, engine::Node& parent, engine::Vec3 local) {
    engine::Node& node = world.CreateNode(name, &parent.GetTransform());
    node.GetTransform().SetLocalPosition(local);
    return node;
  }
  static float Length(engine::Node& a, engine::Node& b) {
    return glm::length(a.GetTransform().Position() - b.GetTransform().Position());
  }
};

}  // namespace

// The manager is a behaviour single instance, made once per process, so its checks share one world.
TEST_F(SpringChainTest, ChainsHangUnderGravitySettleAndResetWhenTeleported) {
  SpringChainData record;
  record.m_Root = "hair";
  record.m_Gravity = engine::Vec3(0, -10, 0);
  record.m_Damping = 0.2f;
  record.m_Elasticity = 0.01f;
  record.m_Stiffness = 0;
  record.m_Colliders = {"collider", "absent"};
  SpringChainColliderData colliderRecord;
  colliderRecord.m_Root = "collider";
  colliderRecord.m_Radius = 0.25f;
  Bone("collider", model, engine::Vec3(1.7f, 0.9f, 0));  // in the strand's way down

  auto& controller = model.AddComponent<SpringChainController>();
  controller.m_listColliderData = {colliderRecord, SpringChainColliderData()};
  controller.m_listBoneData = {record};
  controller.ApplyData();
  ASSERT_EQ(controller.m_listCollider.size(), 2u);
  EXPECT_EQ(controller.m_listCollider[1], nullptr);
  SpringBone* bone = controller.m_listBone.at(0);
  ASSERT_NE(bone, nullptr);
  EXPECT_EQ(bone->m_Colliders.size(), 1u);  // the absent path is left out
  controller.ApplyData();
  EXPECT_EQ(controller.m_listBone.at(0), bone);  // applied again: the same components
  EXPECT_EQ(hair.GetComponents<SpringBone>().size(), 1u);

  world.Step();  // enabled: the chain builds and registers
  SpringChainMgr* mgr = SpringChainMgr::Instance();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->Bones(), std::vector<SpringBone*>{bone});
  ASSERT_EQ(bone->ParticleCount(), 3u);

  engine::Vec3 previous = b2.GetTransform().Position();
  float lastMove = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    world.Step();
    engine::Vec3 now = b2.GetTransform().Position();
    lastMove = glm::length(now - previous);
    previous = now;
  }
  EXPECT_LT(lastMove, 1e-3f);                  // settled
  EXPECT_LT(previous.y, 1.5f);                 // hanging well below the root
  EXPECT_NEAR(Length(hair, b1), 1.0f, 1e-3f);  // bones keep their lengths
  EXPECT_NEAR(Length(b1, b2), 1.0f, 1e-3f);
  engine::Vec3 collider = model.GetTransform().Find("collider")->Position();
  EXPECT_GE(glm::length(previous - collider), 0.25f - 1e-3f);  // kept out of the sphere

  // A jump of more than ten units shows the chain at rest at the new place.
  model.GetTransform().SetPosition(engine::Vec3(20, 0, 0));
  world.Step();
  EXPECT_NEAR(glm::length(b2.GetTransform().Position() - engine::Vec3(22, 2, 0)), 0, 1e-4f);

  // At ten frames a second a frame owes three steps, and the clock restarts.
  engine::Time::SetTargetFrameRate(10);
  world.Step();
  EXPECT_EQ(mgr->GetLoopTimes(), 3);
  engine::Time::SetTargetFrameRate(60);

  hair.SetActive(false);  // disabled: back to rest and out of the manager
  EXPECT_TRUE(mgr->Bones().empty());
  EXPECT_EQ(b2.GetTransform().LocalPosition(), engine::Vec3(1, 0, 0));
}
