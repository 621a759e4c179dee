#pragma once

// The records through which a level's layout and limits reach the battle: the optional limits of a map or a view,
// the obstacles of a layout, the outline colliders of a level, and the two hit records of the skills.

#include <cstdint>
#include <string>
#include <vector>

#include "BattleCore/skills/SkillImpact.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
struct ActorSnapshot;

// An optional limit on each side of the plane: left and right on x, up and down on the plane's second axis
// (world z). A limit of 0 is no limit.
class BoundaryBoxData {
 public:
  // Left, right, up, down; nothing for a missing array.
  void InitBoundaryBox(const std::vector<FP>* param, const TSVector& bundaryBasePos);
  void InitBoundaryBox(const TSVector& centerPos, FP leftX, FP rightX, FP upY, FP downY);

  FP m_width() const { return m_rightX - m_leftX; }
  FP m_height() const { return m_upY - m_downY; }

  bool IsLimitLeft() const { return m_leftX != FP::Zero; }
  bool IsLimitRight() const { return m_rightX != FP::Zero; }
  bool IsLimitUp() const { return m_upY != FP::Zero; }
  bool IsLimitDown() const { return m_downY != FP::Zero; }
  bool EnableLimit() const { return IsLimitLeft() || IsLimitRight() || IsLimitUp() || IsLimitDown(); }
  // A value on a limit is safe.
  bool CheckXSafe(FP x) const { return !(IsLimitLeft() && x < m_leftX) && !(IsLimitRight() && x > m_rightX); }
  bool CheckYSafe(FP y) const { return !(IsLimitDown() && y < m_downY) && !(IsLimitUp() && y > m_upY); }

  FP m_leftX;
  FP m_rightX;
  FP m_upY;
  FP m_downY;
  TSVector m_centerPos;
  TSVector m_leftUpPos;
  TSVector m_leftDownPos;
  TSVector m_rightUpPos;
  TSVector m_rightDownPos;

 private:
  void DeriveCorners();
};

// One obstacle of a level layout.
struct ObstacleData {
  uint32_t m_Id = 0;     // scene item configuration id
  TSVector2 m_Position;  // relative to the base position of its map tile
  std::vector<FP> m_Params = std::vector<FP>(3);
};

// One outline of a level: a polygon or polyline of a collision layer.
struct LevelCollider {
  std::string name;
  TSVector2 center;
  std::vector<TSVector2> m_listVertex;
  bool m_loop = false;
  int32_t layer = 0;
};

struct LevelColliderData {
  uint32_t m_levelId = 0;  // the map id
  std::vector<LevelCollider> m_collider;
};

// A skill hit on an actor; kept by its user for reuse.
struct HitInfo {
  uint32_t skillID = 0;
  lumo::Ref<ActorEntity> sourceActor;
  ActorSnapshot* sourceActorSnapshot = nullptr;  // the caster's state for hits that land after it is gone
  lumo::Ref<ActorEntity> targetActor;
  int32_t hitType = static_cast<int32_t>(SkillHitDamageType::Bullet);
};

// A bullet's hit on the scene.
struct HitWallTriggerData {
  int32_t shootId = 0;
  int32_t wallLayer = 0;
  TSVector hitPos;
  TSVector hitNormal;
  TSVector hitInDir;
};

}  // namespace BattleCore
