#pragma once

// A wall-slide test against the navigation mesh: may the hero move along a preferred direction, and how fast
// along the wall it slides on. No mesh is loaded in battles here, so the mesh is a small interface that a level
// with one installs; without it nothing is ever hit.

#include <optional>

#include "Engine/scene/Transform.h"

namespace LumoGame {

class INavMeshRaycaster {
 public:
  virtual ~INavMeshRaycaster() = default;
  // The hit normal of the first edge crossed between the points, for the areas of the mask.
  virtual std::optional<engine::Vec3> Raycast(const engine::Vec3& from, const engine::Vec3& to, int areaMask) const = 0;
};

struct WallCheck {
  bool canMove = true;
  float speedScale = 1;
};

class InputMoveCtrlAgent {
 public:
  static void SetNavMesh(const INavMeshRaycaster* mesh) { s_mesh = mesh; }
  // The preferred direction is not changed; the travel distance is not used.
  static WallCheck CheckColliderWall(float heroPosX, float heroPosY, float heroPosZ, float prefDirX, float prefDirZ,
                                     float speedDist);

 private:
  static inline const INavMeshRaycaster* s_mesh = nullptr;
};

}  // namespace LumoGame
