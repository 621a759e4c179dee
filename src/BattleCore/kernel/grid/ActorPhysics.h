#pragma once

// The exact plane tests of the battle's collision queries. Every formula is part of the lockstep simulation, so
// each keeps its written order of operations, including its asymmetries: boxes overlap only when a corner of one
// lies inside the other, and a segment's crossing test adds two products where a textbook subtracts them.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

using BoxVers = std::array<TSVector2, 4>;

class ActorEntity;
class ActorEntityMgr;
struct ActorEntitySideFilter;
struct GridListCollectActorResult;

// The reused inputs of the actor queries, in plane values.
struct ActorRaycastInput {
  TSVector2 m_pos1;
  TSVector2 m_pos2;
  FP m_h;
};

struct ActorSphereOverlapInput {
  TSVector2 m_center;
  FP m_radius;
  FP m_h;
};

struct ActorRangeOverlapInput : ActorSphereOverlapInput {
  TSVector2 m_forward;
  FP m_dotVal;  // cosine of the half angle
};

// An oriented box: width across the facing, length along it.
struct ActorBoxOverlapInput {
  void Set(const TSVector& center, FP width, FP length, TSVector forward);
  BoxVers m_vert;
  FP m_h;
};

struct ActorSpherecastInput : ActorRaycastInput {
  void Set(const TSVector& start, FP radius, const TSVector& dir, FP distance, bool isSimpleWorld);
  ActorBoxOverlapInput m_boxCheck;
  ActorSphereOverlapInput m_startSphere;
  ActorSphereOverlapInput m_endSphere;
  bool m_isSimpleWorld = false;
};

// The exact actor queries: candidates come from the grid links, then each candidate's shape is tested. An actor's
// move shape is its walking circle, its hit shape its upright box.
class ActorPhysics {
 public:
  explicit ActorPhysics(ActorEntityMgr& ownMgr);
  ~ActorPhysics();
  ActorPhysics(const ActorPhysics&) = delete;
  ActorPhysics& operator=(const ActorPhysics&) = delete;

  void RaycastActor(const TSVector& startPos, const TSVector& dir, FP dist, std::vector<ActorEntity*>& listResult,
                    const ActorEntitySideFilter& side, bool isMoveType);
  void SphereCastActor(const TSVector& startPos, FP radius, const TSVector& dir, FP dist,
                       std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side, bool isMoveType,
                       bool isSimpleWorld);
  void SphereOverlapActor(const TSVector& centerPos, FP radius, std::vector<ActorEntity*>& listResult,
                          const ActorEntitySideFilter& side, bool isMoveType);
  void RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                         std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side, bool isMoveType);
  void BoxOverlapActor(const TSVector& centerPos, FP width, FP length, const TSVector& forward,
                       std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side, bool isMoveType);
  void Destroy();

  // Not dead, collider on, not a pet.
  static bool FilterActor(const ActorEntity& actor);

  static bool CheckLineOverlapCircle(TSVector2 linePos1, TSVector2 linePos2, TSVector2 center, FP radius);
  static bool CheckLineOverlapAABBBox(TSVector2 linePos1, TSVector2 linePos2, TSVector2 center, TSVector2 size);
  // vers: the four corners of a box, in order round it.
  static bool CheckBoxOverlapCircle(std::span<const TSVector2> vers, TSVector2 circleCenter, FP circleRadius);
  static bool CheckBoxOverlapCircle(TSVector2 boxCenter, TSVector2 boxSize, TSVector2 circleCenter, FP circleRadius);
  static bool CheckBoxOverlapAABBBox(std::span<const TSVector2> vers, TSVector2 box2Center, TSVector2 box2Size);
  static bool CheckAABBOverlapAABBBox(TSVector2 curBoxCeter, TSVector2 curBoxSize, TSVector2 targetBoxCenter,
                                      TSVector2 targetBoxSize);
  static bool CheckCircleOverlapCircle(TSVector2 circleCenter1, FP circleRadius1, TSVector2 circleCenter2,
                                       FP circleRadius2);
  // (min.x, min.y), (max.x, min.y), (max.x, max.y), (min.x, max.y).
  static BoxVers GetAABBBoxVers(TSVector2 boxCenter, TSVector2 boxSize);
  // Strictly inside.
  static bool IsPosInAABBBox(TSVector2 pos, TSVector2 min, TSVector2 max);
  static bool IsPosInBox(TSVector2 pos, std::span<const TSVector2> vers);
  static bool IsLineIntersection(TSVector2 line1BeginPos, TSVector2 line1EndPos, TSVector2 line2BeginPos,
                                 TSVector2 line2EndPos);

 private:
  template <class Candidates, class Test>
  void Query(std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side, Candidates candidates,
             Test test);
  static bool CircleTest(ActorEntity& actor, const ActorSphereOverlapInput& input, bool isMoveType);
  static bool BoxTest(ActorEntity& actor, const ActorBoxOverlapInput& input, bool isMoveType);

  ActorEntityMgr* m_ownMgr;
  ActorRaycastInput m_raycastInput;
  ActorSpherecastInput m_spherecastInput;
  ActorSphereOverlapInput m_sphereOverlapInput;
  ActorRangeOverlapInput m_rangeOverlapInput;
  ActorBoxOverlapInput m_boxOverlapInput;
  std::unique_ptr<GridListCollectActorResult> m_tmpListActor;
};

}  // namespace BattleCore
