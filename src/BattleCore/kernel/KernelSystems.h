#pragma once

// The battle systems of the kernel's movement, grid, camera and physics, declared for the battle that creates
// them.

#include <cstdint>

#include "BattleCore/kernel/BattleSystem.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ActorEntity;

// TODO(movement): movement agents.
class MoveAgentMgr : public BattleSystem {};

// The actor collision grid.
class LevelMapGrid2dMgr : public BattleSystem {
 public:
  // TODO(grid): the colliders and the collect-entity index.
  uint64_t AddActorCircleCollider(const TSVector2& foot, const TSVector2& size, int32_t layer, ActorEntity* actor,
                                  int32_t tag) {
    return ++m_nextColliderUid;
  }
  void ChgActorColliderPos(uint64_t uid, const TSVector2& foot) {}
  void RmvCollider(uint64_t uid) {}
  int32_t CollectEntityIndexEntityCount() const { return 0; }
  int32_t CollectEntityIndexNodeCount() const { return 0; }

 private:
  uint64_t m_nextColliderUid = 0;
};

// TODO(grid): grid links and casts.
class LevelMapGridLinkMgr : public BattleSystem {};

// TODO(camera): the battle camera.
class BattleCameraMgr : public BattleSystem {};

// The static 2D world of the level's colliders.
// TODO(physics): the world, its bodies and its casts.
class PhyWorld {
 public:
  explicit PhyWorld(int32_t groundLayer) : m_groundLayer(groundLayer) {}
  int32_t GroundLayer() const { return m_groundLayer; }
  void Destroy() {}

 private:
  int32_t m_groundLayer = 0;
};

}  // namespace BattleCore
