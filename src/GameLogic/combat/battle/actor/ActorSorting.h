#pragma once

// The order limit of actor sorting and its overflow, sorting of plain objects and effects, and the engine
// layers of actor sides.

#include <cstdint>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/Singleton.h"

namespace BattleCore {
class SkillBulletHitLayerMask;
}

namespace LumoGame {

class GameActor;

class ActorSortingMgr : public Singleton<ActorSortingMgr> {
 public:
  int32_t MaxSortOrderLimit() const { return m_maxSortOrderLimit; }
  const engine::Vec3& CurBasePos() const { return m_curBasePos; }
  // Every actor sorts afresh; an overflow raised while renumbering is not renumbered again.
  void HandelOverstep(GameActor& actor);
  void ChangeBasePos(const engine::Vec3& position) { m_curBasePos = position; }

 private:
  int32_t m_maxSortOrderLimit = 100000;
  engine::Vec3 m_curBasePos{};
  bool m_renumbering = false;
};

class ActorLayer {
 public:
  static int32_t GetActorLayerBySide(int32_t side);
  static uint32_t GetSceneColliderLayerMask(const BattleCore::SkillBulletHitLayerMask& mask);
};

}  // namespace LumoGame
