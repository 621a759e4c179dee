/*
 * Casts a short ray ahead of the hero and turns the wall's normal into a slide speed, with heights
 * of direction and normal dropped so that only the ground plane counts.
 */
#include "GameLogic/framework/input/InputMoveCtrlAgent.h"

#include <cmath>

namespace LumoGame {

namespace {
constexpr float kProbeLength = 0.2f;
constexpr float kBlockedDot = 0.03f;  // walking this nearly into the wall stops the hero
constexpr int kWalkableArea = 1;
}  // namespace

WallCheck InputMoveCtrlAgent::CheckColliderWall(float heroPosX, float heroPosY, float heroPosZ, float prefDirX,
                                                float prefDirZ, float /*speedDist*/) {
  engine::Vec3 dir(prefDirX, 0, prefDirZ);
  float length = glm::length(dir);
  if (length > 0) dir /= length;
  engine::Vec3 hero(heroPosX, heroPosY, heroPosZ);
  std::optional<engine::Vec3> normal =
      s_mesh ? s_mesh->Raycast(hero, hero + dir * kProbeLength, kWalkableArea) : std::nullopt;
  if (!normal) return {};
  engine::Vec3 flat(normal->x, 0, normal->z);
  float flatLength = glm::length(flat);
  if (flatLength > 0) flat /= flatLength;
  engine::Vec3 tangent = engine::rotation::Euler(engine::Vec3(0, 90, 0)) * flat;
  // The dot is the share of the direction that runs along the wall. At 30 degrees to the wall it
  // is 0.87 either way, so the hero slides at 0.87 speed; head-on it is 0, within 0.03, and he
  // stops.
  float d = glm::dot(dir, tangent);
  if (d >= -kBlockedDot && d <= kBlockedDot) return {false, 1};
  return {true, std::abs(d)};
}

}  // namespace LumoGame
