/*
 * Turns one bullet element into volleys: OnStart fires the first, and the result picks the loop
 * timer, FireForDirSeq while directions are left or FireForFullSeq when whole volleys repeat. A
 * volley goes from CreateBulletInst through CreateBullet to one of three layouts, which rewrite
 * the position and direction of one shared parameter object before each bullet. Ray bullets come
 * back through OnCreateBullet and are held until OnStop or OnDestroy ends them.
 */
#include "BattleCore/skills/elements/SkillBulletHandle.h"

#include <array>

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/TSQuaternionUtil.h"
#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {

namespace {

// DirMax serves as the count, so the degree table covers the values 0 to DirMax − 1.
constexpr int32_t kFixedDirCount = static_cast<int32_t>(SkillFixedBulletDir::DirMax);

// Values 5 to 13 go up in steps of 5 degrees, so 5 gives 5 and 13 gives 45. From 14 on the sign
// flips: 14 gives −5 and 15 gives −10.
std::vector<FP> DegreesOf(int32_t dir) {
  switch (dir) {
    case 0:
      return {FP(0)};
    case 1:
      return {FP(180)};
    case 2:
      return {FP(-90), FP(90)};
    case 3:
      return {FP(-45), FP(45)};
    case 4:
      return {FP(225), FP(135)};
    default:
      return {dir <= 13 ? FP(5 * (dir - 4)) : FP(-5 * (dir - 13))};
  }
}

using CreateFn = void (*)(const CreateBulletBaseParam&, const CreatFlyBulletParam&, const CreateBulletCallBack&);

// A row of k bullets across direction degree w: x runs from −(k − 1) / 2 × d in steps of d, offset f forward,
// turned by w + the base yaw.
void CreateRow(const CreateBulletBaseParam& base, CreatFlyBulletParam& fly, const CreateBulletCallBack& callback,
               int32_t k, FP w, FP baseYaw, FP f, FP d, const TSVector& p0) {
  if (k > 1 || f > FP::EN2) {
    // Centres the row: k = 3 and d = 2 give x = −2, 0 and 2. A single bullet that gets here for
    // its forward offset has x = 0.
    FP x = (-FP(k - 1)) / FP(2) * d;
    for (int32_t j = 0; j < k; ++j) {
      fly.initPos = p0 + TSQuaternionUtil::RotateYAxis(TSVector(x, FP::Zero, f), w + baseYaw);
      SkillBulletHandle::CreateBulletByType(base, fly, callback);
      x = x + d;
    }
    return;
  }
  SkillBulletHandle::CreateBulletByType(base, fly, callback);
}

// Spreads n directions evenly around the base direction. Without sequence firing, all directions
// from index on are fired and the result is 0; with it, only direction index is fired and the
// result counts those after it.
int32_t CreateAuto(const CreateBulletBaseParam& base, CreatFlyBulletParam& fly, const CreateBulletCallBack& callback,
                   int32_t index) {
  const SkillBulletData& data = *fly.elemData->m_bulletData;
  const SkillBulletGroup& g = *data.m_fireGroup;
  const TSVector p0 = fly.initPos;
  const TSVector d0 = fly.initForward;
  // The row offset is built in local axes, so it needs the base yaw as well as w. The bullet
  // direction is turned from d0, which already contains that yaw, so it takes w alone.
  const FP baseYaw = TSQuaternionUtil::DirToYAxisDegree(d0);
  // A range of EN1 or less draws nothing from the battle's random source, so this test also
  // decides how many numbers a volley consumes.
  const bool rnd = FP::Abs(g.m_degreeRandomDeltaMax - g.m_degreeRandomDeltaMin) > FP::EN1;
  const int32_t n = g.m_autoDegreeCount;
  const FP delta = g.m_autoDegreeDelta;
  // With delta = 30, three directions start at −30 and give −30, 0, 30; four start at −45 and give
  // −45, −15, 15, 45.
  const FP start = ((delta * FP(-1)) * FP(n - 1)) / FP(2);
  // For n = 3 in sequence, index 0 gives end = 1 and result 2, and index 2 gives end = 3 and
  // result 0. An index past the last direction is caught by the test below and fires nothing.
  const int32_t end = std::min(g.m_needSeqFire ? index + 1 : n, n);
  const int32_t result = n - end;
  if (end <= index) return result;
  TSRandom& random = base.bulletMgr->Context().random;
  for (int32_t i = index; i < end; ++i) {
    const FP c = rnd ? random.Next(g.m_degreeRandomDeltaMin, g.m_degreeRandomDeltaMax) : FP::Zero;
    const FP w = (start + delta * FP(i)) + c;
    fly.initForward = TSQuaternionUtil::RotateYAxis(d0, w);
    CreateRow(base, fly, callback, g.m_autoParallelBulletCount, w, baseYaw, g.m_fireOffset, data.m_parallelBulletDist,
              p0);
  }
  return result;
}

// Falls back when the index is outside the list, so the per-direction lists may be shorter than
// m_fixedDir.
template <class T>
T At(const std::vector<T>& list, int32_t i, T fallback) {
  return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[i] : fallback;
}

int32_t CreateFixed(const CreateBulletBaseParam& base, CreatFlyBulletParam& fly, const CreateBulletCallBack& callback,
                    int32_t index) {
  const SkillBulletData& data = *fly.elemData->m_bulletData;
  const SkillBulletGroup& g = *data.m_fireGroup;
  const TSVector p0 = fly.initPos;
  const TSVector d0 = fly.initForward;
  const FP baseYaw = TSQuaternionUtil::DirToYAxisDegree(d0);
  // The incoming ratios are kept aside because the loop overwrites the fields in fly. Scaling the
  // fields in place would carry one direction's ratio into the next.
  const FP r = fly.damageRatio;
  const FP r5 = fly.fiveEleDamageRatio;
  const int32_t l = static_cast<int32_t>(g.m_fixedDir.size());
  const int32_t end = std::min(g.m_needSeqFire ? index + 1 : l, l);
  const int32_t result = l - end;
  if (end <= index) return result;
  for (int32_t i = index; i < end; ++i) {
    fly.damageRatio = At(g.m_fixDirDamageRatio, i, FP::One) * r;
    fly.fiveEleDamageRatio = At(g.m_fixDirFiveEleDamageRatio, i, FP::One) * r5;
    const int32_t k = At(g.m_fixDirParallelBulletNum, i, 1);
    // One fixed direction can hold two degrees, such as −90 and 90, so a single sequence step may
    // fire two rows.
    for (FP w : SkillBulletHandle::GetFixedDirDegreeList(g.m_fixedDir[i])) {
      fly.initForward = TSQuaternionUtil::RotateYAxis(d0, w);
      CreateRow(base, fly, callback, k, w, baseYaw, g.m_fireOffset, data.m_parallelBulletDist, p0);
    }
  }
  return result;
}

// Lines up n bullets that all take the caster's current forward instead of the direction passed
// in. It has no index and returns 0, so the whole line is fired at once and no direction sequence
// follows.
int32_t CreateNone(const CreateBulletBaseParam& base, CreatFlyBulletParam& fly, const CreateBulletCallBack& callback) {
  const SkillBulletGroup& g = *fly.elemData->m_bulletData->m_fireGroup;
  const TSVector p0 = fly.initPos;
  const int32_t n = g.m_NoneNum;
  const FP s = g.m_internalDis;
  const FP f = g.m_fireOffset;
  // With n = 3 and s = 2, p runs through −2, 0 and 2.
  FP p = (-FP(n - 1)) / FP(2) * s;
  for (int32_t i = 0; i < n; ++i) {
    const TSVector facing = base.caster->Forward();
    fly.initForward = facing;
    TSVector offset;
    if (facing == TSVector::forward || facing == TSVector::back)
      offset = TSVector(p, FP::Zero, f);
    else if (facing == TSVector::left || facing == TSVector::right)
      offset = TSVector(FP::Zero, FP::Zero, p + f);
    else
      offset = TSVector(facing.x * p, FP::Zero, -facing.z * p + f);
    fly.initPos = p0 + offset;
    SkillBulletHandle::CreateBulletByType(base, fly, callback);
    p = p + s;
  }
  return 0;
}

}  // namespace

void SkillBulletHandle::OnInit() {
  m_seqFireIndex = 0;
  m_listBindBullet.clear();
  m_distanceRatio = FP::One;
}

void SkillBulletHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  const SkillBulletData& data = *m_elemData->m_bulletData;
  const int32_t n = CreateBulletInst(play, m_damageAttr, 0);
  FTimerMgr& timers = *Context().timerMgr;
  // Directions left over take priority over repeated volleys, so m_seqTimeBulletNum is not read in
  // this branch. With three directions, the start fires index 0 and gets 2, then the ticks fire
  // index 1 and index 2; the last one gets 0 and ends the timer.
  if (n >= 1) {
    m_seqFireIndex += 1;
    timers.CreateLoopTimer(m_fireSeqTimer, "Bullet", data.m_seqTimeBulletInterval,
                           FTimerAction(this, &SkillBulletHandle::FireForDirSeq));
    return;
  }
  if (data.m_seqTimeBulletNum < 1) return;
  timers.CreateLoopTimer(m_fireSeqTimer, "Bullet", data.m_seqTimeBulletInterval,
                         FTimerAction(this, &SkillBulletHandle::FireForFullSeq));
}

// The volley fired by OnStart is not counted: with m_seqTimeBulletNum = 2 the timer adds two more,
// three in all.
void SkillBulletHandle::FireForFullSeq() {
  if (m_playData) CreateBulletInst(*m_playData, m_damageAttr, 0);
  m_seqFireIndex += 1;
  if (m_seqFireIndex >= m_elemData->m_bulletData->m_seqTimeBulletNum) DestroySeqTimer();
}

void SkillBulletHandle::FireForDirSeq() {
  // A missing play or fire source gives 0 as well, which ends the sequence early.
  const int32_t r = m_playData ? CreateBulletInst(*m_playData, m_damageAttr, m_seqFireIndex) : 0;
  m_seqFireIndex += 1;
  if (r < 1) DestroySeqTimer();
}

bool SkillBulletHandle::GetFirePosition(const SkillPlayData& play, const SkillBulletData& data, TSVector& position,
                                        TSVector& direction) {
  const SkillBulletPosition& pos = *data.m_position;
  ActorEntity* source = nullptr;
  if (pos.m_type == SkillElemPositionType::FromCaster) source = play.CasterActor();
  if (pos.m_type == SkillElemPositionType::FromTarget) source = play.TargetActor();
  // Even on failure both outputs are set, to the zero position and the default forward.
  if (IsNoneActor(source)) {
    position = TSVector::zero;
    direction = TSVector::forward;
    return false;
  }
  position = source->DmPoint ? source->DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint),
                                                                 pos.m_posOffset, pos.m_isGlobalPos)
                             : source->Position() + pos.m_posOffset;
  direction = source->Forward();
  return true;
}

int32_t SkillBulletHandle::CreateBulletInst(SkillPlayData& play, SkillDamageAttrs damageAttr, int32_t index) {
  TSVector position;
  TSVector direction;
  if (!GetFirePosition(play, *m_elemData->m_bulletData, position, direction)) return 0;
  ActorEntity* target = play.TargetActor();
  // A dead target is dropped but the volley is not: the bullets are still created, with a null
  // target.
  if (ActorEntityHelper::IsDied(target)) target = nullptr;
  BulletMgr& mgr = *Context().bulletMgr;
  CreateBulletBaseParam base = mgr.CreateBaseParam(CasterActor(), m_skillId, damageAttr);
  base.subSkillId = m_elemData->m_fromSubSkillId;
  CreatFlyBulletParam fly = CreatFlyBulletParam::CreateParam(m_elemData, nullptr);
  fly.initPos = position;
  fly.initForward = direction;
  fly.hasDestPos = play.TryGetDestPosition(fly.destPos);
  fly.target = target;
  fly.rangeRatio = m_distanceRatio;
  fly.fromCastBullet = true;
  const int32_t r = CreateBullet(base, fly, CreateBulletCallBack(this, &SkillBulletHandle::OnCreateBullet), index);
  // Scaled after firing, so the first volley uses 1; with m_seqDistanceRatio = 0.5 the next two
  // use 0.5 and 0.25. In a direction sequence each step counts as a volley here. A volley without
  // a fire position returns earlier and leaves the ratio as it was.
  m_distanceRatio = m_distanceRatio * m_elemData->m_bulletData->m_seqDistanceRatio;
  return r;
}

// Only ray bullets are kept, so stopping this handle does not end its fly bullets.
void SkillBulletHandle::OnCreateBullet(SkillBulletType type, Bullet* bullet) {
  if (type == SkillBulletType::RayBullet && bullet) m_listBindBullet.emplace_back(bullet);
}

int32_t SkillBulletHandle::CreateBullet(const CreateBulletBaseParam& base, CreatFlyBulletParam& fly,
                                        const CreateBulletCallBack& callback, int32_t index) {
  switch (fly.elemData->m_bulletData->m_fireGroup->m_groupType) {
    case SkillBulletFireGroupType::DirAuto:
      return CreateAuto(base, fly, callback, index);
    case SkillBulletFireGroupType::DirFixed:
      return CreateFixed(base, fly, callback, index);
    case SkillBulletFireGroupType::DirNone:
      return CreateNone(base, fly, callback);
  }
  return 0;
}

const std::vector<FP>& SkillBulletHandle::GetFixedDirDegreeList(SkillFixedBulletDir dir) {
  // Built once on first use and then only read, so callers can hold the returned reference and no
  // volley allocates a list.
  static const std::array<std::vector<FP>, kFixedDirCount> s_dirDegree = [] {
    std::array<std::vector<FP>, kFixedDirCount> lists;
    for (int32_t i = 0; i < kFixedDirCount; ++i) lists[i] = DegreesOf(i);
    return lists;
  }();
  static const std::vector<FP> s_none;
  const int32_t i = static_cast<int32_t>(dir);
  return i >= 0 && i < kFixedDirCount ? s_dirDegree[i] : s_none;
}

// Ray parameters are derived from the fly parameters, which lets the layouts fill in one kind
// only.
void SkillBulletHandle::CreateBulletByType(const CreateBulletBaseParam& base, const CreatFlyBulletParam& fly,
                                           const CreateBulletCallBack& callback) {
  switch (fly.elemData->m_bulletData->m_bulletType) {
    case SkillBulletType::RayBullet:
      base.bulletMgr->CreateRayBullet(base, CreateRayBulletParam::CreateParam(fly), callback);
      break;
    case SkillBulletType::FlyBullet:
      base.bulletMgr->CreateFlyBullet(base, fly, callback);
      break;
  }
}

// The fire methods, OnStop and OnDestroy all end up here, so an empty timer slot has to be
// accepted.
void SkillBulletHandle::DestroySeqTimer() {
  if (!FTimer::IsNull(m_fireSeqTimer) && CasterActor()) Context().timerMgr->DestroyTimer(m_fireSeqTimer);
}

void SkillBulletHandle::DestoryBindBullet() {
  BulletMgr* mgr = CasterActor() ? Context().bulletMgr : nullptr;
  for (auto& bullet : m_listBindBullet) {
    // A bullet may be gone before the handle stops, so each reference is resolved and tested
    // first. Clearing the list afterwards leaves a second call, from OnDestroy after OnStop,
    // nothing to do.
    if (Bullet* live = bullet.Get(); live && mgr) mgr->DestoryBindNormalBullet(live);
  }
  m_listBindBullet.clear();
}

void SkillBulletHandle::OnStop() {
  DestroySeqTimer();
  DestoryBindBullet();
}

void SkillBulletHandle::OnDestroy() {
  DestroySeqTimer();
  DestoryBindBullet();
}

}  // namespace BattleCore
