#pragma once

// The component through which every walking actor moves. It owns the actor's movement agent and feeds it from the
// player's stick (a direction held frame after frame), AI move orders (a point walked as a path in the frame job)
// and direct calls from skills (translations, knock-back, aiming, facing). It keeps the agent's collision flags in
// line with the actor's configuration, buffs and collider, and couples the walk animation to the move speed.

#include <memory>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ActorMoveCmpt : public ActorEntityCmpt {
 public:
  ActorMoveCmpt();
  ~ActorMoveCmpt() override;

  void Awake() override;
  void Start() override;
  void OnVisualReady() override { SetAnimSpeedScale(); }
  void FixedUpdate(FP deltaTime) override;
  void JobUpdate(FP deltaTime) override;
  void OnDestroy() override;

  // False when the actor cannot enter the move state; otherwise a path move starts.
  bool StartMoveToPos(const TSVector& targetPos, FP stopDist);
  // Announces the arrival while the actor is in Move.
  void StopMove();
  // True while still turning toward the target.
  bool AimToTargetDir(const TSVector& target, FP deltaTime);
  void SetForwardToTarget(const TSVector& target);
  bool StartTranslateDir(const TSVector& dir, FP dist, bool colliderWithEnemy, bool colliderWallReflect);
  bool OnBackOff(const TSVector& dir, FP dist);
  void MoveToGround();
  void SetWindState(bool openEffect) { m_windEffect = openEffect; }

  void CanPushOtherEnemy(bool value);
  void CanBlockOther(bool value);
  void NeedFlockWithSelfSide(bool value);
  MoveAgent* Agent() const { return m_agent.get(); }

  bool HaveDirMove() const { return m_haveDirMove; }
  bool HaveTargetPos() const { return m_haveTargetPos; }
  bool WindEffect() const { return m_windEffect; }

 private:
  void InitMoveParam();
  void UpdateDirMove();
  void UpdateWindMove();
  void UpdatePathMoveStep(FP deltaTime);
  void ClearMoves();

  // Listeners of the actor's events.
  void OnStartMoveToPos(TSVector targetPos, FP stopDist) { StartMoveToPos(targetPos, stopDist); }
  void OnCtrlMoveDir(bool move, TSVector2 dir);
  void SetAnimSpeedScale();
  void OnCanBePushMoveChanged();
  void OnMoveColliderChanged();
  void OnColliderEnableChanged() { RefreshCollider(); }
  void RefreshCollider();
  void OnActorStateChange(ActorStateID oldVal, ActorStateID newVal);

  FP MoveSpeed() const;

  std::unique_ptr<MoveAgent> m_agent;
  bool m_haveDirMove = false;
  TSVector m_moveDir;
  bool m_haveTargetPos = false;
  bool m_windEffect = false;
  bool m_canPushOtherEnemy = false;
  bool m_canBlockOther = false;
  bool m_needFlockWithSelfSide = false;
};

}  // namespace BattleCore
