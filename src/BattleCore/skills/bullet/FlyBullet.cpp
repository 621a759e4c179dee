/*
 * Moves one projectile per battle step and decides when it ends. Create copies the launch settings
 * into the object, derives its starting velocity and begins either the flight or a delay. Update
 * then picks one way to move, along the curve, back to the caster or in normal flight, and
 * afterwards lets the damage area fire and tests the view's edge. m_currFlyVel carries the flight
 * from one frame to the next, while m_lastCheckPos holds where the next hit test starts. Once
 * m_reachDest is set the bullet stands still and waits for m_waitFreeTime to pass.
 */
#include "BattleCore/skills/bullet/FlyBullet.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/camera/TSQuaternionUtil.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

const FP kMinRange = FP::EN4;
const FP kNearlyNoSpeed = FP::FromRaw(42950);  // 0.00001
const FP kMinDelay = FP::EN2;
const FP kLowLaunch = FP::EN1;
const FP kGroundEps = FP::EN3;
const FP kMinGravity = FP::EN4;
// 0.01 * 95 = 0.95, the cosine of about 18 degrees: a random turn this close to its goal counts as
// finished.
const FP kRandomTurnDone = FP::EN2 * FP(95);

int32_t Attr(ActorAttrDataType type) { return static_cast<int32_t>(type); }

// The view window of the level, for bullets that bounce off or end at its edge.
bool IsBulletInView(BattleContext& context, const TSVector2& pos, const TSVector2& casterPos, uint32_t casterId) {
  BattleLevelLogic* logic = context.logic;
  // Without level logic each position counts as in view, so the edge neither ends nor reflects a
  // bullet.
  return !logic || logic->IsBulletInView(pos, casterPos, casterId);
}

TSVector GetIntersectionPoint(BattleContext& context, const TSVector2& from, const TSVector2& to,
                              const TSVector2& casterPos, uint32_t casterId) {
  // A zero result means that no edge was found; UpdateViewScope then reverses the bullet instead
  // of mirroring it.
  TSVector normal = TSVector::zero;
  if (BattleLevelLogic* logic = context.logic) logic->GetIntersectionPoint(from, to, casterPos, casterId, normal);
  return normal;
}

TSVector2 GetRangeConfig(BattleContext& context) {
  return context.logic ? context.logic->GetRangeConfig() : TSVector2::zero;
}

}  // namespace

void FlyBullet::SelfDestroy(std::unique_ptr<Bullet> self) { ReturnToPool<FlyBullet>(Context(), std::move(self)); }

// Fails without a caster or element record, or when BaseCreate refuses. flyParam is taken by value
// because the diagonal path rewrites its start position and forward below.
bool FlyBullet::Create(const CreateBulletBaseParam& baseParam, CreatFlyBulletParam flyParam) {
  ActorEntity* caster = baseParam.caster;
  if (!caster || !flyParam.elemData) return false;
  const SkillElemBullet& elem = *flyParam.elemData;
  // The side, collision mask and shoot id come from the caster and the element and replace the
  // caller's values. The side has to be set before the mask, which is computed from it.
  CreateBulletBaseParam base = baseParam;
  base.side = ActorEntityHelper::GetEnemySide(*caster);
  base.sceneColliderLayerMask =
      ActorEntityLayer::GetBulletSceneColliderLayer(base.side, *elem.m_layerMask, base.sceenColliderExceptTag);
  base.shootId = elem.m_impactData->m_shootId;
  if (!BaseCreate(base)) return false;
  m_elemData = flyParam.elemData;
  m_bulletData = elem.m_bulletData;
  const FP now = Context().time;
  // Has to precede the steps below: it sets m_flyMoveParam, which they branch on, and the damage
  // ratios that InitShootPointFunc hands to the damage area.
  InitState(flyParam, now);
  const TSVector f = flyParam.initForward.Normalized();
  TSVector p = flyParam.initPos;
  if (p.y < kLowLaunch) p.y = FP::Zero;
  SetPosition(p);
  m_flyDistance = FP::Zero;
  SetForward(f);
  const FP s = ProcessSkillAttr(Data().m_bulletEffect->m_scale, Attr(ActorAttrDataType::SkillAttckRangeEnhance)) *
               (FP::One + GetAttrUpdateVal(CasterAttr(Attr(ActorAttrDataType::SkillAttckRangeEnhance))));
  transform->SetScale(s);
  m_currFlyVel = f * Data().m_initMoveSpeed;
  m_isRotateToRandomTarget = false;
  if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveRandomChangeDir) m_randBaseVelDir = f;
  InitGravity(flyParam, p, f);
  InitShootPointFunc(flyParam, now);
  // A delay of up to 0.01 s starts the flight at once. With a longer one the bullet stays at its
  // start until Update reaches m_startFlyTime.
  m_isFlying = Data().m_delayMove <= kMinDelay;
  m_startFlyTime = now + Data().m_delayMove;
  if (m_isFlying) OnStartFly();
  m_scopeType = BulletScopeType::TouchNone;
  m_viewLastPos2D = TSVector2::zero;
  if (Data().m_bulletScopeType != BulletScopeType::TouchNone) {
    m_scopeType = Data().m_bulletScopeType;
    m_viewCount = 0;
    m_viewReboundCount = Data().m_reboundCount;
    m_viewLastPos2D = TSVector2(flyParam.initPos.x, flyParam.initPos.z);
  }
  if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveBezier) {
    m_bezierPos = caster->Position();
    GetBezierPosByType(TSQuaternion::LookRotation(caster->Forward(), TSVector::up));
    const FP l = GetAttrUpdateVal(CasterAttr(Attr(ActorAttrDataType::BallisticVelocityEnhance)));
    const FP d = ProcessSkillAttr(m_flyMoveParam->m_runTime, Attr(ActorAttrDataType::BallisticVelocityEnhance));
    // The speed bonus shortens the time on the curve: a run time of 2 s with a bonus of 0.2 gives
    // 2 * (1 - 0.2) = 1.6 s.
    m_bezierTime = d * (FP::One - l);
    m_bezierRunTime = now;
  }
  // The diagonal path replaces the position, forward and velocity set above, using the values
  // SetInitPosAndDir writes into flyParam.
  if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveDiagonal) {
    m_Angle = m_flyMoveParam->m_Angle;
    SetInitPosAndDir(m_flyMoveParam->m_initPosType, flyParam.initPos, flyParam.initForward);
    SetForward(flyParam.initForward);
    m_currFlyVel = flyParam.initForward.Normalized() * Data().m_initMoveSpeed;
    SetPosition(flyParam.initPos);
  }
  // Runs after the gravity and diagonal steps because both assign m_currFlyVel anew, which would
  // discard a bonus applied earlier.
  InitSpeedBonus();
  m_shareLimit = flyParam.m_shardLimit;
  CreateVisual();
  return true;
}

void FlyBullet::InitState(const CreatFlyBulletParam& flyParam, FP now) {
  const SkillBulletData& data = Data();
  const SkillImpactData& impact = *m_elemData->m_impactData;
  m_curSkillNotEffectByAttr = SkillNotEffectByAttr();
  m_damageInfo.sourceType = static_cast<int32_t>(DamageSourceType::SourceBullet);
  m_maskActor = m_elemData->m_layerMask->m_maskActor;
  m_reflectActorCount = 0;
  m_reflectedList.clear();
  m_needCheckSceneBeforeActor = true;
  m_isFlyBacking = false;
  m_isFlyDirChanged = false;
  m_needFlyBack = data.m_flyBack;
  m_flyMoveParam = data.m_flyBulletMoveMode;
  m_shootRange = data.m_shootRange * flyParam.rangeRatio;
  FP t = ProcessSkillAttr(data.m_shootFlyTime, Attr(ActorAttrDataType::SkillKeepTime));
  // Zero means no flight time limit and is left alone. Otherwise the bonus extends it: 3 s with a
  // bonus of 0.5 becomes 4.5 s.
  if (t != FP::Zero) t = t * (FP::One + GetAttrUpdateVal(CasterAttr(Attr(ActorAttrDataType::SkillKeepTime))));
  m_shootFlyTime = t;
  // The ignored actor is entered as already reflected from and also becomes the last hit actor,
  // with the current time as its hit time.
  if (flyParam.firstIgnorActor) {
    m_reflectedList.emplace_back(flyParam.firstIgnorActor);
    m_reflectActorCount += 1;
  }
  m_firstIgnorActor = flyParam.firstIgnorActor;
  m_damageRatio = impact.m_damageRatio * flyParam.damageRatio;
  m_fiveEleDamageRatio = impact.m_fiveEleDamageRatio * flyParam.fiveEleDamageRatio;
  m_hitSceneCount = 0;
  m_hitActorCount = 0;
  m_reachDest = false;
  m_waitFreeTime = FP::Zero;
  m_nextReflectHitActor.Reset();
  m_impcatMinInteravl = impact.m_impcatMinInteravl;
  m_lastHitActor = flyParam.firstIgnorActor;
  m_lastHitActorTime = now;
  m_lastCheckPos = flyParam.initPos;
  // A low launch still starts its hit tests at the default bullet height, although the transform
  // itself is put at ground level.
  if (m_lastCheckPos.y <= kLowLaunch) m_lastCheckPos.y = MoveUtil::BulletDefultHeight;
  m_lockTarget = data.m_lockTarget ? flyParam.target : nullptr;
}

// Finds the upward speed that brings the bullet down after the horizontal distance d. Each early
// return leaves m_hasGravity false, so the bullet keeps its straight velocity. A configured hit
// distance takes precedence over the distance to the destination.
void FlyBullet::InitGravity(const CreatFlyBulletParam& flyParam, const TSVector& p, const TSVector& f) {
  m_hasGravity = false;
  m_graivty = FP::Zero;
  const SkillBulletData& data = Data();
  if (!data.m_hasGravity || data.m_gravity <= kMinGravity) return;
  if (!flyParam.hasDestPos && data.m_gravityHitDistance <= kMinGravity) return;
  TSVector toDest = flyParam.destPos - p;
  toDest.y = FP::Zero;
  FP d = toDest.Magnitude();
  if (data.m_gravityHitDistance > kMinGravity) d = data.m_gravityHitDistance;
  if (d <= FP::EN2) return;
  FP g = m_graivty = data.m_gravity;
  if (g <= FP::EN2) return;
  const FP u = data.m_initMoveSpeed;
  const FP a = data.m_acceSpeed;
  // Solves d = u*t + a*t*t/2 in a form that doesn't divide by a. With u 10, a 5 and d 30 the root
  // is 20, so t = 60 / 30 = 2 s, and 10*2 + 5*4/2 is 30 again. Without noticeable acceleration it
  // is d / u.
  const FP t = a > FP::EN2 ? (d * FP(2)) / (u + FP::Sqrt((FP(2) * a) * d + u * u)) : d / u;
  if (t <= FP::EN1) return;
  m_hasGravity = true;
  FP vy;
  if (m_maskActor || p.y <= kGroundEps) {
    const FP h = ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::BulletMaxFlyHeight);
    // Long flights get weaker gravity. With g 20, t 2 and a limit of 10, 20*4/2 = 40 is too much,
    // so g becomes 2*10/4 = 5. The upward speed is then 2*5/2 = 5, which returns the bullet to its
    // launch height after exactly t.
    if (((g * t) * t) / FP(2) > h) {
      g = (h * FP(2)) / (t * t);
      m_graivty = g;
    }
    vy = (t * g) * FP::Half;
  } else {
    // From a raised start the bullet lands at height 0 after t: with p.y 1, g 10 and t 1 the speed
    // is (5 - 1) / 1 = 4, and 1 + 4 - 5 = 0.
    vy = ((((g * FP::Half) * t) * t) - p.y) / t;
  }
  m_currFlyVel = u * f;
  m_currFlyVel.y += vy;
}

void FlyBullet::InitShootPointFunc(const CreatFlyBulletParam& flyParam, FP now) {
  const SkillBulletTestParam& test = *m_elemData->m_bulletTestParam;
  m_hasShootPointFunc = test.m_hasShootPoint;
  if (!m_hasShootPointFunc) return;
  m_shootPointFunc.Init(Context(), m_skillId, m_damageAttr, RepeatMgr(), GetCaster(), m_elemData->m_impactData,
                        test.m_shootTestParam, test.m_shootFireCount, nullptr, m_damageRatio, m_fiveEleDamageRatio);
  // The transform was placed before this area was initialised, so its position and forward are
  // passed on here.
  m_shootPointFunc.SetPosition(transform->m_position);
  m_shootPointFunc.SetForward(transform->m_forward);
  // Points into the member m_shootPointFunc, so it is valid only as long as this bullet.
  m_shootPointLimit = &m_shootPointFunc.m_limit;
  if (flyParam.firstIgnorActor) m_shootPointLimit->CheckHitRecord(now, flyParam.firstIgnorActor);
}

void FlyBullet::InitSpeedBonus() {
  const FP b = GetAttrUpdateVal(CasterAttr(Attr(ActorAttrDataType::BallisticVelocityEnhance)));
  const int32_t attr = Attr(ActorAttrDataType::BallisticVelocityEnhance);
  m_currFlyVel.x = ProcessSkillAttr(m_currFlyVel.x, attr);
  m_currFlyVel.y = ProcessSkillAttr(m_currFlyVel.y, attr);
  m_currFlyVel.z = ProcessSkillAttr(m_currFlyVel.z, attr);
  m_currFlyVel = m_currFlyVel * (FP::One + b);
}

void FlyBullet::SetPosition(const TSVector& pos) {
  transform->position(pos);
  if (m_hasShootPointFunc) m_shootPointFunc.SetPosition(pos);
}

// Unlike SetPosition, this passes the forward to the damage area even while m_hasShootPointFunc is
// false.
void FlyBullet::SetForward(const TSVector& forward) {
  m_shootPointFunc.SetForward(forward);
  transform->forward(forward);
}

// Turns the model only after a change of direction and only if the data asks for it. The flag is
// used up here, so code that bends the path must set it again.
void FlyBullet::ChangeFlyForward(const TSVector& dir) {
  if (!m_isFlyDirChanged || !Data().m_syncRotForward) return;
  m_isFlyDirChanged = false;
  SetForward(dir);
}

void FlyBullet::MarkWaitDestroy() {
  m_reachDest = true;
  // Update ends the bullet only when now is greater than this, so it survives further updates at
  // the same battle time.
  m_waitFreeTime = Context().time;
}

// Returns false to end the bullet now, or true to let it rest. Reached at 10 s with a stop time of
// 0.5, it stays until time passes 10.5, and its damage area may go on firing.
bool FlyBullet::ReturnOnReached() {
  m_reachDest = true;
  if (Data().m_stopDurTime <= kGroundEps) return false;
  m_waitFreeTime = Context().time + Data().m_stopDurTime;
  return true;
}

// ---- random turns

void FlyBullet::OnStartFly() {
  if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveRandomChangeDir) StartRandomChangeDir();
}

void FlyBullet::StartRandomChangeDir() {
  // Clearing the old timer first keeps a single turn pending, even when ChangeRandomDir arms the
  // next one from inside the callback.
  Context().timerMgr->DestroyTimer(m_randomChangeDirTimer);
  FP d = Context().random.Next(m_flyMoveParam->m_selectMinTime, m_flyMoveParam->m_selectMaxTime);
  if (d <= FP::Zero) d = FP::Zero;
  m_randomChangeDirTimer =
      Context().timerMgr->CreateOnceTimer("StartRandomChangeDir", d, FTimerAction(this, &FlyBullet::ChangeRandomDir));
}

void FlyBullet::ChangeRandomDir() {
  const FP a = Context().random.Next(m_flyMoveParam->m_minDegree, m_flyMoveParam->m_maxDegree);
  // A bullet that has all but stopped gets no new turn, and the chain of timers ends because this
  // return skips the re-arming.
  if (m_currFlyVel.Magnitude() <= kNearlyNoSpeed) {
    m_isRotateToRandomTarget = false;
    return;
  }
  // The angle is measured from the base direction, not the present one, so turns don't add up:
  // with limits of -30 and 30 the goal stays within 30 degrees of the base.
  m_randomTargetFlyVel = TSQuaternionUtil::RotateYAxis(m_randBaseVelDir, a);
  m_isRotateToRandomTarget = true;
  m_randomRotateSpeed = m_flyMoveParam->m_degreeChangeSpeed * FP::Deg2Rad;
  StartRandomChangeDir();
}

TSVector FlyBullet::RotateToRandomDir(const TSVector& dir, FP dt) {
  const TSVector n = TSVector::RotateTowards(dir, m_randomTargetFlyVel, dt * m_randomRotateSpeed);
  // Snaps to the goal once close enough. Both vectors are unit length, so the dot product is the
  // cosine of the angle left.
  if (TSVector::Dot(n, m_randomTargetFlyVel) >= kRandomTurnDone) {
    m_isRotateToRandomTarget = false;
    return m_randomTargetFlyVel;
  }
  return n;
}

void FlyBullet::StopRandomChangeDir() { Context().timerMgr->DestroyTimer(m_randomChangeDirTimer); }

// ---- Bezier and diagonal paths

void FlyBullet::GetBezierPosByType(const TSQuaternion& rotation) {
  const SkillFlyBulletMoveMode& m = *m_flyMoveParam;
  if (m.m_bezierGetPosType == MoveBezierGetPosType::RangeOfRandom) {
    TSRandom& random = Context().random;
    const FP x1 = random.Next(m.m_firstXRange.x, m.m_firstXRange.y);
    const FP z1 = random.Next(m.m_firstYRange.x, m.m_firstYRange.y);
    const FP x2 = random.Next(m.m_secondXRange.x, m.m_secondXRange.y);
    const FP z2 = random.Next(m.m_secondYRange.x, m.m_secondYRange.y);
    m_firstPoint = TSVector(x1, FP::Zero, z1);
    m_secondPoint = TSVector(x2, FP::Zero, z2);
  } else {
    m_firstPoint = TSVector(m.m_firstX, FP::Zero, m.m_firstY);
    m_secondPoint = TSVector(m.m_secondX, FP::Zero, m.m_secondY);
  }
  // The points are still offsets here, so rotation turns them around the curve's start. Facing +x,
  // an offset of (0, 0, 5) becomes (5, 0, 0); with the start at (10, 0, 10) the point is (15, 0,
  // 10). m_bezierPos must be set before this method runs.
  if (m.m_axisLockType == FlyBulletAxisLockType::FollowPlayerMoveDir) {
    m_firstPoint = rotation * m_firstPoint;
    m_secondPoint = rotation * m_secondPoint;
  }
  m_firstPoint += m_bezierPos;
  m_secondPoint += m_bezierPos;
}

// Blends along both legs, then between the results, giving a quadratic curve that starts at
// m_bezierPos and ends at m_secondPoint; m_firstPoint only pulls it. With x values 0, 4 and 10, t
// = 0.5 gives 2 and 7, hence 4.5.
TSVector FlyBullet::CalcBezierPos(FP t) const {
  const TSVector a = m_bezierPos + (m_firstPoint - m_bezierPos) * t;
  const TSVector b = m_firstPoint + (m_secondPoint - m_firstPoint) * t;
  return a + (b - a) * t;
}

void FlyBullet::CalcBezierForward(FP t) {
  const TSVector& p0 = m_bezierPos;
  const TSVector& p1 = m_firstPoint;
  const TSVector& p2 = m_secondPoint;
  const FP two(2);
  const FP four(4);
  // One plus the path's derivative; the z term takes the control point's x, as the x term does.
  const FP fx = FP::One - two * p0.x + two * p0.x * t + two * p1.x - four * t * p1.x + two * t * p2.x;
  const FP fz = FP::One - two * p0.z + two * p0.z * t + two * p1.z - four * t * p1.x + two * t * p2.z;
  m_bezierDir = TSVector(fx, FP::Zero, fz).Normalized();
}

void FlyBullet::SetInitPosAndDir(InitPosType type, TSVector& initPos, TSVector& dir) {
  ActorEntity* caster = GetCaster();
  if (!caster) return;
  initPos = caster->Position();
  dir = caster->Forward();
  const TSVector2 r = GetRangeConfig(Context());
  // Without a view range the bullet simply starts at the caster and flies along the caster's
  // forward.
  if (r == TSVector2::zero) return;
  // Starts on the lower edge of the view. For a caster at x 10, z 20 and a range of (6, 8), bottom
  // right is (16, 12) and bottom left (4, 12); other types keep the caster's x.
  if (type == InitPosType::InitBottomRight) initPos.x = caster->Position().x + r.x;
  if (type == InitPosType::InitBottomLeft) initPos.x = caster->Position().x - r.x;
  initPos.z = caster->Position().z - r.y;
  // 90 stands for straight ahead along the world's forward; other angles rotate that axis.
  dir = m_Angle == FP(90) ? TSVector::forward : TSQuaternionUtil::RotateYAxis(TSVector::forward, m_Angle);
}

// ---- the frame

bool FlyBullet::Update(FP now, FP dt) {
  if (m_reachDest) {
    if (now > m_waitFreeTime) return false;
    return UpdateDamageArea(now);
  }
  if (!m_isFlying) {
    if (now < m_startFlyTime) return true;
    m_isFlying = true;
    // The lifetime tests sit in the else branch, so they first apply in the frame after a delayed
    // start. A zero m_shootFlyTime switches off only its own test; MaxBulletLife still holds.
    OnStartFly();
  } else if ((m_shootFlyTime != FP::Zero && now > m_startFlyTime + m_shootFlyTime) ||
             m_startFlyTime + BattleCoreConfig::MaxBulletLife < now) {
    return false;
  }
  if (Context().IsPvpBattle && !m_isFlyBacking && m_pvpBulletDisapperTime >= FP::EN1 &&
      m_startFlyTime + m_pvpBulletDisapperTime < now)
    return Arrival();
  TSVector pos = transform->m_position;
  TSVector vel = m_currFlyVel;
  // Curve and fly-back movement don't take their step from m_currFlyVel, yet a zero velocity ends
  // those bullets as well.
  if (TSVector::IsNearlyZero(vel)) {
    BLogger::Warning("fly bullet vel is zero. skillId:{0}", m_skillId);
    return false;
  }
  TSVector dir = vel.Normalized();
  if (dir == TSVector::zero) return false;
  if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveBezier) {
    if (!UpdateBezier(now, pos, dir)) return false;
  } else if (m_isFlyBacking) {
    if (!UpdateFlyBack(now, dt, pos, dir)) return false;
  } else {
    switch (UpdateNormalFlight(now, dt, pos, dir, vel)) {
      case 1:
        return false;
      case 2:
        return true;
      // A hit that ends normal flight goes through Arrival, so the bullet may still fly back or
      // rest before it is removed.
      case 3:
        return Arrival();
      default:
        break;
    }
  }
  if (!UpdateDamageArea(now)) return true;
  const int32_t view = UpdateViewScope(dt, pos, dir, vel);
  return view != 1;
}

bool FlyBullet::UpdateBezier(FP now, TSVector pos, TSVector dir) {
  // Progress from 0 to 1 by battle time. At 1 the bullet ends at once, without the resting time of
  // ReturnOnReached.
  const FP t = (Context().time - m_bezierRunTime) / m_bezierTime;
  if (t >= FP::One) return false;
  CalcBezierForward(t);
  const TSVector q = CalcBezierPos(t);
  bool reflected = false;
  // Tests the stretch up to the position reached last frame; q is covered by the next call. The
  // result isn't used, so a hit doesn't cut the curve short.
  CheckBulletHit(now, m_lastCheckPos, reflected, pos, dir, m_isFlyBacking);
  m_lastCheckPos = pos;
  SetPosition(q);
  m_isFlyDirChanged = true;
  ChangeFlyForward(m_bezierDir);
  return true;
}

bool FlyBullet::UpdateFlyBack(FP now, FP dt, TSVector pos, TSVector dir) {
  ActorEntity* caster = GetCaster();
  if (ActorEntityHelper::IsDied(caster)) return false;
  const FP step = Data().m_initMoveSpeed * dt;
  const TSVector h = MoveUtil::GetXZForward(caster->Position(), pos);
  const FP d = h.Magnitude();
  // Counting the coming step prevents overshooting: with radius 0.5, speed 10 and dt 0.1 the
  // bullet ends within 0.5 + 1 = 1.5 of the caster. The test also keeps d above zero for the
  // division.
  if (d <= caster->ConfigData().RuntimeCapusRadius + step) return false;
  dir = h / d;
  pos = pos + dir * step;
  bool reflected = false;
  CheckBulletHit(now, m_lastCheckPos, reflected, pos, dir, true);
  m_viewLastPos2D = TSVector2(m_lastCheckPos.x, m_lastCheckPos.z);
  m_lastCheckPos = pos;
  SetPosition(pos);
  ChangeFlyForward(dir);
  return true;
}

int32_t FlyBullet::UpdateNormalFlight(FP now, FP dt, TSVector& pos, TSVector& dir, TSVector& vel) {
  const SkillBulletData& data = Data();
  const FP speed = vel.Magnitude();
  if (m_isRotateToRandomTarget) {
    dir = RotateToRandomDir(dir, dt);
    vel = dir * speed;
    m_isFlyDirChanged = true;
  }
  const bool lockExpired =
      data.m_lockTargetDuringTime != FP::Zero && now - m_startFlyTime >= data.m_lockTargetDuringTime;
  ActorEntity* target = m_lockTarget.Get();
  if (!lockExpired && !ActorEntityHelper::IsDied(target)) {
    // Homing turns only the horizontal part and keeps dir.y, so a rising or falling bullet keeps
    // its slope. The IsDied test above is the only guard before target is used.
    const TSVector to = target->Position() - pos;
    const TSVector n = TSVector::RotateTowards(TSVector(dir.x, FP::Zero, dir.z), TSVector(to.x, FP::Zero, to.z),
                                               data.m_lockTargetDegreeSpeed * dt);
    dir = TSVector(n.x, dir.y, n.z);
    vel = dir * speed;
    m_isFlyDirChanged = true;
  }
  pos = pos + vel * dt;
  bool reflected = false;
  // The test may change pos and dir through its references, so both are stored only after it.
  if (!CheckBulletHit(now, m_lastCheckPos, reflected, pos, dir, false)) return 3;
  if (reflected) {
    m_randBaseVelDir = dir;
    m_isRotateToRandomTarget = false;
    vel = dir * m_currFlyVel.Magnitude();
    const FP f = data.m_gravityHitFriction;
    // Friction pulls the vertical speed towards zero without crossing it: with friction 1, -3
    // becomes -2 and 0.5 becomes 0.
    if (f > kMinGravity) {
      if (vel.y > FP::Zero)
        vel.y = FP::Max(FP::Zero, vel.y - f);
      else if (vel.y < FP::Zero)
        vel.y = FP::Min(FP::Zero, vel.y + f);
    }
    m_isFlyDirChanged = true;
  }
  // The old check position must be saved before it is overwritten; the view test looks for the
  // edge between it and the new position.
  m_viewLastPos2D = TSVector2(m_lastCheckPos.x, m_lastCheckPos.z);
  m_lastCheckPos = pos;
  SetPosition(pos);
  ChangeFlyForward(dir);
  TSVector acc = dir * data.m_acceSpeed;
  if (m_hasGravity) {
    // Gravity replaces the vertical share of the acceleration. The flag is raised after
    // ChangeFlyForward because the bent velocity only becomes the direction in the next frame.
    acc.y = -m_graivty;
    m_isFlyDirChanged = true;
  }
  m_currFlyVel = vel + acc * dt;
  m_flyDistance += speed * dt;
  // A range of up to 0.0001 means no limit. Both ways of staying return 2, which skips the damage
  // area and view test for this frame.
  if (m_shootRange > kMinRange && m_flyDistance >= m_shootRange) {
    if (m_needFlyBack) {
      m_isFlyBacking = true;
      m_isFlyDirChanged = true;
      return 2;
    }
    ProcessFlyOutRange(dir);
    return ReturnOnReached() ? 2 : 1;
  }
  return 0;
}

bool FlyBullet::UpdateDamageArea(FP now) {
  // When TryFire returns false the area is finished and released, but the bullet flies on.
  if (m_hasShootPointFunc && !m_shootPointFunc.TryFire(now, m_shootId, m_battleSide)) {
    m_shootPointFunc.Destroy();
    m_hasShootPointFunc = false;
  }
  return true;
}

int32_t FlyBullet::UpdateViewScope(FP dt, TSVector& pos, TSVector& dir, const TSVector& vel) {
  if (m_scopeType == BulletScopeType::TouchNone) return 0;
  ActorEntity* caster = GetCaster();
  m_currPos2D = TSVector2(pos.x, pos.z);
  m_castPos2D = caster ? TSVector2(caster->Position().x, caster->Position().z) : TSVector2::zero;
  const bool inView = IsBulletInView(Context(), m_currPos2D, m_castPos2D, m_casterActorId);
  if (m_scopeType == BulletScopeType::TouchDestroy) return inView ? 0 : 1;
  if (m_scopeType != BulletScopeType::TouchReflect || inView) return 0;
  m_viewCount += 1;
  // With a rebound count of 2 the bullet turns back twice and ends on the third frame found
  // outside.
  if (m_viewCount > m_viewReboundCount) return 1;
  const TSVector fwd = caster ? caster->Forward() : TSVector::forward;
  // When the caster faces along a horizontal diagonal the bullet goes straight back, without a
  // search for the edge.
  if (fwd.x != FP::Zero && FP::Abs(FP::Abs(fwd.z) - FP::Abs(fwd.x)) <= kMinRange) {
    dir = -dir;
  } else {
    const TSVector p = GetIntersectionPoint(Context(), m_viewLastPos2D, m_currPos2D, m_castPos2D, m_casterActorId);
    if (p == TSVector::zero) {
      dir = -dir;
    } else {
      const TSVector r = TSVector::Reflect(dir, p.Normalized());
      if (r == TSVector::zero) BLogger::Warning("reflect is zero. skillId:{0}", m_skillId);
      dir = r.Normalized();
    }
  }
  const TSVector newVel = dir * vel.Magnitude();
  // Overrides the velocity stored by normal flight, this frame's acceleration included. The extra
  // step leads back from the edge: going from x 10 to 11 and reversed, the bullet is at 10 again.
  m_currFlyVel = newVel;
  pos = pos + newVel * dt;
  m_viewLastPos2D = TSVector2(m_lastCheckPos.x, m_lastCheckPos.z);
  m_lastCheckPos = pos;
  SetPosition(pos);
  m_isFlyDirChanged = true;
  ChangeFlyForward(dir);
  return 0;
}

bool FlyBullet::Arrival() {
  if (m_needFlyBack) {
    m_isFlyBacking = true;
    m_isFlyDirChanged = true;
    return true;
  }
  return ReturnOnReached();
}

// The turn timer calls into this object, so it is cancelled before the object is reused. Clearing
// m_hasShootPointFunc keeps the next Create from passing positions to a released area. Data()
// can't be used after m_bulletData is dropped.
void FlyBullet::OnDestroy() {
  if (HasContext() && Context().timerMgr) StopRandomChangeDir();
  if (m_hasShootPointFunc) m_shootPointFunc.Destroy();
  m_hasShootPointFunc = false;
  m_reflectedList.clear();
  m_shareLimit = nullptr;
  m_lastHitActor.Reset();
  m_firstIgnorActor.Reset();
  m_nextReflectHitActor.Reset();
  m_elemData.reset();
  m_bulletData.reset();
}

}  // namespace BattleCore
