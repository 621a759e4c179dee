/*
 * Sends the hero at one flat wall from chosen angles and checks whether it may move and how much
 * of its speed is left. The nav mesh is static, so the fixture sets it for each test and clears it
 * before the wall is gone.
 */
#include "GameLogic/framework/input/InputMoveCtrlAgent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LumoGame {
namespace {

// A wall along x at z = 0.1, facing -z.
class Wall : public INavMeshRaycaster {
 public:
  std::optional<engine::Vec3> Raycast(const engine::Vec3& from, const engine::Vec3& to, int) const override {
    // A positive product means both ends lie on the same side, so nothing is hit; an end exactly
    // on the wall counts as a hit. x is ignored, so the wall has no ends.
    if ((from.z - 0.1f) * (to.z - 0.1f) > 0) return std::nullopt;
    return engine::Vec3(0, 0, -1);
  }
};

class InputMoveCtrlAgentTest : public ::testing::Test {
 protected:
  InputMoveCtrlAgentTest() { InputMoveCtrlAgent::SetNavMesh(&wall); }
  ~InputMoveCtrlAgentTest() override { InputMoveCtrlAgent::SetNavMesh(nullptr); }
  // A direction `degrees` away from the wall's tangent (+x), toward the wall.
  static WallCheck Toward(float degrees) {
    float r = degrees * 3.14159265f / 180;
    return InputMoveCtrlAgent::CheckColliderWall(0, 0, 0, std::cos(r), std::sin(r), 1);
  }
  Wall wall;
};

TEST_F(InputMoveCtrlAgentTest, NearlyHeadOnTheHeroStopsAndOtherwiseSlidesAtTheDotProduct) {
  WallCheck at88 = Toward(88);
  EXPECT_TRUE(at88.canMove);
  // The scale is the cosine of the angle to the wall: cos 88° is 0.0349 and still moves, while cos
  // 89°, 0.0175, is a stop.
  EXPECT_NEAR(at88.speedScale, 0.0349f, 1e-3);
  EXPECT_FALSE(Toward(89).canMove);
  WallCheck along = InputMoveCtrlAgent::CheckColliderWall(0, 0, 0.05f, -3, 0.001f, 1);  // along, touching the wall
  EXPECT_TRUE(along.canMove);
  EXPECT_NEAR(along.speedScale, 1, 1e-3);
}

TEST_F(InputMoveCtrlAgentTest, AwayFromWallsOrWithoutAMeshTheHeroMovesAtFullSpeed) {
  WallCheck away = InputMoveCtrlAgent::CheckColliderWall(0, 0, 0, 0, -1, 1);
  EXPECT_TRUE(away.canMove);
  EXPECT_EQ(away.speedScale, 1);
  InputMoveCtrlAgent::SetNavMesh(nullptr);
  EXPECT_TRUE(Toward(90).canMove);
}

}  // namespace
}  // namespace LumoGame
