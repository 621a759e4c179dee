/*
 * Runs one pooled bullet that carries either a damage area or a shield collider and keeps it in
 * place from tick to tick. Create picks the behaviour and then binds a position, which also picks
 * the member function that moves the bullet. Update runs that mover before it lets the area fire,
 * so targets are tested at this tick's place and size. SetCenter and SetForward write the
 * behaviour and the transform together, which keeps what is hit and what is shown aligned.
 * OnDestroy drops the behaviour and the element data, so Update needs a new Create before it can
 * run again.
 */
#include "BattleCore/skills/bullet/ShootPointBullet.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/TSQuaternionUtil.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

int32_t Attr(ActorAttrDataType type) { return static_cast<int32_t>(type); }

}  // namespace

void ShootPointBullet::SelfDestroy(std::unique_ptr<Bullet> self) {
  ReturnToPool<ShootPointBullet>(Context(), std::move(self));
}

// Call this before Create, which copies both ratios into the damage area; a later change does not
// reach an area that is already running.
void ShootPointBullet::SetDamageRatio(FP damageRatio, FP fiveDamageRatio) {
  m_damageRatio = damageRatio;
  m_fiveDamageRatio = fiveDamageRatio;
}

// Returns false without a caster, without element data or when the base creation fails. The object
// may have lived before, so movement, backtrack and scale state is put back to its start values
// first.
bool ShootPointBullet::Create(const CreateBulletBaseParam& baseParam,
                              const CreateShootPointBulletParam& shootPointParam) {
  ActorEntity* caster = baseParam.caster;
  if (!caster || !shootPointParam.elemData) return false;
  const SkillElemShootPoint& elem = *shootPointParam.elemData;
  if (!BaseCreateAgainstEnemies(baseParam, elem.m_impactData->m_shootId)) return false;
  m_elemData = shootPointParam.elemData;
  m_curSkillNotEffectByAttr = SkillNotEffectByAttr();
  m_updateMove = nullptr;
  m_bindActor.Reset();
  m_createTime = Context().time;
  m_rotateDegree = m_scaleCurNum = m_scaleRunTime = m_lastBacktrackKeepTime = FP::Zero;
  m_waitFree = false;
  m_needBacktrackKeep = m_isMaxBacktrackCnt = m_isReverseBacktrack = false;
  m_curSpeedDire = 1;
  m_curBacktrackCnt = 0;
  if (elem.m_effectInfo->m_delayDestroyTime > FP::EN2) m_needDelayDestroyTime = elem.m_effectInfo->m_delayDestroyTime;
  m_sessSeq += 1;
  // The life is the skill-adjusted time multiplied by 1 + the caster's SkillKeepTime: an adjusted
  // 4 seconds with 0.25 gives 5. An attribute of -1 would make the factor zero; it is replaced by
  // one, so the adjusted time is kept.
  FP k = FP::One + (m_curSkillNotEffectByAttr ? FP::Zero : CasterAttr(Attr(ActorAttrDataType::SkillKeepTime)));
  const FP life = ProcessSkillAttr(elem.m_shootPointLife->m_lifeTime, Attr(ActorAttrDataType::SkillKeepTime));
  if (k == FP::Zero) k = FP::One;
  m_lifeTime = life * k;
  // The behaviour must be ready before the position is bound: SetCenter and SetForward pass their
  // values on to m_func, and ShootPointDamageFunc::Init puts its own centre and forward back to
  // defaults.
  if (elem.m_disableImpact) {
    int32_t tag = 0;
    const int32_t layer = ActorEntityLayer::GetShiledLayer(m_casterSide, tag);
    m_shiledFunc.Init(Context(), m_skillId, elem.m_shootTestParam, layer, tag);
    m_func = &m_shiledFunc;
  } else {
    m_damageFunc.Init(Context(), m_skillId, baseParam.attrData, RepeatMgr(), caster, elem.m_impactData,
                      elem.m_shootTestParam, elem.m_shootFireCount, shootPointParam.shareLimit, m_damageRatio,
                      m_fiveDamageRatio);
    m_func = &m_damageFunc;
    // Init does not touch the target type, so a value from an earlier life would stay if it were
    // not set here.
    m_func->SetTargetType(elem.m_targetType);
  }
  if (shootPointParam.isBindActor)
    BindPosition(shootPointParam.bindEntity);
  else
    BindPosition(shootPointParam.initPos, shootPointParam.initForward);
  CreateVisual();
  return true;
}

bool ShootPointBullet::HasScaleAnimation() const {
  return m_curScaleParam && m_curScaleParam->m_ScaleRotateType != SkillScaleType::NO_SCALE;
}

void ShootPointBullet::SetCenter(const TSVector& center) {
  if (m_func) m_func->SetPosition(center);
  transform->position(center);
}

void ShootPointBullet::SetForward(const TSVector& forward) {
  if (m_func) m_func->SetForward(forward);
  transform->forward(forward);
}

// Placement at a given point. Without a scale animation m_updateMove stays null and Update goes
// straight to firing.
void ShootPointBullet::BindPosition(const TSVector& initPos, const TSVector& forward) {
  SetCenter(initPos);
  SetForward(forward);
  m_curScaleParam = m_elemData->m_position->m_ScaleParam;
  if (HasScaleAnimation()) m_updateMove = &ShootPointBullet::UpdateWorldStatic;
}

TSVector ShootPointBullet::AttachPoint(ActorEntity& actor) const {
  const SkillShootPointPosition& pos = *m_elemData->m_position;
  // Without attach points the configured offset is added along the world axes and does not turn
  // with the actor.
  if (!actor.DmPoint) return actor.Position() + pos.m_posOffset;
  return actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint), pos.m_posOffset, pos.m_isGlobalPos);
}

// The position type decides which actor carries the area, the move type how the area follows it.
// If that actor is null, binding stops before a centre or a mover is set.
void ShootPointBullet::BindPosition(ActorEntity* target) {
  const SkillShootPointPosition& pos = *m_elemData->m_position;
  ActorEntity* caster = GetCaster();
  ActorEntity* actor = nullptr;
  if (pos.m_type == SkillElemPositionType::FromTarget) {
    actor = target;
    SetForward(TSVector::forward);
  } else if (pos.m_type == SkillElemPositionType::FromCaster) {
    actor = caster;
    SetForward(caster->transform->m_forward);
  } else {
    BLogger::Fatal("invalid pos type: {0}", static_cast<int32_t>(pos.m_type));
  }
  if (!actor) return;
  SetCenter(AttachPoint(*actor));
  m_curScaleParam = pos.m_ScaleParam;
  const SkillShootPointRotateParam& rotate = *pos.m_rotateParma;
  switch (pos.m_moveType) {
    case SkillShootPointPosMoveType::FollowActorRotate:
      if (rotate.m_exParam->m_distType != SkillShootPointDistType::FixedDist) {
        BindRotateEx(rotate);
      } else {
        m_updateMove = &ShootPointBullet::UpdateFollowRotateActor;
        m_rotateDegree = rotate.m_initRotate;
      }
      break;
    case SkillShootPointPosMoveType::FollowActor:
      m_updateMove = &ShootPointBullet::UpdateFollowActor;
      break;
    case SkillShootPointPosMoveType::WorldStatic:
      // The turn is applied once to the caster's forward at creation; later turns of the caster do
      // not change it.
      if (pos.m_trunDegree != FP::Zero) SetForward(TSQuaternionUtil::RotateYAxis(caster->Forward(), pos.m_trunDegree));
      if (HasScaleAnimation()) m_updateMove = &ShootPointBullet::UpdateWorldStatic;
      break;
  }
  m_bindActor = actor;
}

// The distance starts at m_distance and heads for m_targetDis, and either may be the larger. From
// 2 to 5 it starts outward with direction 1; from 5 to 2 it is a reverse run that starts with -1.
// Both runs are clamped to 2..5.
void ShootPointBullet::BindRotateEx(const SkillShootPointRotateParam& rotate) {
  const SkillShootPointRotateExParam& ex = *rotate.m_exParam;
  m_updateMove = &ShootPointBullet::UpdateFollowRotateActorEx;
  m_rotateDegree = rotate.m_initRotate;
  m_needUpdateDis = true;
  const FP d = rotate.m_distance;
  const FP t = ex.m_targetDis;
  m_outDis = FP::Max(d, t);
  m_inDis = FP::Min(d, t);
  m_lastDis = d;
  m_curSpeed = ex.m_initSpeed;
  m_curAcceleration = ex.m_acceleration;
  m_isBacktrackLoop = ex.m_isBacktrackLoop;
  m_backtrackCnt = ex.m_backtrackParam->m_backtrackCnt;
  m_maxValKeepTime = ex.m_backtrackParam->m_maxValKeepTime;
  m_minValKeepTime = ex.m_backtrackParam->m_minValKeepTime;
  m_isReverseBacktrack = d > t;
  m_curSpeedDire = m_isReverseBacktrack ? -1 : 1;
}

// The result tells whether the bullet goes on. When its life is over, it waits to be freed or its
// mover fails, a damage area that has not fired yet fires once here, so a start delay longer than
// the life still gives one hit test.
bool ShootPointBullet::Update(FP now, FP dt) {
  const bool lifeOver = m_elemData->m_shootPointLife->m_lifeType == SkillShootPointLifeType::LifeSepearte &&
                        m_createTime + m_lifeTime <= now;
  if (!m_waitFree && !lifeOver) {
    if (!m_updateMove || (this->*m_updateMove)(dt)) {
      // A shield's TryFire returns false, so without this test a shield would end on its first
      // tick.
      if (IsShield()) return true;
      return m_func->TryFire(now, m_shootId, m_battleSide);
    }
  }
  if (m_func) m_func->CheckFirstFireOnFree(now, m_shootId, m_battleSide);
  return false;
}

// ---- movement

bool ShootPointBullet::UpdateWorldStatic(FP dt) {
  SetScale(dt);
  SetEffectScale();
  return true;
}

bool ShootPointBullet::UpdateFollowActor(FP dt) {
  ActorEntity* actor = m_bindActor.Get();
  // Losing the followed actor ends the bullet, because Update treats false from a mover like the
  // end of life.
  if (!actor) return false;
  SetCenter(AttachPoint(*actor));
  SetForward(actor->transform->m_forward);
  SetScale(dt);
  SetEffectScale();
  return true;
}

bool ShootPointBullet::UpdateFollowRotateActor(FP dt) {
  return UpdateRotate(dt, m_elemData->m_position->m_rotateParma->m_distance);
}

// Puts the area on a circle around the attach point, facing outward. A positive rotate speed
// lowers the angle: 90 at speed 180 becomes 72 after 0.1 seconds. The angle counts from the
// caster's forward, or from the world forward for another rotate type or a missing caster.
bool ShootPointBullet::UpdateRotate(FP dt, FP distance) {
  ActorEntity* actor = m_bindActor.Get();
  if (!actor) return false;
  const SkillShootPointPosition& pos = *m_elemData->m_position;
  const TSVector c = AttachPoint(*actor);
  m_rotateDegree -= pos.m_rotateParma->m_moveRotateSpeed * dt;
  ActorEntity* caster = GetCaster();
  const TSVector base =
      pos.m_rotateType == SkillShootPointRotateType::FollowCaster && caster ? caster->Forward() : TSVector::forward;
  const TSVector dir = TSQuaternionUtil::RotateYAxis(base, m_rotateDegree);
  SetCenter(c + dir * distance);
  SetForward(dir);
  SetScale(dt);
  SetEffectScale();
  return true;
}

// Holds the distance for a while at the start of a leg; the circling goes on meanwhile.
// m_needBacktrackKeep stays set until the leg ends, so each leg pauses at most once. The early
// return also keeps a finished run from being started again by the last line.
void ShootPointBullet::UpdateBacktrackKeep() {
  const SkillShootPointBacktrackParam& bt = *m_elemData->m_position->m_rotateParma->m_exParam->m_backtrackParam;
  if (!m_isBacktrackLoop || m_isMaxBacktrackCnt || (bt.m_isFirstScaleNoKeep && m_curBacktrackCnt == 0)) return;
  // Direction 1 sets out from the inner distance and waits the minimum's time; direction -1 sets
  // out from the outer one and waits the maximum's.
  const FP keep = m_curSpeedDire == 1 ? m_minValKeepTime : m_maxValKeepTime;
  const FP now = Context().time;
  if (!m_needBacktrackKeep && m_needUpdateDis && keep > FP::Zero) {
    m_needBacktrackKeep = true;
    m_needUpdateDis = false;
    m_lastBacktrackKeepTime = now;
  }
  // A hold of 0.5 that began at 10.0 lets the distance move again from 10.5 on.
  if (m_lastBacktrackKeepTime + keep <= now) m_needUpdateDis = true;
}

// Tells whether the current leg has reached its end. With distances 2 and 5 the first leg ends at
// 5 or more and the way back at 2 or less. Equal distances have no end, so such a leg never
// finishes.
bool ShootPointBullet::LegEnded() const {
  const SkillShootPointRotateParam& rotate = *m_elemData->m_position->m_rotateParma;
  const FP d = rotate.m_distance;
  const FP t = rotate.m_exParam->m_targetDis;
  const bool forwardLeg =
      (!m_isReverseBacktrack && m_curSpeedDire == 1) || (m_isReverseBacktrack && m_curSpeedDire != 1);
  const FP a = forwardLeg ? d : t;
  const FP b = forwardLeg ? t : d;
  return (a < b && m_lastDis >= b) || (a > b && m_lastDis <= b);
}

bool ShootPointBullet::UpdateFollowRotateActorEx(FP dt) {
  UpdateBacktrackKeep();
  if (!m_needUpdateDis) return UpdateRotate(dt, m_lastDis);
  const FP dire(m_curSpeedDire);
  // The step uses the speed from before this tick's acceleration: from 2 at speed 3, outward, 0.1
  // seconds lead to 2.3. The clamp stops an overshoot exactly on the end value that LegEnded looks
  // for.
  const FP newDis = FP::Clamp(m_lastDis + (m_curSpeed * dire) * dt, m_inDis, m_outDis);
  if (!UpdateRotate(dt, newDis)) return false;
  m_lastDis = newDis;
  // Acceleration carries the direction's sign, so a positive value speeds up outward legs and
  // slows down inward ones.
  m_curSpeed += (m_curAcceleration * dire) * dt;
  if (!LegEnded()) return true;
  if (m_isBacktrackLoop) {
    m_needBacktrackKeep = false;
    m_curSpeedDire = -m_curSpeedDire;
    const uint32_t c = m_curBacktrackCnt;
    m_curBacktrackCnt = c + 1;
    if (m_backtrackCnt == 0) return true;
    // c counts the legs finished before this one, and the integer division turns true at c = 2 *
    // m_backtrackCnt. With a count of 1, c = 0 and 1 give 0 and c = 2 gives 3 / 3 = 1, so the run
    // stops after the third leg. A count of zero, handled above, loops without end.
    m_isMaxBacktrackCnt = (m_backtrackCnt + c) / 3 >= m_backtrackCnt;
    if (!m_isMaxBacktrackCnt) return true;
  }
  // Reached by a run that does not loop or has used up its legs: the distance freezes while the
  // circling continues.
  m_needUpdateDis = false;
  return true;
}

// ---- scale

void ShootPointBullet::SetScale(FP dt) {
  if (!HasScaleAnimation()) return;
  const SkillShootPointScaleParam& s = *m_curScaleParam;
  m_scaleRunTime += dt;
  if (m_scaleRunTime < s.m_delayTimeScale) return;
  // The run time includes the delay, so delay 1 and duration 3 leave two seconds of change. A
  // duration of zero means the change has no end.
  if (s.m_durationTimeScale == FP::Zero || m_scaleRunTime < s.m_durationTimeScale) {
    const FP v = s.m_ScaleRotateType == SkillScaleType::SCALE_IN_WARD ? -s.m_movescaleSpeed : s.m_movescaleSpeed;
    m_scaleCurNum += v * dt;
    m_func->SetScale(m_scaleCurNum);
    return;
  }
  if (s.m_ScaleRotateType == SkillScaleType::SCALE_OUT_INT_WARD) {
    if (m_scaleRunTime < s.m_durationTimeScale + s.m_reentryDelayTime) return;
    if (m_scaleRunTime < s.m_durationTimeScale * FP(2) + s.m_reentryDelayTime) {
      m_scaleCurNum += (-s.m_movescaleSpeed) * dt;
      m_func->SetScale(m_scaleCurNum);
      return;
    }
  }
  // Looping starts the delay and the growth again from zero; otherwise the last scale stays.
  if (s.m_LoopScale) {
    m_scaleRunTime = FP::Zero;
    m_scaleCurNum = FP::Zero;
  }
}

// Sizes the visual by 1 + range attribute + animated scale: 0.2 and 0.3 turn an adjusted size of 2
// into 3. Movers call it after SetScale so that it shows this tick's value. Without a caster the
// configured sizes are used without attribute changes.
void ShootPointBullet::SetEffectScale() {
  ActorEntity* caster = GetCaster();
  const int32_t attr = Attr(ActorAttrDataType::SkillAttckRangeEnhance);
  FP a = FP::One;
  if (caster) a = FP::One + (m_curSkillNotEffectByAttr ? FP::Zero : CasterAttr(attr));
  if (m_curScaleParam && m_curScaleParam->m_effectfollowScale && HasScaleAnimation()) a += m_scaleCurNum;
  const SkillEffectInfo& effect = *m_elemData->m_effectInfo;
  auto adjust = [&](FP v) { return caster ? ProcessSkillAttr(v, attr) : v; };
  if (effect.m_scaleType != ScaleType::SCALE_WHOLE) {
    const FP x = adjust(effect.m_scaleX);
    const FP y = adjust(effect.m_scaleY);
    const FP z = adjust(effect.m_scaleZ);
    transform->SetScale(x * a, y * a, z * a);
  } else {
    transform->SetScale(adjust(effect.m_scale) * a);
  }
}

// The behaviour is destroyed while m_func still points to it, which removes a shield's collider or
// releases the caster snapshot. Clearing the pointer then makes IsShield false and turns the
// setters into transform-only writes.
void ShootPointBullet::OnDestroy() {
  if (m_func) m_func->Destroy();
  m_func = nullptr;
  m_bindActor.Reset();
  m_curScaleParam.reset();
  m_elemData.reset();
}

}  // namespace BattleCore
