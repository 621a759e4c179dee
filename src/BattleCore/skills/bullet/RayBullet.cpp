/*
 * Moves a ray that stretches from a source point to a flying head and deals its hits through a
 * rectangle laid between the two. Create sets the velocity, the size and the shoot point test;
 * Update then moves the head until the scene stops it and lets the test fire. Every change to head
 * or source goes through SetPosition or SetSourcePosition, which refit the rectangle, so the test
 * that fires afterwards matches the current ray. Reaching a wall stops the growth, not the bullet.
 */
#include "BattleCore/skills/bullet/RayBullet.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

const FP kWallGap = FP::EN2;
// How far the ray is cast along the caster's forward once the head has reached a wall.
const FP kFollowRotateReach = FP(100);

int32_t Attr(ActorAttrDataType type) { return static_cast<int32_t>(type); }

}  // namespace

void RayBullet::SelfDestroy(std::unique_ptr<Bullet> self) { ReturnToPool<RayBullet>(Context(), std::move(self)); }

bool RayBullet::Create(const CreateBulletBaseParam& baseParam, const CreateRayBulletParam& rayParam) {
  ActorEntity* caster = baseParam.caster;
  if (!caster || !rayParam.elemData) return false;
  const SkillElemBullet& elem = *rayParam.elemData;
  // A copy, because the side, layer mask and shoot id are replaced before BaseCreate reads them.
  CreateBulletBaseParam base = baseParam;
  base.side = ActorEntityHelper::GetEnemySide(*caster);
  base.sceneColliderLayerMask =
      ActorEntityLayer::GetBulletSceneColliderLayer(base.side, *elem.m_layerMask, base.sceenColliderExceptTag);
  base.shootId = elem.m_impactData->m_shootId;
  if (!BaseCreate(base)) return false;
  m_curSkillNotEffectByAttr = SkillNotEffectByAttr();
  m_elemData = rayParam.elemData;
  m_bulletData = elem.m_bulletData;
  const SkillBulletData& data = *m_bulletData;
  m_reachDest = false;
  m_lastCheckPos = rayParam.initPos;
  m_lockTarget = data.m_lockTarget ? rayParam.target : nullptr;
  SetPosition(rayParam.initPos);
  SetSourcePosition(rayParam.initPos);
  const TSVector f = rayParam.initForward.Normalized();
  const FP gain = m_curSkillNotEffectByAttr ? FP::Zero : CasterAttr(Attr(ActorAttrDataType::SkillAttckRangeEnhance));
  // The caster's gain multiplies the processed scale: a scale of 2 with a gain of 0.5 gives 3.
  const FP s = ProcessSkillAttr(data.m_bulletEffect->m_scale, Attr(ActorAttrDataType::SkillAttckRangeEnhance)) *
               (FP::One + gain);
  transform->SetScale(s);
  m_currFlyVel = f * data.m_initMoveSpeed;
  const SkillBulletTestParam& test = *elem.m_bulletTestParam;
  // RefreshShootPointParam rewrites the rectangle's length as the ray moves, so the bullet works
  // on its own parameters, not the element's.
  m_testParam->Clone(*test.m_shootTestParam);
  if (m_testParam->m_type == SkillShootTestType::SHOOTTEST_DYNAMIC_RAY)
    m_testParam->m_rect->m_width = m_testParam->m_dynamicRay->m_width;
  m_hasShootPointFunc = test.m_hasShootPoint;
  if (m_hasShootPointFunc) {
    m_shootPointFunc.Init(Context(), m_skillId, m_damageAttr, RepeatMgr(), caster, elem.m_impactData, m_testParam,
                          test.m_shootFireCount, nullptr, FP::One, FP::One);
    m_shootPointLimit = &m_shootPointFunc.m_limit;
    // The positions were set before the test was initialised, so centre, forward and length are
    // filled in here.
    RefreshShootPointParam();
  }
  // A delay of EN2 or less counts as none, and the head moves from the first update.
  m_isFlying = data.m_delayMove <= FP::EN2;
  m_startFlyTime = Context().time + data.m_delayMove;
  const int32_t speedAttr = Attr(ActorAttrDataType::BallisticVelocityEnhance);
  const FP b = m_curSkillNotEffectByAttr ? FP::Zero : CasterAttr(speedAttr);
  m_currFlyVel.x = ProcessSkillAttr(m_currFlyVel.x, speedAttr);
  m_currFlyVel.y = ProcessSkillAttr(m_currFlyVel.y, speedAttr);
  m_currFlyVel.z = ProcessSkillAttr(m_currFlyVel.z, speedAttr);
  m_currFlyVel = m_currFlyVel * (FP::One + b);
  CreateVisual();
  return true;
}

// False ends the bullet, either through m_waitFree or after MaxBulletLife counted from the start
// of flight. During the delay neither the ray nor its test runs.
bool RayBullet::Update(FP now, FP dt) {
  if (m_waitFree) return false;
  if (!m_isFlying) {
    if (now < m_startFlyTime) return true;
    m_isFlying = true;
  } else if (m_startFlyTime + BattleCoreConfig::MaxBulletLife < now) {
    BLogger::EditorWarning("bullet is fly too long, SKillID[{0}]", m_skillId);
    return false;
  }
  TSVector head = transform->m_position;
  // Comes before the head's own step, since it may replace head when the ray follows the caster's
  // rotation.
  MoveSource(head);
  if (!m_reachDest) {
    head = head + m_currFlyVel * dt;
    // m_lastCheckPos is set at launch and not advanced here, so each cast covers the whole path
    // from there. With the head at 6 and a wall at 4, the head is pulled back to just before 4.
    const FP dist = (head - m_lastCheckPos).Magnitude();
    PhyHitInfo hit;
    if (Raycast(m_lastCheckPos, m_currFlyVel, hit, dist, m_sceneLayerMask, m_sceneExceptTag)) {
      head = m_lastCheckPos + m_currFlyVel.Normalized() * FP::Max(FP::Zero, hit.distance - kWallGap);
      m_reachDest = true;
      ProcessHitScene(hit, m_currFlyVel);
    }
  }
  SetPosition(head);
  // Runs after SetPosition so that the test uses the new rectangle. When it has no more to fire it
  // is dropped, and the ray itself lives on.
  if (m_hasShootPointFunc && !m_shootPointFunc.TryFire(now, m_shootId, m_battleSide)) {
    m_shootPointFunc.Destroy();
    m_hasShootPointFunc = false;
  }
  return true;
}

// Without a caster nothing moves and the ray keeps its last shape.
void RayBullet::MoveSource(TSVector& head) {
  ActorEntity* caster = GetCaster();
  if (!caster) return;
  switch (m_bulletData->m_rayBulletSourcePosMoveType) {
    case RayBulletSourcePosMoveType::MoveTypeFollowActorRotate: {
      // Before the wall is reached the head flies by its velocity. Afterwards it is cast again
      // from the launch point along the caster's forward, and a cast that finds nothing leaves the
      // head where it is.
      if (!m_reachDest) break;
      const TSVector fwd = caster->transform->m_forward;
      PhyHitInfo hit;
      if (Raycast(m_lastCheckPos, fwd, hit, kFollowRotateReach, m_sceneLayerMask, m_sceneExceptTag))
        head = m_lastCheckPos + fwd * FP::Max(FP::Zero, hit.distance - kWallGap);
      break;
    }
    case RayBulletSourcePosMoveType::MoveTypeFollowActor:
      SetSourcePosition(caster->Position());
      break;
    case RayBulletSourcePosMoveType::MoveTypeNone:
      break;
  }
}

// Raised once per ray, as m_reachDest stops further casts in Update.
bool RayBullet::ProcessHitScene(const PhyHitInfo& hit, const TSVector& currFlyDir) {
  if (SkillRepeatMgr* mgr = RepeatMgr()) mgr->TriggerHitSceneEvent(m_skillId, m_shootId, currFlyDir, hit);
  return true;
}

void RayBullet::SetPosition(const TSVector& pos) {
  transform->position(pos);
  RefreshShootPointParam();
}

void RayBullet::SetSourcePosition(const TSVector& pos) {
  transform->SourcePosition(pos);
  RefreshShootPointParam();
}

// With the source at z 0 and the head at z 6, the centre is at z 3 and the length is 6. The
// forward keeps the full offset and is not normalised.
void RayBullet::RefreshShootPointParam() {
  if (!m_hasShootPointFunc) return;
  const TSVector head = transform->m_position;
  const TSVector source = transform->m_sourcePosition;
  m_shootPointFunc.m_center = (head + source) / FP(2);
  m_shootPointFunc.m_forward = head - source;
  m_testParam->m_rect->m_length = (head - source).Magnitude();
}

void RayBullet::OnDestroy() {
  // Update may already have destroyed the test and cleared the flag, so this avoids doing it
  // twice.
  if (m_hasShootPointFunc) m_shootPointFunc.Destroy();
  m_hasShootPointFunc = false;
  m_elemData.reset();
  m_bulletData.reset();
}

}  // namespace BattleCore
