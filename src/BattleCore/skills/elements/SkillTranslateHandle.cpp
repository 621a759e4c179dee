/*
 * Moves the caster by dash or by jump, depending on the destination type. A dash steps the move
 * component each frame until a step fails, while a jump computes its place on an arc from the
 * elapsed time. Both run on m_transTimer, and a live timer marks a translation in progress.
 * StopTranslate is the common exit: it ends the timer, grounds the caster and raises the finish
 * event. For a jump, a Prepare method must fill in the start, target and speeds before StartJump
 * runs.
 */
#include "BattleCore/skills/elements/SkillTranslateHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

const SkillTranslateParam& Param(const SkillElemTranslate& elem) { return *elem.m_transParam; }

}  // namespace

// Reads m_elemData because the elemData argument has already been moved into the base. The element
// must have m_transParam set, as it is dereferenced here without a test.
SkillTranslateHandle::SkillTranslateHandle(std::shared_ptr<SkillElemTranslate> elemData)
    : SkillTemplateHandle(std::move(elemData)), m_destType(Param(*m_elemData).m_destType) {}

// An empty result means the config is accepted. Only the forward type is checked, and a positive
// initial speed or a positive acceleration is enough.
std::string SkillTranslateHandle::CheckElementConfig(std::string& errorField) const {
  const SkillTranslateParam& param = Param(ElemData());
  if (param.m_destType == SkillMoveDestType::SKILL_MOVE_DEST_FORWARD && param.m_initSpeed <= FP::Zero &&
      param.m_accelSpeed <= FP::Zero) {
    errorField = "m_transParam.m_initSpeed";
    return "should set trans speed or accel speed when move forward";
  }
  return {};
}

// Must match the types that go through StartJump, since StopTranslate uses it to decide whether to
// clear the buff manager's translate state.
bool SkillTranslateHandle::IsJump() const {
  return m_destType == SkillMoveDestType::SKILL_JUMP_TO_POS || m_destType == SkillMoveDestType::SKILL_MOVE_SELF_RANDE;
}

void SkillTranslateHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  ActorEntity* caster = CasterActor();
  if (!caster) return;
  m_moveCmpt = caster->MoveCmpt;
  if (!m_moveCmpt) return;
  switch (m_destType) {
    // Both types run along the caster's facing; SKILL_MOVE_TO_CASTER runs against it.
    case SkillMoveDestType::SKILL_MOVE_DEST_FORWARD:
    case SkillMoveDestType::SKILL_MOVE_AWAY:
      StartDash(FTimerAction(this, &SkillTranslateHandle::UpdateForwardTranslate));
      break;
    case SkillMoveDestType::SKILL_MOVE_TO_CASTER:
      StartDash(FTimerAction(this, &SkillTranslateHandle::UpdateBackTranslate));
      break;
    case SkillMoveDestType::SKILL_JUMP_TO_POS:
      // With no usable time or destination no timer is made, so neither a start nor a finish event
      // is raised.
      if (const FP time = JumpTime(); time > FP::Zero && PrepareJumpToPos(play, time)) StartJump(time);
      break;
    case SkillMoveDestType::SKILL_MOVE_SELF_RANDE:
      if (const FP time = JumpTime(); time > FP::Zero) {
        PrepareSelfRandomJump(time);
        StartJump(time);
      }
      break;
    default:
      break;
  }
}

// Copies the speeds into the handle so that acceleration can change them per frame without
// touching the element data. The movement itself is left to the timer callback.
void SkillTranslateHandle::StartDash(FTimerAction update) {
  const SkillTranslateParam& param = Param(ElemData());
  m_colliderWithEnemy = param.m_colliderStopWithActor;
  m_colliderWallReflect = param.m_colliderWallReflect;
  m_moveSpeed = param.m_initSpeed;
  m_accelSpeed = param.m_accelSpeed;
  m_moveDir = CasterActor()->Forward();
  Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateForward", update);
}

// An arc needs its length in advance, so both start and stop must be time events: 0.2 and 0.8 give
// 0.6. Zero means no jump, which also keeps UpdateJumpTranslate from dividing by a zero total
// time.
FP SkillTranslateHandle::JumpTime() const {
  const SkillTriggleParam* start = ElemData().m_triggleStart.get();
  const SkillTriggleParam* stop = ElemData().m_triggleStop.get();
  if (!start || !stop || start->m_eventType != SkillTriggleEvent::TimeEvent ||
      stop->m_eventType != SkillTriggleEvent::TimeEvent)
    return FP::Zero;
  const FP time = stop->m_eventTime - start->m_eventTime;
  return time > FP::EN3 ? time : FP::Zero;
}

bool SkillTranslateHandle::PrepareJumpToPos(SkillPlayData& play, FP time) {
  TSVector dest;
  if (!play.TryGetDestPosition(dest)) {
    BLogger::Info("skill[{0}] has no dest position, cancel jump", m_skillId);
    return false;
  }
  const SkillTranslateParam& param = Param(ElemData());
  m_gravity = param.m_gravity;
  // This launch speed brings the height back to zero exactly at the end. With time 2 and gravity
  // 10 it is 10: the height is 5 at t = 1 and 20 - 20 = 0 at t = 2.
  m_upInitSpeed = (time * m_gravity) / FP::Two;
  m_startTransTime = Context().time;
  m_startPos = CasterActor()->Position();
  m_startPos.y = MoveUtil::GroundHeight;
  m_targetPos = dest;
  // Without a range the jump lands on the destination itself and no random number is drawn.
  if (param.m_range > FP::Zero) {
    const TSVector2 v = Context().random.RandomInsideCircle(param.m_range);
    m_targetPos.x = m_targetPos.x + v.x;
    m_targetPos.z = m_targetPos.z + v.y;
  }
  return true;
}

void SkillTranslateHandle::PrepareSelfRandomJump(FP time) {
  const SkillTranslateParam& param = Param(ElemData());
  m_gravity = param.m_gravity;
  m_upInitSpeed = (time * m_gravity) / FP::Two;
  m_startTransTime = Context().time;
  m_startPos = CasterActor()->Position();
  m_startPos.y = MoveUtil::GroundHeight;
  m_targetPos = CasterActor()->Position();
  if (param.m_selfMaxrRange > FP::Zero) {
    TSRandom& random = Context().random;
    // One distance serves both axes and each axis draws its own sign, so a distance of 3 lands at
    // one of the four corners (±3, ±3) around the caster.
    const FP d = random.Next(param.m_selfMinrRange, param.m_selfMaxrRange);
    m_targetPos.x = random.Next01() >= FP::Half ? m_targetPos.x + d : m_targetPos.x - d;
    m_targetPos.z = random.Next01() >= FP::Half ? m_targetPos.z + d : m_targetPos.z - d;
  }
}

void SkillTranslateHandle::StartJump(FP time) {
  ActorEntity* caster = CasterActor();
  // The Prepare methods may leave another height in the target, so it is set to the ground before
  // it is published and used.
  m_targetPos.y = MoveUtil::GroundHeight;
  caster->SetTranslatePos(m_targetPos);
  if (SkillRepeatMgr* repeat = GetRepeatTrigger())
    repeat->TriggerTranslateStartEvent(m_skillId, Param(ElemData()).m_translateId);
  // Walkability is tested in flight only when the landing point itself is blocked. A jump with a
  // valid landing point passes over whatever lies between.
  m_jumpNeedCheckCollider = NeedCheckColliderWhenJump() && !CheckPosCanWalk(m_targetPos);
  m_totalTime = time;
  Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateJump",
                                           FTimerAction(this, &SkillTranslateHandle::UpdateJumpTranslate));
  if (caster->BuffMgr) caster->BuffMgr->SetTranslateState(true);
}

// The check is dropped only for a caster that can ignore both boxes and water; ignoring one of
// them is not enough.
bool SkillTranslateHandle::NeedCheckColliderWhenJump() const {
  ActorEntity* caster = CasterActor();
  if (!caster) return false;
  return !(caster->CanIgnoreBox() && caster->CanIgnoreWater());
}

// Without level logic every position counts as walkable.
bool SkillTranslateHandle::CheckPosCanWalk(const TSVector& pos) const {
  BattleLevelLogic* logic = Context().logic;
  return !logic || logic->CheckPosIsValid(pos.x, pos.z);
}

void SkillTranslateHandle::UpdateJumpTranslate() {
  ActorEntity* caster = CasterActor();
  if (IsNoneActor(caster)) return;
  // The place comes from elapsed time and not from added steps, so uneven frames do not shift the
  // path.
  const FP t = Context().time - m_startTransTime;
  const FP ratio = t / m_totalTime;
  if (ratio >= FP::One) {
    // The last frame may overshoot the total time, so the exact target is set instead of a point
    // beyond it.
    caster->SetPosition(m_targetPos);
    StopTranslate();
    return;
  }
  const TSVector p = m_startPos + (m_targetPos - m_startPos) * ratio;
  // The blocked point is never applied: the caster is grounded from the position set on the
  // previous frame.
  if (m_jumpNeedCheckCollider && !CheckPosCanWalk(p)) {
    MoveToGround();
    StopTranslate();
    return;
  }
  // Rounding near the end of the arc can give a slightly negative height, which is cut to ground
  // level.
  FP h = m_upInitSpeed * t - ((m_gravity * t) * t) / FP::Two;
  if (h < FP::Zero) h = FP::Zero;
  caster->SetPosition(TSVector(p.x, h + MoveUtil::GroundHeight, p.z));
}

// The facing is read again every frame, so a caster that turns during the dash bends its path.
void SkillTranslateHandle::UpdateForwardTranslate() { UpdateDash(CasterActor()->Forward()); }

void SkillTranslateHandle::UpdateBackTranslate() { UpdateDash(-CasterActor()->Forward()); }

void SkillTranslateHandle::UpdateDash(const TSVector& dir) {
  m_moveDir = dir;
  // The step uses the speed from before this frame's acceleration: at speed 10, acceleration 5 and
  // a frame of 0.1 it covers 1, and the next frame starts at 10.5.
  const bool moved = m_moveCmpt && m_moveCmpt->StartTranslateDir(m_moveDir, m_moveSpeed * Context().deltaTime,
                                                                 m_colliderWithEnemy, m_colliderWallReflect);
  if (moved) {
    m_moveSpeed = m_moveSpeed + m_accelSpeed * Context().deltaTime;
    return;
  }
  // A refused step or a missing move component ends the dash. With m_triggerSkillFinish the skill
  // is only asked to stop, through a flag on the play data.
  StopTranslate();
  if (Param(ElemData()).m_triggerSkillFinish && m_playData) m_playData->m_requestStop = true;
}

void SkillTranslateHandle::MoveToGround() {
  ActorEntity* caster = CasterActor();
  if (IsNoneActor(caster) || !m_moveCmpt) return;
  m_moveCmpt->MoveToGround();
}

void SkillTranslateHandle::StopTranslate(bool fromStop) {
  // Nothing to end without a live timer, so stopping after a refused jump raises no finish event.
  if (FTimer::IsNull(m_transTimer)) return;
  Context().timerMgr->DestroyTimer(m_transTimer);
  MoveToGround();
  ActorEntity* caster = CasterActor();
  // Only jumps set this state, so a dash must not clear it.
  if (IsJump() && caster && caster->BuffMgr) caster->BuffMgr->SetTranslateState(false);
  if (SkillRepeatMgr* repeat = GetRepeatTrigger())
    repeat->TriggerTranslateFinEvent(m_skillId, Param(ElemData()).m_translateId);
}

void SkillTranslateHandle::OnDestroy() {
  // Has to come before the move component is dropped, because grounding the caster still needs it.
  StopTranslate();
  m_moveCmpt = nullptr;
}

}  // namespace BattleCore
