#pragma once

// The movement agent of a walking actor: turns path moves, stick moves, forced translations and aiming into
// changes of the actor's transform. Every step is tested against the level's walls by a circle cast in the collision
// grid and against other agents found around it: enemies in the way may be pushed aside, and blockers may be
// walked round.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/grid/GridActorResult.h"
#include "BattleCore/kernel/grid/GridResults.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class EntityTransform;
class MoveAgentMgr;

struct MoveUtil {
  static inline const FP GroundHeight = FP::Zero;
  static inline const FP BulletDefultHeight = FP::Zero;
  static inline const FP MoveCheckHeight = FP::Zero;
  static inline const FP MaxEqualDot = FP::One * FP(99) * FP::EN2;

  // a − b on the ground plane, not normalised.
  static TSVector GetXZForward(const TSVector& a, const TSVector& b) { return {a.x - b.x, FP::Zero, a.z - b.z}; }
  static TSVector& SetXZ(TSVector& dest, const TSVector& src) {
    dest.x = src.x;
    dest.z = src.z;
    return dest;
  }
};

struct MoveAgentParam {
  FP minMoveDistSqr = FP::EN2;
  bool turnSmoothly = true;
  FP turnSpeed = FP(180);
  FP aimTurnSpeed = FP(360);
  FP turnSpeedMaxAccel = FP(3);
  FP colliderSpeedRatio = FP(13) * FP::EN1;
  FP checkWallRadius;
  int32_t colliderMask = 0;
};

class MoveAgent {
 public:
  static constexpr int32_t MinFlockDegree = 80;
  static constexpr int32_t MinFlockChangeDegree = 30;
  static const FP MinFlockDot;
  static const FP MinFlockChangeDirDot;

  MoveAgent();
  ~MoveAgent();
  MoveAgent(const MoveAgent&) = delete;
  MoveAgent& operator=(const MoveAgent&) = delete;

  void Init(ActorEntity& actor, ActorEntitySide battleSide, const ActorEntitySideFilter& enemySide);
  void Destroy();

  bool StartMoveToPoint(const TSVector& target, FP stopDist);
  bool IsMoveFinished() const { return m_movePath.empty(); }
  void MoveByPathList(FP speed, FP deltaTime);
  void ResetMove();
  bool StartMoveDir(FP speed, FP deltaTime, FP x, FP z, const TSVector& faceForwardCoercive, bool chgFaceForward);
  bool StartTranslate(TSVector dir, FP dist, bool needColliderWithEnemy, bool colliderWallReflect);
  bool StartBackOff(const TSVector& dir, FP dist) { return StartTranslate(dir, dist, false, false); }
  void PushForward(const TSVector& dir, FP dist) { StartTranslate(dir, dist, false, false); }
  bool AimToTargetDir(const TSVector& dirVec, FP deltaTime);
  // heroPos is overwritten with the start of the cast (its height set to the check height).
  bool CheckIsColliderWall(TSVector& heroPos, const TSVector& moveDir, FP radius, FP checkDist, int32_t colliderMask);
  bool CheckIsColliderWall(TSVector& heroPos, const TSVector& moveDir, FP radius, FP checkDist, int32_t colliderMask,
                           GridHitInfo& hit);

  // The farthest of the points from + offset, from + offset / 2 and from + offset / 4 that a body of `radius` walks
  // to from `from` without meeting a wall of `colliderMask`; `from` itself when none is.
  TSVector WalkableAlong(const TSVector& from, const TSVector& offset, FP radius, int32_t colliderMask);

  BattleContext* Context() const;
  FP CheckActorWalkRadius() const;
  ActorEntity* Owner() const { return m_ownActor; }
  uint32_t ActorID() const { return m_actorID; }
  ActorEntitySide BattleSide() const { return m_battleSide; }
  MoveAgentParam& Param() { return *m_param; }
  const std::vector<TSVector>& MovePath() const { return m_movePath; }
  FP InFlockSlowTime() const { return m_inFlockSlowTime; }

  bool m_canPushOtherEnemy = false;
  FP m_pushOtherEnemyScale = FP::One;
  bool m_canBePushMoved = false;
  bool m_canBlockOther = false;
  bool m_needFlockWithEnemy = false;
  bool m_needFlockWithSelfSide = false;
  FP m_flockSlowScale = FP::Half;
  FP m_flockSlowDurTime = FP(2) * FP::EN1;
  // Set at Init for monsters whose row says they never turn while walking.
  bool m_noTurn = false;

 private:
  struct ActorTestResult {
    bool accepted = true;
    bool flockTurnSelfSide = false;
  };

  const TSVector& Position() const;
  const TSVector& Facing() const;
  void SetPosition(const TSVector& pos);
  void SetFacing(const TSVector& facing);
  FP BattleTime() const;
  void RebuildPath();
  ActorTestResult ActorTest(const TSVector& p, TSVector& dir, FP dist, FP& factor);
  bool NeighbourPass(const TSVector& p, TSVector& dir, FP dist, FP& factor, const ActorEntitySideFilter& filter,
                     bool push, bool flock, bool& turned);
  void CollectBlockers(const TSVector& p, const TSVector& dir, const ActorEntitySideFilter& filter);
  // Replaces moveDir with the wall tangent on a hit; false when the move is refused.
  bool WallSlide(const TSVector& p, TSVector& moveDir, FP dist, bool& slid, FP& slideFactor);

  ActorEntity* m_ownActor = nullptr;
  uint32_t m_actorID = 0;
  EntityTransform* m_trans = nullptr;
  ActorEntitySide m_battleSide = ActorEntitySide::SideNone;
  ActorEntitySideFilter m_enemySide;
  MoveAgentMgr* m_agentMgr = nullptr;
  std::unique_ptr<MoveAgentParam> m_param;
  FP m_inFlockSlowTime;
  TSVector m_targetPos;
  std::vector<TSVector> m_movePath;
  FP m_stopDistanceSqrt = FP::EN2;
  std::unique_ptr<GridListCollectActorResult> m_listResultTemp;
  std::vector<MoveAgent*> m_listFlockTemp;
  std::vector<ActorEntity*> m_listTempActor;
};

struct MoveAgentList {
  ActorEntitySide m_battleSide = ActorEntitySide::SideNone;
  std::vector<MoveAgent*> m_listAgent;
};

// The registry of the battle's agents by side, in the order the sides first registered one.
class MoveAgentMgr : public BattleSystem {
 public:
  void AddAgent(MoveAgent& agent);
  void RmvAgent(MoveAgent& agent);
  MoveAgentList* FindListBySide(ActorEntitySide side);
  // The agent of an actor, or none: how an agent finds the agents of the actors around it.
  MoveAgent* FindAgent(const ActorEntity& actor) const;
  void OnDestroy() override {
    m_listAgent.clear();
    m_byActor.clear();
  }

 private:
  std::vector<MoveAgentList> m_listAgent;
  std::unordered_map<const ActorEntity*, MoveAgent*> m_byActor;
};

}  // namespace BattleCore
