/*
 * Feeds drag and zoom input to the editor's follow camera and checks its limits: distance, fixed
 * pitch and folded yaw. The tests reach the follow control through the camera that holds it, and
 * no camera template is loaded.
 */
#include "GameLogic/combat/battle/visual/EditorCameraFollow.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

class EditorCameraFollowTest : public engine::testing::EngineTest {
 protected:
  EditorGameCamera camera;
  EditorCameraFollow& follow = camera.FollowCtrl();
};

TEST_F(EditorCameraFollowTest, ResettingStandsTheCameraWithinTheZoomLimits) {
  follow.ResetFollow();
  EXPECT_EQ(follow.Distance(), 10);
  EXPECT_EQ(follow.DesiredDistance(), 10);
  // Positive zoom moves closer, but 10 is already the near limit; negative zoom moves away and
  // stops at 30.
  follow.HandleInput(0, 0, 25, false);
  EXPECT_EQ(follow.DesiredDistance(), 10);
  follow.HandleInput(0, 0, -40, false);
  EXPECT_EQ(follow.DesiredDistance(), 30);
}

TEST_F(EditorCameraFollowTest, DragsKeepThePitchStraightDownAndTheYawWraps) {
  follow.ResetFollow();
  follow.HandleInput(300, 12, 0, false);
  EXPECT_EQ(follow.Pitch(), 90);
  follow.HandleInput(100, -30, 0, false);
  EXPECT_EQ(follow.Pitch(), 90);
  EXPECT_NEAR(follow.Yaw(), 40, 1e-4);  // 400 folded by one turn
  GameTime::deltaTime = 0.016f;
  follow.HandleInput(10, 0, 0, true);  // smoothing moves toward the raw yaw without passing it
  // The raw yaw is now 40 + 10 = 50, which a smoothed step may reach but not exceed.
  EXPECT_GT(follow.Yaw(), 40);
  EXPECT_LE(follow.Yaw(), 50);
  GameTime::deltaTime = 0;
}

TEST_F(EditorCameraFollowTest, AnglesFoldBeforeTheyClamp) {
  // One turn is taken off first: 450 - 360 = 90, which is within the limits.
  EXPECT_EQ(EditorCameraFollow::ClampAngle(450, -360, 360), 90);
  EXPECT_EQ(EditorCameraFollow::ClampAngle(-400, -360, 360), -40);
  EXPECT_EQ(EditorCameraFollow::ClampAngle(30, 90, 90), 90);
}

TEST_F(EditorCameraFollowTest, WithoutACameraTemplateTheCameraIsNotValid) {
  camera.InitCamera("Camera/SkillEditorCamera");  // no resource layer here: nothing loads
  EXPECT_FALSE(camera.IsValid());
  camera.LateUpdate();  // no actor, no camera: nothing happens
}

}  // namespace
}  // namespace LumoGame
