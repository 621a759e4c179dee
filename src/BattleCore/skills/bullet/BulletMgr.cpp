/*
 * Creates, steps and ends the battle's bullets. A creation call is checked, takes an object from
 * the pool, fills it and appends it to the active list. FixedUpdate walks that list, and bullets
 * that end go either straight back to their pool or to a second list until their delay timer
 * fires. Orders to destroy a skill's bullets are only recorded when given and are carried out by
 * the walk. A depth number passes from the bullet being updated to those it creates, which bounds
 * chains within one frame. Visual events go out after the walk.
 */
#include "BattleCore/skills/bullet/BulletMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/LightChainBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// ---- creation records

CreatFlyBulletParam CreatFlyBulletParam::CreateParam(std::shared_ptr<const SkillElemBullet> elem,
                                                     SkillShootPointNumLimit* limit) {
  CreatFlyBulletParam param;
  param.elemData = std::move(elem);
  // The starting values are not zero, so a forward that nobody sets is still not a zero vector.
  param.initPos = param.initForward = param.destPos = TSVector::one;
  param.m_shardLimit = limit;
  return param;
}

// Turns a fly record into a ray record with the same placement and target. The shard limit is not
// carried over.
CreateRayBulletParam CreateRayBulletParam::CreateParam(const CreatFlyBulletParam& flyParam) {
  CreateRayBulletParam param;
  param.elemData = flyParam.elemData;
  param.initPos = flyParam.initPos;
  param.initForward = flyParam.initForward;
  param.hasDestPos = flyParam.hasDestPos;
  param.destPos = flyParam.destPos;
  param.target = flyParam.target;
  return param;
}

CreateShootPointBulletParam CreateShootPointBulletParam::CreateParam(
    std::shared_ptr<const SkillElemShootPoint> elemData, ActorEntity* bindEntity, SkillShootPointNumLimit* shareLimit) {
  CreateShootPointBulletParam param;
  param.elemData = std::move(elemData);
  param.bindEntity = bindEntity;
  // Set even for a null bindEntity; the overload that takes a position leaves both fields at their
  // defaults.
  param.isBindActor = true;
  param.shareLimit = shareLimit;
  return param;
}

CreateShootPointBulletParam CreateShootPointBulletParam::CreateParam(
    std::shared_ptr<const SkillElemShootPoint> elemData, const TSVector& initPos, const TSVector& initForward,
    SkillShootPointNumLimit* shareLimit) {
  CreateShootPointBulletParam param;
  param.elemData = std::move(elemData);
  param.initPos = initPos;
  param.initForward = initForward;
  param.shareLimit = shareLimit;
  return param;
}

CreatLightChainBulletParam CreatLightChainBulletParam::CreateParam(
    std::shared_ptr<const SkillElemLightChain> elemData) {
  CreatLightChainBulletParam param;
  param.elemData = std::move(elemData);
  return param;
}

// ---- forced destruction

void ForceDestroySkillBulletDataMgr::AddData(uint32_t actorId, uint32_t skillId) {
  const uint64_t key = Key(actorId, skillId);
  // One order per actor and skill: a repeat leaves the existing entry as it is.
  if (m_dictData.contains(key)) return;
  auto data = std::make_unique<ForceDestroySkillBulletData>();
  data->ActorId = actorId;
  data->SkillId = skillId;
  // The map points at objects owned by the list. They live on the heap, so growth of the vector
  // does not move them, but both containers have to change together.
  m_dictData.emplace(key, data.get());
  m_dataList.push_back(std::move(data));
}

bool ForceDestroySkillBulletDataMgr::CheckDataExist(uint32_t actorId, uint32_t skillId) const {
  return !m_dictData.empty() && m_dictData.contains(Key(actorId, skillId));
}

// Only marks the order. It must last until the walk ends, because later bullets in the list may
// belong to the same skill.
void ForceDestroySkillBulletDataMgr::SetDataStateToClear(uint32_t actorId, uint32_t skillId) {
  if (auto it = m_dictData.find(Key(actorId, skillId)); it != m_dictData.end()) it->second->CanClear = true;
}

// An order that met no bullet is unmarked and stays, so it still ends a matching bullet created
// later.
void ForceDestroySkillBulletDataMgr::ClearNeedClearData() {
  for (size_t i = 0; i < m_dataList.size();) {
    if (m_dataList[i]->CanClear) {
      // The map entry goes first, as its key is read from the record that the next line frees.
      m_dictData.erase(Key(m_dataList[i]->ActorId, m_dataList[i]->SkillId));
      m_dataList.erase(m_dataList.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void ForceDestroySkillBulletDataMgr::RemoveData(uint32_t actorId, uint32_t skillId) {
  const uint64_t key = Key(actorId, skillId);
  auto it = m_dictData.find(key);
  if (it == m_dictData.end()) return;
  ForceDestroySkillBulletData* data = it->second;
  m_dictData.erase(it);
  std::erase_if(m_dataList, [data](const auto& d) { return d.get() == data; });
}

void ForceDestroySkillBulletDataMgr::Destroy() {
  m_dictData.clear();
  m_dataList.clear();
}

// ---- factory

namespace {

// The context is bound before Create runs, as the base's casts and timers reach the battle through
// it.
template <class T>
std::unique_ptr<T> TakeFromPool(BattleContext& context) {
  auto bullet = context.Pools().Pool<T>().Alloc();
  bullet->InitEntity(context);
  return bullet;
}

}  // namespace

std::unique_ptr<FlyBullet> BulletFactory::CreateFlyBulletObejct(BattleContext& context) {
  return TakeFromPool<FlyBullet>(context);
}
std::unique_ptr<ShootPointBullet> BulletFactory::CreateShootPointBulletObject(BattleContext& context) {
  return TakeFromPool<ShootPointBullet>(context);
}
std::unique_ptr<RayBullet> BulletFactory::CreateRayBulletObject(BattleContext& context) {
  return TakeFromPool<RayBullet>(context);
}
std::unique_ptr<LightChainBullet> BulletFactory::CreateLightChainBullet(BattleContext& context) {
  return TakeFromPool<LightChainBullet>(context);
}

// ---- the manager

BulletMgr::BulletMgr() = default;
BulletMgr::~BulletMgr() = default;

// Side, shoot id and collider masks keep their defaults here and are left for the caller.
CreateBulletBaseParam BulletMgr::CreateBaseParam(ActorEntity* caster, uint32_t skillId,
                                                 std::span<const SkillAttrDamageData> damageAttr) {
  CreateBulletBaseParam param;
  param.bulletMgr = this;
  param.caster = caster;
  param.skillId = skillId;
  param.attrData = damageAttr;
  return param;
}

// Null for a missing caster, skill caster or repeat manager as well as for a destroyed one, so the
// creation checks also reject a record without a caster.
SkillRepeatMgr* BulletMgr::GetRepeatMgr(const CreateBulletBaseParam& baseParam) const {
  SkillCaster* skillCaster = baseParam.caster ? baseParam.caster->GetSkillCaster() : nullptr;
  SkillRepeatMgr* mgr = skillCaster ? skillCaster->RepeatTriggerMgr() : nullptr;
  return mgr && !mgr->IsDestroyed() ? mgr : nullptr;
}

bool BulletMgr::HasLiveRepeatMgr(const CreateBulletBaseParam& baseParam) const {
  if (GetRepeatMgr(baseParam)) return true;
  BLogger::EditorWarning("SkillId[{0}] repeat mgr is destroy", baseParam.skillId);
  return false;
}

// FixedUpdate also updates bullets created during its walk, so two bullets whose updates keep
// creating each other would hold it in one frame for good. A bullet updated at depth
// kMaxFollowUpDepth can therefore create no more.
bool BulletMgr::CanCreate(const CreateBulletBaseParam& baseParam) const {
  if (!HasLiveRepeatMgr(baseParam)) return false;
  if (m_updatingDepth < kMaxFollowUpDepth) return true;
  BLogger::Warning("bullet follow-ups of skill {0} form a cycle: cut after {1} in one frame", baseParam.skillId,
                   kMaxFollowUpDepth);
  return false;
}

// Either the bullet ends up in the active list, or it goes back to its pool and the caller gets
// null. The returned pointer does not own the bullet.
template <class T, class P>
T* BulletMgr::AddCreated(std::unique_ptr<T> bullet, const CreateBulletBaseParam& baseParam, const P& param) {
  if (!bullet->Create(baseParam, param)) {
    bullet->SelfDestroy(std::move(bullet));
    return nullptr;
  }
  T* raw = bullet.get();
  // Outside an update this gives -1 + 1 = 0; a bullet created by one at depth 2 gets 3.
  raw->m_followUpDepth = m_updatingDepth + 1;
  m_listBullet.push_back(std::move(bullet));
  return raw;
}

void BulletMgr::CreateFlyBullet(const CreateBulletBaseParam& baseParam, const CreatFlyBulletParam& flyParam,
                                const CreateBulletCallBack& callback) {
  if (!CanCreate(baseParam)) return;
  FlyBullet* bullet = AddCreated(BulletFactory::CreateFlyBulletObejct(Context()), baseParam, flyParam);
  // Runs only for a bullet that was really added, which is in the active list by then.
  if (bullet && callback) callback(SkillBulletType::FlyBullet, bullet);
}

void BulletMgr::CreateRayBullet(const CreateBulletBaseParam& baseParam, const CreateRayBulletParam& rayParam,
                                const CreateBulletCallBack& callback) {
  if (!CanCreate(baseParam)) return;
  RayBullet* bullet = AddCreated(BulletFactory::CreateRayBulletObject(Context()), baseParam, rayParam);
  if (bullet && callback) callback(SkillBulletType::RayBullet, bullet);
}

ShootPointBullet* BulletMgr::CreateShootPointBullet(const CreateBulletBaseParam& baseParam,
                                                    std::shared_ptr<const SkillElemShootPoint> elemData,
                                                    ActorEntity* target, SkillShootPointNumLimit* sharedLimit,
                                                    FP damageRatio, FP fiveDamageRatio) {
  return DoCreateShootPointBullet(baseParam,
                                  CreateShootPointBulletParam::CreateParam(std::move(elemData), target, sharedLimit),
                                  damageRatio, fiveDamageRatio);
}

ShootPointBullet* BulletMgr::CreateShootPointBullet(const CreateBulletBaseParam& baseParam,
                                                    std::shared_ptr<const SkillElemShootPoint> elemData,
                                                    const TSVector& initPos, const TSVector& initForward,
                                                    SkillShootPointNumLimit* sharedLimit) {
  // This overload has no ratio parameters, so both ratios are passed as one.
  return DoCreateShootPointBullet(
      baseParam, CreateShootPointBulletParam::CreateParam(std::move(elemData), initPos, initForward, sharedLimit),
      FP::One, FP::One);
}

// Takes the record by value because the start position may be replaced. elemData and its
// m_position must be set, as both are dereferenced.
ShootPointBullet* BulletMgr::DoCreateShootPointBullet(const CreateBulletBaseParam& baseParam,
                                                      CreateShootPointBulletParam param, FP damageRatio,
                                                      FP fiveDamageRatio) {
  if (!CanCreate(baseParam)) return nullptr;
  auto bullet = BulletFactory::CreateShootPointBulletObject(Context());
  // Set ahead of Create, so the ratios are in place while the bullet sets itself up.
  bullet->SetDamageRatio(damageRatio, fiveDamageRatio);
  const SkillShootPointPosition& pos = *param.elemData->m_position;
  // A FromCaster element starts at the caster's dummy point, whatever position the record held;
  // without a DmPoint the record's position stands.
  if (baseParam.caster && pos.m_type == SkillElemPositionType::FromCaster && baseParam.caster->DmPoint) {
    param.initPos = baseParam.caster->DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint),
                                                                pos.m_posOffset, pos.m_isGlobalPos);
  }
  return AddCreated(std::move(bullet), baseParam, param);
}

void BulletMgr::CreateLightChainBullet(const CreateBulletBaseParam& baseParam,
                                       const CreatLightChainBulletParam& lightParam) {
  if (!CanCreate(baseParam)) return;
  AddCreated(BulletFactory::CreateLightChainBullet(Context()), baseParam, lightParam);
}

void BulletMgr::DestroyBindShootPointBullet(ShootPointBullet* bullet, uint32_t bindSeq) {
  // The caller's number has to match the bullet's present one; a mismatch leaves the bullet alone.
  // The flag by itself does not take it out of the list.
  if (bullet && bindSeq == bullet->m_sessSeq) bullet->m_waitFree = true;
}

void BulletMgr::DestoryBindNormalBullet(Bullet* bullet) {
  if (bullet) bullet->m_waitFree = true;
}

void BulletMgr::ClearFlyBulletBySide(ActorEntitySide side) {
  for (auto& bullet : m_listBullet) {
    // Picks by the side a bullet aims at, not by who fired it. The type test is what makes the
    // cast valid, and marking leaves the list unchanged during the loop.
    if (bullet->GetTypeId() == FlyBullet::kTypeId && bullet->TargetSide().IsMatch(side))
      static_cast<FlyBullet*>(bullet.get())->MarkWaitDestroy();
  }
}

void BulletMgr::ForceDestroySkillBullet(uint32_t actorId, uint32_t skillId) {
  m_destroySkillBulletDataMgr.AddData(actorId, skillId);
}

void BulletMgr::RemoveForceDestroySkillBullet(uint32_t actorId, uint32_t skillId) {
  m_destroySkillBulletDataMgr.RemoveData(actorId, skillId);
}

// A m_bulletDecSpeed of 0.25 turns a step of 0.04 into 0.03. Values above one are cut to just
// below one, so time still advances a little; zero, a negative value or a missing globalAttr
// leaves the step whole.
FP BulletMgr::SlowedStep(FP dt) const {
  FP a = Context().globalAttr ? Context().globalAttr->m_attrData.m_bulletDecSpeed : FP::Zero;
  if (a > FP::One) a = FP::One - FP::EN2;
  if (a > FP::Zero && a <= FP::One) return dt * (FP::One - a);
  return dt;
}

void BulletMgr::FixedUpdate() {
  const FP dt = Context().deltaTime;
  const FP now = Context().time;
  const FP slowed = SlowedStep(dt);
  // Bullets created during the pass are updated in this frame too, after the others.
  for (size_t i = 0; i < m_listBullet.size(); ++i) {
    // Refers to the bullet, not to its slot: Update may create bullets, and the vector may then
    // reallocate.
    Bullet& bullet = *m_listBullet[i];
    // Only bullets aimed at the attacking side are slowed; they still receive the real `now`.
    const FP step = bullet.TargetSide().IsMatch(ActorEntitySide::SideAtk) ? slowed : dt;
    // Both ids are copied now, because the bullet may be back in its pool when the order is marked
    // below.
    const uint32_t actorId = bullet.CasterActorId();
    const uint32_t skillId = bullet.m_skillId;
    const bool forced = m_destroySkillBulletDataMgr.CheckDataExist(actorId, skillId);
    m_updatingDepth = bullet.m_followUpDepth;
    // A forced bullet ends without a last Update.
    const bool keep = !forced && bullet.Update(now, step);
    // Back to -1 before any teardown, so a bullet created there starts at depth 0.
    m_updatingDepth = -1;
    if (keep) continue;
    // Swap-removal: the former last bullet takes this slot and is updated in this same frame.
    std::unique_ptr<Bullet> ended = std::move(m_listBullet[i]);
    m_listBullet[i] = std::move(m_listBullet.back());
    m_listBullet.pop_back();
    // At slot 0 the unsigned index wraps round, and the loop's ++i brings it back to 0.
    --i;
    DoDestroyBullet(std::move(ended));
    m_destroySkillBulletDataMgr.SetDataStateToClear(actorId, skillId);
  }
  // Waits for the end of the walk, so one order can end several bullets of the skill in the same
  // frame.
  m_destroySkillBulletDataMgr.ClearNeedClearData();
  FlushVisuals();
}

void BulletMgr::FlushVisuals() {
  for (auto& bullet : m_listBullet) {
    // The frame's chains end here: these bullets start the next frame at depth 0 again.
    bullet->m_followUpDepth = 0;
    bullet->FlushVisualEvent();
  }
}

void BulletMgr::DoDestroyBullet(std::unique_ptr<Bullet> bullet) {
  const FP delay = bullet->GetDelayDestroyTime();
  if (delay > FP::Zero) {
    Bullet& parked = *bullet;
    // Parked before the timer starts, because the timer's callback looks the bullet up in this
    // list. A parked bullet gets no more updates.
    m_listDelayDestroy.push_back(std::move(bullet));
    parked.StartDelayDestroy(delay);
    return;
  }
  // Fetched first, as moving the owner into the argument empties `bullet`.
  Bullet* raw = bullet.get();
  raw->SelfDestroy(std::move(bullet));
}

void BulletMgr::OnBulletDelayDestroyed(Bullet& bullet) {
  auto it = std::find_if(m_listDelayDestroy.begin(), m_listDelayDestroy.end(),
                         [&bullet](const auto& b) { return b.get() == &bullet; });
  if (it == m_listDelayDestroy.end()) return;
  std::unique_ptr<Bullet> parked = std::move(*it);
  // The entry leaves the list before SelfDestroy, after which `bullet` belongs to its pool and
  // must not be used.
  m_listDelayDestroy.erase(it);
  parked->SelfDestroy(std::move(parked));
}

void BulletMgr::ClearBullet() {
  // Moved to a local list so that teardown code reaching this manager cannot disturb the loop;
  // clear() then guarantees that the moved-from member is empty.
  auto active = std::move(m_listBullet);
  m_listBullet.clear();
  for (auto& bullet : active) {
    Bullet* raw = bullet.get();
    raw->SelfDestroy(std::move(bullet));
  }
  auto parked = std::move(m_listDelayDestroy);
  m_listDelayDestroy.clear();
  for (auto& bullet : parked) {
    Bullet* raw = bullet.get();
    // The timer action holds the bullet's address, so the timer has to go before the bullet
    // returns to its pool and can be handed out again.
    raw->AbortDelayDestroy();
    raw->SelfDestroy(std::move(bullet));
  }
}

void BulletMgr::OnDestroy() {
  ClearBullet();
  // Orders that never met a bullet are dropped here too.
  m_destroySkillBulletDataMgr.Destroy();
}

}  // namespace BattleCore
