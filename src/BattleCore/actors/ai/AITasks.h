#pragma once

// The task kinds of the AI tree. Pn is the row's parameter n; a skill index read from a row counts from 1, so 0
// names no skill and k names the actor's skill k − 1.

#include <cstdint>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ai/AIBaseTask.h"
#include "BattleCore/kernel/FCollections.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class ShadowPlayerEntity;

// Wanders to a random free point around the actor.
class AIMoveTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  FP m_minVal, m_maxVal, m_minMoveDistance;
  int32_t m_maxRetryCnt = 1;
  TSVector m_tmpPos;
};

// Casts one skill and waits until the actor is idle or dead.
class AIAttackTask : public AIBaseTask {
 protected:
  void OnInit() override { m_skillIdx = IntP(0); }
  void OnEnter() override;
  void OnUpdate() override;

 public:
  int32_t m_skillIdx = 0;
};

class AIWaitTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  FP m_minTime, m_maxTime, m_endTime;
  bool m_lockTarget = false;
};

// Runs to the target, renewing the order once a second.
class AIMoveFollowTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Follow();

 public:
  FP m_distance, m_moveToNextAITime, m_nextSyncTime, m_startAITime;
};

// Casts a skill at a random free point.
class AIAttackSelectPosTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  int32_t m_skillIdx = 0;
  FP m_minVal, m_maxVal, m_minMoveDistance;
  int32_t m_maxRetryCnt = 1;
  TSVector m_tmpPos;
};

// Faces a random free direction, then casts.
class AIAttackAttackLockDir : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  int32_t m_skillIdx = 0;
  FP m_minDegree, m_maxDegree, m_minMoveDistance;
  int32_t m_maxRetryCnt = 1;
  TSVector m_tmpVec;
};

// A pet casting while its master is near enough.
class AIPetAttackTask : public AIBaseTask {
 protected:
  void OnInit() override { m_maxDistance = P(0) * P(0); }
  void OnEnter() override {}
  void OnUpdate() override;

 public:
  FP m_maxDistance;
};

// A pet keeping near its master and wandering around it.
class AIPetFollowTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override {}
  void OnUpdate() override;

 private:
  void Wander(ActorEntity& pet, ActorEntity& master);

 public:
  FP m_minVal, m_maxVal, m_maxDistance, m_intervalTime, m_RunTime;
  bool m_IsAutoRun = false;
};

class AIMoveByDirTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  FP m_minDegree, m_maxDegree;
  TSVector m_tmpPos;
};

// Runs along a direction that walls reflect; the reflected direction is kept for the next entry.
class AIMoveReboundDirTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  TSVector m_tmpPos, m_moveDir;
};

// Casts the first skill whenever the actor is idle and its caster is free; never finishes.
class AIPlayerAttackTask : public AIBaseTask {
 protected:
  void OnEnter() override {}
  void OnUpdate() override;
};

class PlayerNoTargetAttackTask : public AIPlayerAttackTask {};

// Makes the nearest selectable enemy the target.
class AISelectTargetTask : public AIBaseTask {
 protected:
  void OnEnter() override;

 public:
  FMultiList<ActorEntity*> m_listResult;
};

// Replays the owner's recorded actions on its shadow copy; never finishes.
class AIShadowPlayerTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override {}
  void OnUpdate() override;

 public:
  ShadowPlayerEntity* m_shadowPlayer = nullptr;
  FP m_gapTime;
};

class AIMoveFixDirDistanceTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  FP m_degree, m_distance;
  TSVector m_tmpPos;
};

// Halts its sequence for good once the battle has finished.
class AICheckBattleIsEnd : public AIBaseTask {
 protected:
  void OnEnter() override;
};

// Runs from the spawn centre's side past the target; never finishes.
class AIChargeToPlayerAITask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;

 public:
  TSVector m_CentrPos;
};

// Runs child 0, 1 or 2 as the squared distance to the target is below, equal to or above P0.
class AIBasedPlayerDistanceTask : public AIBaseTask {
 protected:
  void OnInit() override { m_Distance = FP(IntP(0)); }
  void OnEnter() override;
  void OnUpdate() override;

 public:
  FP m_Distance;
  int32_t m_index = -1;
};

// Casts once an enemy is in range, optionally waiting for one.
class AIPlaySkillByDistanceTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override { Check(); }
  void OnUpdate() override;

 private:
  bool Check();

 public:
  int32_t m_skillIdx = 0;
  FP m_minDistance, m_maxDistance;
  bool m_keepCurrent = false;
  bool m_curPlayNoTargetNeedKeep = false;
  ActorEntitySideFilter m_enemySideFilter;
};

// Runs its children one after another, one child step per update; loops when P0 is not 0.
class AISequeneceTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override { m_index = 0; }
  void OnUpdate() override;

 public:
  int32_t m_index = 0;
  bool m_isLoop = false;
};

// Runs one child drawn by the weights P0..P9.
class AIRandomSelectTask : public AIBaseTask {
 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;

 public:
  FP m_totalVal;
  std::vector<FP> m_rateList;
  int32_t m_index = -1;
};

}  // namespace BattleCore
