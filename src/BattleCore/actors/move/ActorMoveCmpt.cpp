/*
 * Turns stick input, path orders and wind into calls on one movement agent. FixedUpdate handles
 * the held direction and the wind, while JobUpdate walks the path. The two meet in
 * m_haveTargetPos: the job clears it when the path ends, and the next fixed update without a held
 * direction then sends the arrival event. Leaving the Move state drops the pending moves. The
 * agent lives from construction until OnDestroy, hence the null checks in so many methods.
 */
#include "BattleCore/actors/move/ActorMoveCmpt.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"

namespace BattleCore {

namespace {

// Below this squared length a facing target is where the actor stands.
const FP kMinFacingSqr = FP::EN4;

}  // namespace

ActorMoveCmpt::ActorMoveCmpt() : m_agent(std::make_unique<MoveAgent>()) {}

ActorMoveCmpt::~ActorMoveCmpt() = default;

void ActorMoveCmpt::Awake() {
  using E = ActorEntityEventType;
  AddEventListener(E::CtrlMoveToPos, &ActorMoveCmpt::OnStartMoveToPos);
  // Outside the skill editor, actors that are not players do not listen to the stick and move by
  // the other routes.
  if (m_actor->ActorType() == ActorEntityType::eGamePlayer || Context().IsSkillEditor)
    AddEventListener(E::ActorCtrlMoveDir, &ActorMoveCmpt::OnCtrlMoveDir);
  AddEventListener(E::ActorMoveSpeedChanged, &ActorMoveCmpt::SetAnimSpeedScale);
  AddEventListener(E::ActorCanMoveChanged, &ActorMoveCmpt::OnCanBePushMoveChanged);
  AddEventListener(E::MoveColliderMaskChanged, &ActorMoveCmpt::OnMoveColliderChanged);
  AddEventListener(E::ActorColliderEnableChange, &ActorMoveCmpt::OnColliderEnableChanged);
  AddEventListener(E::ActorStateChanged, &ActorMoveCmpt::OnActorStateChange);
  const ActorEntitySide side = m_actor->Side();
  m_agent->Init(*m_actor, side, ActorEntityHelper::GetEnemySide(side));
}

void ActorMoveCmpt::Start() { InitMoveParam(); }

// Runs once from Start. A turn speed of zero or less in the configuration leaves the agent's own
// value in place. The wall check reaches past the walk radius: a radius of 0.5 with a parameter of
// 0.2 gives 0.7.
void ActorMoveCmpt::InitMoveParam() {
  if (!m_agent) return;
  const ActorConfigData& config = m_actor->ConfigData();
  MoveAgentParam& param = m_agent->Param();
  if (config.m_moveRotSpeed > FP::Zero) param.turnSpeed = config.m_moveRotSpeed;
  if (config.m_aimRotSpeed > FP::Zero) param.aimTurnSpeed = config.m_aimRotSpeed;
  param.checkWallRadius = config.RuntimeWalkRadius + ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::CheckWallDist);
  param.colliderMask = m_actor->MoveColliderMask();
}

void ActorMoveCmpt::FixedUpdate(FP deltaTime) {
  if (!m_agent) return;
  // A held direction goes first and ends the update, so the wind is blended inside UpdateDirMove
  // and no arrival is sent while the stick is held.
  if (m_haveDirMove) {
    UpdateDirMove();
    return;
  }
  if (m_windEffect) UpdateWindMove();
  // The arrival must wait while a path is being walked, or the actor would be told it had arrived
  // on its first step.
  if (!m_haveTargetPos) StopMove();
}

void ActorMoveCmpt::JobUpdate(FP deltaTime) {
  if (m_haveTargetPos) UpdatePathMoveStep(deltaTime);
}

void ActorMoveCmpt::OnDestroy() {
  if (m_agent) m_agent->Destroy();
  m_agent.reset();
  m_haveDirMove = false;
  m_haveTargetPos = false;
  // The actor's pointer is cleared only if it still refers to this component, so a replacement is
  // not lost.
  if (m_actor->MoveCmpt == this) m_actor->MoveCmpt = nullptr;
}

FP ActorMoveCmpt::MoveSpeed() const { return m_actor->Data().AttrData().MoveSpeed; }

void ActorMoveCmpt::UpdateDirMove() {
  // A gate sets the walking speed to zero but does not end the move: the wind check and the state
  // request still run.
  FP speed = m_actor->HaveTriggleGate() ? FP::Zero : MoveSpeed();
  // The wind works on local copies, so m_moveDir stays the stick's own direction and goes to the
  // agent beside the blended one.
  TSVector dir = m_moveDir;
  if (m_windEffect && m_actor->BuffMgr) m_actor->BuffMgr->CheckWindBuffEffect(dir, speed);
  if (!ActorEntityHelper::TryMoveState(*m_actor)) return;
  m_agent->StartMoveDir(speed, Context().deltaTime, dir.x, dir.z, m_moveDir, true);
}

// Unlike a stick move, this does not ask for the Move state, so drifting in the wind leaves the
// actor's state alone.
void ActorMoveCmpt::UpdateWindMove() {
  TSVector dir;
  FP speed;
  if (m_actor->BuffMgr) m_actor->BuffMgr->CheckWindBuffEffect(dir, speed);
  m_agent->StartMoveDir(speed, Context().deltaTime, dir.x, dir.z, dir, false);
}

bool ActorMoveCmpt::StartMoveToPos(const TSVector& targetPos, FP stopDist) {
  if (!m_agent || !ActorEntityHelper::TryMoveState(*m_actor)) return false;
  // The agent answers true when there is nothing to walk. The arrival is then sent at once and no
  // target is recorded, yet the order still counts as accepted.
  if (m_agent->StartMoveToPoint(targetPos, stopDist)) {
    ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Arrived);
  } else {
    m_haveTargetPos = true;
  }
  return true;
}

void ActorMoveCmpt::UpdatePathMoveStep(FP deltaTime) {
  if (!m_agent) return;
  if (!m_agent->IsMoveFinished()) {
    m_agent->MoveByPathList(MoveSpeed(), deltaTime);
    // Checked again after the step, so a path that ends in this step is closed now and not one job
    // later.
    if (!m_agent->IsMoveFinished()) return;
  }
  // The arrival is announced by the next fixed update, on the simulation's thread.
  m_haveTargetPos = false;
  m_agent->ResetMove();
}

void ActorMoveCmpt::StopMove() {
  // FixedUpdate calls this again and again while the actor has no target, and the state check
  // keeps an idle actor from sending arrivals.
  if (m_actor->CurrState() == ActorStateID::Move)
    ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Arrived);
}

bool ActorMoveCmpt::AimToTargetDir(const TSVector& target, FP deltaTime) {
  return m_agent && m_agent->AimToTargetDir(target - m_actor->Position(), deltaTime);
}

// Height is ignored: a target offset of (3, 10, 4) becomes (3, 0, 4) and gives the facing (0.6, 0,
// 0.8). A target too close to give a direction keeps the current facing.
void ActorMoveCmpt::SetForwardToTarget(const TSVector& target) {
  TSVector d = target - m_actor->Position();
  d.y = FP::Zero;
  if (d.SqrMagnitude() <= kMinFacingSqr) return;
  m_actor->SetForward(d.Normalized());
}

bool ActorMoveCmpt::StartTranslateDir(const TSVector& dir, FP dist, bool colliderWithEnemy, bool colliderWallReflect) {
  return m_agent && m_agent->StartTranslate(dir, dist, colliderWithEnemy, colliderWallReflect);
}

bool ActorMoveCmpt::OnBackOff(const TSVector& dir, FP dist) { return m_agent && m_agent->StartBackOff(dir, dist); }

void ActorMoveCmpt::MoveToGround() {
  const TSVector& pos = m_actor->Position();
  m_actor->SetPosition(TSVector(pos.x, MoveUtil::GroundHeight, pos.z));
}

// The wish is stored here as well as in the agent, because RefreshCollider needs it to restore the
// flag when the collider comes back.
void ActorMoveCmpt::CanPushOtherEnemy(bool value) {
  m_canPushOtherEnemy = value;
  if (m_agent) m_agent->m_canPushOtherEnemy = value;
}

void ActorMoveCmpt::CanBlockOther(bool value) {
  m_canBlockOther = value;
  if (m_agent) m_agent->m_canBlockOther = value;
}

void ActorMoveCmpt::NeedFlockWithSelfSide(bool value) {
  m_needFlockWithSelfSide = value;
  if (m_agent) m_agent->m_needFlockWithSelfSide = value;
}

// The stick's second axis becomes world z. A release keeps the last direction but clears the flag,
// so the next fixed update can announce the arrival.
void ActorMoveCmpt::OnCtrlMoveDir(bool move, TSVector2 dir) {
  m_haveDirMove = move;
  if (move) m_moveDir = TSVector(dir.x, FP::Zero, dir.y);
}

// A speed of 6 on a base of 4 plays the walk at 1.5. OnVisualReady calls this too, so a visual
// that appears after a speed change still gets the current scale.
void ActorMoveCmpt::SetAnimSpeedScale() {
  ActorVisualRuntime* runtime = m_actor->VisualRuntime();
  const FP base = m_actor->ConfigData().m_baseMoveSpeed;
  // Presentation only: the division saturates on a zero base speed like every other.
  if (runtime) runtime->SetWalkAnimScale((MoveSpeed() / base).AsFloat());
}

void ActorMoveCmpt::OnCanBePushMoveChanged() {
  if (!m_agent) return;
  // Without buffs nothing forbids moving, and the configuration alone decides.
  const ActorConfigData& config = m_actor->ConfigData();
  // With no buff manager, one set flag is enough to forbid pushing, as with the m_noPushMoved that
  // summons set.
  m_agent->m_canBePushMoved =
      m_actor->BuffMgr ? m_actor->BuffMgr->CanBePushMoved() : !config.m_noMove && !config.m_noPushMoved;
}

void ActorMoveCmpt::OnMoveColliderChanged() {
  if (m_agent) m_agent->Param().colliderMask = m_actor->MoveColliderMask();
}

// A flag holds only while the collider is on and the stored wish is true. With m_canBlockOther
// true, switching the collider off clears the agent's flag and switching it on sets it again; the
// wish itself never changes here.
void ActorMoveCmpt::RefreshCollider() {
  if (!m_agent) return;
  const bool on = m_actor->ColliderEnable();
  m_agent->m_needFlockWithSelfSide = on && m_needFlockWithSelfSide;
  m_agent->m_canBlockOther = on && m_canBlockOther;
  m_agent->m_canPushOtherEnemy = on && m_canPushOtherEnemy;
}

// Both flags must fall together with the agent's reset, or the next update would take up the old
// move again. The wind flag is kept.
void ActorMoveCmpt::ClearMoves() {
  m_haveTargetPos = false;
  m_haveDirMove = false;
  if (m_agent) m_agent->ResetMove();
}

void ActorMoveCmpt::OnActorStateChange(ActorStateID oldVal, ActorStateID newVal) {
  if (newVal == ActorStateID::Die) {
    ClearMoves();
    StopMove();
  } else if (oldVal == ActorStateID::Move && newVal != ActorStateID::Move) {
    // A direction held before the interruption is forgotten, so walking resumes only with a new
    // stick event or move order.
    ClearMoves();
  }
}

}  // namespace BattleCore
