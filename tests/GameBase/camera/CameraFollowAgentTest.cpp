/*
 * Runs a follow camera on a stepped clock and checks where it ends up relative to an actor that
 * starts at the origin. The fixture sets the agent's limits, then hands it the camera and the
 * actor. A frame steps the world first and lets the agent place the camera afterwards, returning
 * the distance used. Other tests call the clip-plane check, the input handling and the separate
 * smooth follower directly.
 */
#include "GameBase/camera/CameraFollowAgent.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/physics/Collider.h"

using engine::BoxCollider;
using LumoGame::CameraFollowAgent;
using LumoGame::CameraSmooth;

namespace {

class CameraFollowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    camera = &cameraNode.AddComponent<engine::Camera>();
    camera->SetOrthographic(false);
    camera->SetNearClipPlane(0.3f);
    // Two units from the actor, the distance the easing test expects its first frame to exceed.
    cameraNode.GetTransform().SetPosition(engine::Vec3(0, 0, -2));
    agent.m_desiredDistance = 10;
    agent.m_distanceMin = 1;
    agent.m_distanceMax = 20;
    agent.m_camDistanceSpeed = 0.3f;
    agent.m_mouseSmoothingFactor = 0.1f;
    agent.m_mouseYMin = -30;
    agent.m_mouseYMax = 60;
    agent.m_cameraColliderLayer = 0xFFFFFFFFu;
    agent.SetCamera(&cameraNode.GetTransform(), camera);
    agent.SetFollowActor(&actor.GetTransform());
  }

  // One frame on the stepped clock, then the owner's late placement.
  float Frame() {
    world.Step();
    return agent.LateUpdate();
  }

  BoxCollider& Wall(float z) {
    engine::Node& wall = world.CreateNode("wall");
    auto& box = wall.AddComponent<BoxCollider>();
    // The box is 0.2 thick and centred on z, so Wall(-5) has its faces at -4.9 and -5.1.
    box.SetCenter(engine::Vec3(0, 0, z));
    box.SetSize(engine::Vec3(100, 100, 0.2f));
    world.Step();  // enabled and registered
    return box;
  }

  engine::Node& cameraNode = world.CreateNode("camera");
  engine::Node& actor = world.CreateNode("actor");
  engine::Camera* camera = nullptr;
  CameraFollowAgent agent;
};

}  // namespace

TEST_F(CameraFollowTest, EasesOutToTheDesiredDistanceLessTheNearPlane) {
  float previous = 2;
  for (int i = 0; i < 10; ++i) {
    float d = Frame();
    EXPECT_GT(d, previous);
    EXPECT_LT(d, 9.7f);
    previous = d;
  }
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_NEAR(agent.Distance(), 9.7f, 1e-3f);
  EXPECT_NEAR(cameraNode.GetTransform().Position().z, -9.7f, 1e-3f);
  EXPECT_NEAR(glm::dot(cameraNode.GetTransform().Forward(), engine::Vec3(0, 0, 1)), 1.0f, 1e-4f);
}

TEST_F(CameraFollowTest, AWallOnTheCentreLinePullsTheCameraInAtOnce) {
  BoxCollider& glass = Wall(-3);
  glass.SetTag("Glass");
  agent.AddColliderIgnorTag("Glass");
  float eased = Frame();
  EXPECT_GT(eased, 2);  // an ignored tag never blocks: the camera eases out through it
  EXPECT_LT(eased, 9.7f);
  world.Destroy(glass.GetNode());
  Wall(-5);  // its near face stands 4.9 from the look-at point
  EXPECT_NEAR(Frame(), 4.9f - 2 * 0.3f, 1e-4f);
  // A second frame gives the same 4.3, so a blocked distance holds steady instead of easing out or
  // shrinking again.
  EXPECT_NEAR(Frame(), 4.3f, 1e-4f);
}

TEST_F(CameraFollowTest, AFloorUnderTheLowerCornersDoesNotShortenTheDistance) {
  engine::Node& floor = world.CreateNode("floor");
  auto& box = floor.AddComponent<BoxCollider>();
  // Below the centre line and the upper corners, above the lower ones.
  float h = agent.View().halfPlaneHeight;
  // The box fills y from -2h to -h and z from -8 to -4. A negative result means that nothing
  // blocks the line.
  box.SetCenter(engine::Vec3(0, -h - 0.5f * h, -6));
  box.SetSize(engine::Vec3(100, h, 4));
  world.Step();
  EXPECT_LT(agent.CheckCameraClipPlane(engine::Vec3(0, 0, 0), engine::Vec3(0, 0, -10)), 0);
}

TEST_F(CameraFollowTest, TooCloseToTurn) {
  agent.m_distanceMin = 0;
  // Less the near plane of 0.3 this leaves a distance of 0, with the camera on the look-at point.
  // No viewing direction can be derived there, so the rotation has to stay as it was.
  agent.m_desiredDistance = 0.3f;
  agent.ResetFollow();
  engine::Quat before = cameraNode.GetTransform().Rotation();
  actor.GetTransform().SetPosition(engine::Vec3(5, 0, 0));
  EXPECT_NEAR(Frame(), 0, 1e-5f);
  EXPECT_EQ(cameraNode.GetTransform().Rotation(), before);
}

TEST_F(CameraFollowTest, YawFoldsAndTheTargetMovesWithIt) {
  world.Step();
  // One turn is taken off, 370 - 360 = 10, and the smoothed yaw shifts with it, so it need not
  // sweep back through a full circle.
  agent.HandleInput(370, 0, 0, false);
  EXPECT_FLOAT_EQ(agent.MouseXSmooth(), 10);
  EXPECT_FLOAT_EQ(agent.MouseX(), 10);
  agent.HandleInput(0, 100, 3, false);  // pitch is clamped, zoom moves the desired distance
  EXPECT_FLOAT_EQ(agent.MouseY(), -30);
  EXPECT_FLOAT_EQ(agent.m_desiredDistance, 7);
  // A single turn is added, so -720 becomes -360 and not 0.
  EXPECT_FLOAT_EQ(CameraFollowAgent::NormalAngle(-720), -360);
}

TEST_F(CameraFollowTest, SmoothFollowKeepsItsWidthLimit) {
  CameraSmooth smooth;
  engine::Node& target = world.CreateNode("target");
  target.GetTransform().SetPosition(engine::Vec3(10, 0, 4));
  cameraNode.GetTransform().SetPosition(engine::Vec3(0, 6, 0));
  world.Step();
  // The target's x of 10 is cut to the limit of 3, while the camera keeps its own height of 6.
  smooth.SmootFollowCamera(&cameraNode.GetTransform(), &target.GetTransform(), 3);
  engine::Vec3 pos = cameraNode.GetTransform().Position();
  EXPECT_FLOAT_EQ(pos.x, 3);
  EXPECT_FLOAT_EQ(pos.y, 6);
  EXPECT_NEAR(pos.z, 4 - 0.5f, 1e-5f);  // at most the largest step behind
  smooth.SmootFollowCamera(&cameraNode.GetTransform(), &target.GetTransform(), 0);
  EXPECT_FLOAT_EQ(cameraNode.GetTransform().Position().x, 0);
}
