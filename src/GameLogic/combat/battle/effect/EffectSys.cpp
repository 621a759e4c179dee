/*
 * Creates, ages, moves and frees battle effects under a cap per kind. The public create calls pack
 * their arguments, pass CanCreate, take an EffectObject from the pool and start an asynchronous
 * load beneath a holder node. The holder carries position, rotation and scale, while the loaded
 * model sits under it at unit scale. OnLateUpdate then advances each effect and frees those marked
 * for destruction. m_listAllEffect owns the effects and m_allEffect finds the same objects by id,
 * so both must change together, along with the counts.
 */
#include "GameLogic/combat/battle/effect/EffectSys.h"

#include "BattleCore/skills/SkillElemData.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "GameLogic/combat/battle/effect/EffectRaycaster.h"
#include "GameLogic/combat/battle/effect/EffectSortingHelper.h"
#include "GameLogic/combat/battle/visual/LineEffectSetup.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

constexpr float kDefaultLineLength = 100;
// Show delays up to this length count as no delay.
constexpr float kShowDelayEpsilon = 0.001f;

size_t Index(EffectNumLimitType kind) { return static_cast<size_t>(kind); }

}  // namespace

// ---- limits

EffectNumLimitParam* EffectNumLimitParam::GetTempNumLimitParam() {
  // One instance is shared by all callers, so a second use overwrites the first. The create calls
  // read the limit only while they run and keep just its type in the effect.
  static EffectNumLimitParam temp;
  return &temp;
}

const EffectNumLimitParam* EffectNumLimitParam::GetNoNumLimitParam() {
  static const EffectNumLimitParam none;
  return &none;
}

// The hit and skill caps are read from the parameter table once, here, so a later change to the
// table doesn't reach an existing controller. A cap of -1 means no cap.
EffectNumLimitCtrl::EffectNumLimitCtrl() {
  auto& params = ParamConfigMgr::Instance();
  m_effectNumLimitCnt[Index(EffectNumLimitType::NotLimit)] = 500;
  m_effectNumLimitCnt[Index(EffectNumLimitType::HitEffect)] =
      params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::HitEffectMaxNum));
  m_effectNumLimitCnt[Index(EffectNumLimitType::SkillEffect)] =
      params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::SkillEffectMaxNum));
  m_effectNumLimitCnt[Index(EffectNumLimitType::CollectEffect)] = 10;
  m_effectNumLimitCnt[Index(EffectNumLimitType::CollectSuccEffect)] = 4;
  m_effectNumLimitCnt[Index(EffectNumLimitType::DeadEffect)] = 10;
  m_effectNumLimitCnt[Index(EffectNumLimitType::BronEffect)] = 2;
  m_effectNumLimitCnt[Index(EffectNumLimitType::LineSkillEffect)] = 20;
}

// A kind seen for the first time starts from zero, so its first effect makes the count 1.
void EffectNumLimitCtrl::AddCnt(EffectNumLimitType kind) { ++m_effectNumRecord[static_cast<int32_t>(kind)]; }

// Each call must pair with an earlier AddCnt of the same kind. A mismatch is logged, not
// corrected, and a count that went negative stays so.
void EffectNumLimitCtrl::DecCnt(EffectNumLimitType kind) {
  auto it = m_effectNumRecord.find(static_cast<int32_t>(kind));
  if (it == m_effectNumRecord.end()) {
    ZLogger::EditorFatal("effectNum error.");
    return;
  }
  if (--it->second < 0) ZLogger::EditorFatal("effectNum error.");
}

bool EffectNumLimitCtrl::CheckCnt(EffectNumLimitType kind) const {
  if (kind == EffectNumLimitType::NotLimit) return true;
  int32_t cap = GetEffectLimitCnt(kind);
  // With a cap of 10, a count of 9 lets one more through and a count of 10 refuses. Forced effects
  // skip this test but are still counted, so they can push the count past the cap.
  return cap == -1 || GetCnt(kind) < cap;
}

int32_t EffectNumLimitCtrl::GetEffectLimitCnt(EffectNumLimitType kind) const {
  size_t at = Index(kind);
  // A kind outside the table gets a cap of 0, which makes CheckCnt refuse it.
  return at < m_effectNumLimitCnt.size() ? m_effectNumLimitCnt[at] : 0;
}

int32_t EffectNumLimitCtrl::GetCnt(EffectNumLimitType kind) const {
  auto it = m_effectNumRecord.find(static_cast<int32_t>(kind));
  return it == m_effectNumRecord.end() ? 0 : it->second;
}

// ---- one effect

void EffectObject::InitFromPool() {
  m_effectId = 0;
  m_effectPath.clear();
  m_dontDestroyOnLoad = false;
  m_durTime = 5;
  // The lifetime runs from this moment, not from the end of the load, so a slow load shortens the
  // time the effect is seen.
  m_createTime = GameTime::time;
  m_delayDestroyTime = 0;
  m_delayShowTime = 0;
  m_effectType = EffectObjectType::WorldPosType;
  NumLimitType = EffectNumLimitType::NotLimit;
  m_sortlayer = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;
  m_followPos = nullptr;
  m_followLocalRot = engine::Quat(1, 0, 0, 0);
  m_syncRotation = false;
  m_lineRender = nullptr;
  m_lineMaxDistance = 0;
  m_lineColliderLayer = 0;
  m_lineColliderCount = 0;
  m_destroy = false;
  m_delayDestroy = false;
  m_isLoadEffect = false;
  m_effectGo = nullptr;
  m_effectActive = true;
  m_created = false;
  m_visible = true;
  m_waitVisibleTime = 0;
}

void EffectObject::Destroy() {
  // The model goes first, so that the holder returns to the owner's pool without it. The owner
  // pointer is needed for that return and may only be cleared afterwards.
  FreeEffectGo();
  if (engine::Node* holder = m_trans.Get(); holder && m_owner) m_owner->FreeEffectGo(*holder);
  m_trans = nullptr;
  m_owner = nullptr;
  // The load callback captures this object, so a pending load has to be cancelled before the
  // object is reused.
  m_oper.Cancel();
  m_created = false;
  m_lineRender = nullptr;
  m_followPos = nullptr;
}

engine::Transform* EffectObject::Holder() const {
  engine::Node* holder = m_trans.Get();
  return holder ? &holder->GetTransform() : nullptr;
}

void EffectObject::FreeEffectGo() {
  if (engine::Node* go = m_effectGo.Get()) ZavUtil::SafeDestroy(*go, true);
  m_effectGo = nullptr;
  m_isLoadEffect = false;
}

void EffectObject::MarkDurEffectToDestroy() {
  // Effects without a duration stay, and those already in their delayed destruction keep the time
  // they have left.
  if (m_durTime > 0 && !m_delayDestroy) m_destroy = true;
}

void EffectObject::BeginCreate(const std::string& path, SkillEffectSortlayer sortlayer, EffectObjectType type) {
  m_created = true;
  m_sortlayer = sortlayer;
  m_effectType = type;
  if (engine::Node* holder = m_trans.Get()) holder->SetName(path);
}

void EffectObject::CreateWorld(const std::string& path, const WorldArgs& args, SkillEffectSortlayer sortlayer) {
  // A second create on the same object is ignored until the flag is cleared by Destroy or
  // InitFromPool.
  if (m_created) return;
  BeginCreate(path, sortlayer, EffectObjectType::WorldPosType);
  if (engine::Transform* holder = Holder()) holder->SetLocalPose(args.position, args.rotation, args.scale);
  // An effect created at time 10 with a delay of 0.5 stays hidden until LateUpdate sees time 10.5.
  // Loading starts at once all the same, so the model can be ready by then.
  if (m_delayShowTime > kShowDelayEpsilon) {
    m_visible = false;
    m_waitVisibleTime = GameTime::time + m_delayShowTime;
  } else {
    m_visible = true;
  }
  m_effectPath = path;
  LoadEffect(path);
}

void EffectObject::CreateFollow(const FollowArgs& args, SkillEffectSortlayer sortlayer) {
  if (m_created) return;
  BeginCreate(args.path, sortlayer, args.type);
  engine::Transform* holder = Holder();
  if (holder) holder->SetLocalScale(args.scale);
  m_syncRotation = args.syncRot;
  // A synced rotation is stored and combined with the attach point's rotation on every update.
  // Otherwise the rotation is set once on the holder and the effect only follows the position.
  if (args.syncRot) {
    m_followLocalRot = args.rotation;
  } else if (holder) {
    holder->SetLocalRotation(args.rotation);
  }
  m_effectPath = args.path;
  m_followPos = args.pos;
  if (args.type == EffectObjectType::LineRender) {
    m_lineColliderLayer = args.colliderLayerMask;
    m_lineColliderCount = args.colliderCount;
    // A length of zero or less means the default of 100.
    m_lineMaxDistance = args.lineMaxDist <= 0 ? kDefaultLineLength : args.lineMaxDist;
  }
  LoadEffect(args.path);
}

void EffectObject::LoadEffect(const std::string& path) {
  m_oper.Begin();
  ZResources::AllocGameObjectAsync(
      path, [this](engine::Node* go) { OnEffectLoaded(go); }, Holder(),
      Placement{engine::Vec3(0), engine::Quat(1, 0, 0, 0)}, true, &m_oper);
}

void EffectObject::OnEffectLoaded(engine::Node* go) {
  // A failed load leaves the effect without a model. It still holds its place in the count until
  // its duration ends or it is destroyed.
  if (!go) return;
  SetEffectGo(go);
  // Placing it right away avoids showing it where the holder last stood. This must follow
  // SetEffectGo, because FollowUpdate does nothing until the effect is marked as loaded.
  if (m_effectType == EffectObjectType::FollowType || m_effectType == EffectObjectType::LineRender) FollowUpdate();
}

void EffectObject::SetEffectGo(engine::Node* go) {
  if (engine::Node* old = m_effectGo.Get(); old && old != go) ZResources::DestroyObject(*old);
  m_effectGo = go;
  ZEngineUtil::SetLayer(go, EffectLayerDef::EffectLayer, EffectLayerDef::ColliderSceneBoxLayer);
  go->GetTransform().SetLocalScale(engine::Vec3(1));
  m_isLoadEffect = true;
  // The model's own active state is the starting value, so a world effect whose model loads
  // inactive stays inactive.
  m_effectActive = go->ActiveSelf();
  if (m_effectType == EffectObjectType::LineRender) {
    LineEffectSetup::AddControllers(*go);
    m_lineRender = ZScriptBehaviour::GetLineRenderCmpt(go, true);
  }
  EffectSortingHelper::RefreshEffectOrder(go, m_sortlayer);
  ApplyVisible();
}

void EffectObject::ApplyVisible() {
  // Two separate reasons can hide the model: a follow target without a position, and a show delay
  // still running. Both must be clear before it shows.
  if (engine::Node* go = m_effectGo.Get()) go->SetActive(m_effectActive && m_visible);
}

void EffectObject::SetEffectActive(bool active) {
  // Before the load finishes there is nothing to switch, and SetEffectGo would overwrite the flag
  // anyway.
  if (!m_isLoadEffect || active == m_effectActive) return;
  m_effectActive = active;
  ApplyVisible();
}

void EffectObject::LateUpdate() {
  if (m_destroy) return;
  // Once delayed destruction has begun, the duration no longer matters and only the remaining
  // delay counts down.
  if (m_delayDestroy) {
    m_delayDestroyTime -= GameTime::deltaTime;
    if (m_delayDestroyTime < 0) {
      m_destroy = true;
      return;
    }
  } else if (m_durTime > 0 && GameTime::time > m_createTime + m_durTime) {
    if (m_delayDestroyTime > 0) {
      m_delayDestroy = true;
    } else {
      m_destroy = true;
      return;
    }
  }
  if (!m_visible && m_waitVisibleTime <= GameTime::time) {
    m_visible = true;
    ApplyVisible();
  }
  if (m_effectType == EffectObjectType::FollowType) {
    FollowUpdate();
  } else if (m_effectType == EffectObjectType::LineRender) {
    // The holder has to move first, since the line starts from its position and direction.
    FollowUpdate();
    LineUpdate();
  }
}

void EffectObject::FollowUpdate() {
  engine::Transform* holder = Holder();
  if (!m_isLoadEffect || !holder) return;
  std::optional<engine::Vec3> position;
  if (m_syncRotation) {
    std::optional<EffectPose> pose = m_followPos ? m_followPos->GetWorldPosRot() : std::nullopt;
    if (pose) {
      // The stored rotation is applied first and the attach point's after it, so it acts as a turn
      // within the point's own axes.
      holder->SetRotation(pose->rotation * m_followLocalRot);
      position = pose->position;
    }
  } else if (m_followPos) {
    position = m_followPos->GetWorldPos();
  }
  if (!position) {
    // Losing the position hides the effect but doesn't end it. It shows again once the position
    // returns, and its lifetime goes on meanwhile.
    SetEffectActive(false);
    return;
  }
  SetEffectActive(true);
  holder->SetPosition(*position);
}

void EffectObject::LineUpdate() {
  engine::Transform* holder = Holder();
  if (!m_lineRender || !holder) return;
  // The points are rebuilt on every update, between the begin and end calls.
  m_lineRender->BeginSetPoint();
  engine::Vec3 point = holder->Position();
  engine::Vec3 dir = holder->Forward();
  m_lineRender->AddPoint(point);
  if (m_lineColliderLayer != 0 && m_lineColliderCount > 0) {
    for (int32_t i = 0; i < m_lineColliderCount; ++i) {
      std::optional<EffectRayHit> hit = EffectRaycaster::Raycast(point, dir, m_lineMaxDistance, m_lineColliderLayer);
      if (hit) {
        point = hit->point;
        // The next ray leaves the hit point in the mirrored direction: (1, -1, 0) on a surface
        // with normal (0, 1, 0) becomes (1, 1, 0). Each ray gets the full maximum distance, not
        // what the last one left over.
        dir = glm::reflect(dir, hit->normal);
        m_lineRender->AddPoint(point);
      } else {
        m_lineRender->AddPoint(point + glm::normalize(dir) * m_lineMaxDistance);
      }
    }
  } else {
    // Without a collider mask or count the line is one straight segment: from (0, 0, 0) facing (0,
    // 0, 1) with length 100 it ends at (0, 0, 100).
    m_lineRender->AddPoint(point + glm::normalize(dir) * m_lineMaxDistance);
  }
  m_lineRender->EndSetPoint();
}

// ---- the system

EffectSys::EffectSys() = default;

// After an earlier OnDestroy the list is empty and this call does nothing more.
EffectSys::~EffectSys() { OnDestroy(); }

bool EffectSys::OnInit() {
  EnsureRoot();
  return true;
}

void EffectSys::EnsureRoot() {
  if (m_effectRoot) return;
  engine::Node& root = engine::CreateNode("EffectRoot");
  engine::World::Current().MarkPersistent(root);
  // The root stays at the identity pose so that the local pose CreateWorld gives a holder equals
  // its world pose.
  root.GetTransform().SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
  m_effectRoot = &root;
  // The pooled holders were children of the old root and are of no use under a new one.
  m_listEffectTransPool.clear();
}

engine::Transform* EffectSys::EffectRoot() const {
  engine::Node* root = m_effectRoot.Get();
  return root ? &root->GetTransform() : nullptr;
}

void EffectSys::OnDestroy() {
  while (!m_listAllEffect.empty()) FreeEffectObejct(m_listAllEffect.size() - 1);
}

void EffectSys::OnLateUpdate() {
  for (size_t i = 0; i < m_listAllEffect.size();) {
    EffectObject& effect = *m_listAllEffect[i];
    effect.LateUpdate();
    if (effect.m_destroy) {
      FreeEffectObejct(i);  // the last effect moves into this slot and is visited next
    } else {
      ++i;
    }
  }
}

bool EffectSys::CanCreate(const std::string& path, const EffectNumLimitParam* limit) const {
  // An empty path is refused even when creation is forced. Forcing only skips the cap.
  if (path.empty()) return false;
  EffectNumLimitType kind = limit ? limit->LimitType : EffectNumLimitType::NotLimit;
  if (limit && limit->ForceCreate) return true;
  return m_numLimitCtrl.CheckCnt(kind);
}

EffectObject& EffectSys::CreateEffectObject(EffectNumLimitType kind) {
  // The root must exist before a holder is allocated, because new holders are created beneath it.
  EnsureRoot();
  std::unique_ptr<EffectObject> effect = GameMemPool<EffectObject>::Instance().Alloc();
  effect->m_owner = this;
  effect->m_trans = &AllocEffectGo();
  effect->m_effectId = AllocEffectId();
  effect->NumLimitType = kind;
  EffectObject& ref = *effect;
  // The map keeps a plain pointer. It stays valid while the owning pointer moves within the list,
  // since the object itself doesn't move.
  m_allEffect[ref.m_effectId] = &ref;
  m_listAllEffect.push_back(std::move(effect));
  m_numLimitCtrl.AddCnt(kind);
  return ref;
}

void EffectSys::FreeEffectObejct(size_t index) {
  std::unique_ptr<EffectObject> effect = std::move(m_listAllEffect[index]);
  // The last effect fills the gap, which avoids shifting the rest but changes the order: freeing
  // index 1 of A, B, C, D leaves A, D, C. When the freed effect is the last one, there is nothing
  // to move.
  if (index + 1 != m_listAllEffect.size()) m_listAllEffect[index] = std::move(m_listAllEffect.back());
  m_listAllEffect.pop_back();
  m_numLimitCtrl.DecCnt(effect->NumLimitType);
  m_allEffect.erase(effect->m_effectId);
  GameMemPool<EffectObject>::Instance().Free(std::move(effect));
}

uint64_t EffectSys::CreateWorld(const std::string& path, const EffectObject::WorldArgs& args, float duration,
                                float delayDestroy, float delayShowTime, SkillEffectSortlayer sortlayer,
                                const EffectNumLimitParam* limit) {
  // An id of 0 tells the caller that no effect was made.
  if (!CanCreate(path, limit)) return 0;
  EffectObject& effect = CreateEffectObject(limit ? limit->LimitType : EffectNumLimitType::NotLimit);
  // The times are set before the effect's own CreateWorld, which reads the show delay to decide
  // whether to start hidden.
  effect.m_durTime = duration;
  effect.m_delayDestroyTime = delayDestroy;
  effect.m_delayShowTime = delayShowTime;
  effect.CreateWorld(path, args, sortlayer);
  return effect.m_effectId;
}

uint64_t EffectSys::CreateFollow(const EffectObject::FollowArgs& args, float duration, float delayDestroy,
                                 SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                 bool dontDestroyOnLoad) {
  if (!CanCreate(args.path, limit)) return 0;
  EffectObject& effect = CreateEffectObject(limit ? limit->LimitType : EffectNumLimitType::NotLimit);
  effect.m_durTime = duration;
  effect.m_delayDestroyTime = delayDestroy;
  effect.m_dontDestroyOnLoad = dontDestroyOnLoad;
  effect.CreateFollow(args, sortlayer);
  return effect.m_effectId;
}

uint64_t EffectSys::CreateFollowingEffect(const std::string& path, EffectPos* pos, const engine::Vec3& forward,
                                          float scale, float duration, float delayDestroy, bool syncRot,
                                          SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                          bool dontDestroyOnLoad) {
  return CreateFollowingEffect(path, pos, engine::rotation::LookRotation(forward), scale, duration, delayDestroy,
                               syncRot, sortlayer, limit, dontDestroyOnLoad);
}

uint64_t EffectSys::CreateFollowingEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot,
                                          float scale, float duration, float delayDestroy, bool syncRot,
                                          SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                          bool dontDestroyOnLoad) {
  return CreateFollowingEffect(path, pos, localRot, scale, scale, scale, duration, delayDestroy, syncRot, sortlayer,
                               limit, dontDestroyOnLoad);
}

uint64_t EffectSys::CreateFollowingEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot,
                                          float scaleX, float scaleY, float scaleZ, float duration, float delayDestroy,
                                          bool syncRot, SkillEffectSortlayer sortlayer,
                                          const EffectNumLimitParam* limit, bool dontDestroyOnLoad) {
  EffectObject::FollowArgs args{.type = EffectObjectType::FollowType,
                                .path = path,
                                .pos = pos,
                                .rotation = localRot,
                                .scale = engine::Vec3(scaleX, scaleY, scaleZ),
                                .syncRot = syncRot};
  return CreateFollow(args, duration, delayDestroy, sortlayer, limit, dontDestroyOnLoad);
}

uint64_t EffectSys::CreateWorldPosEffect(const std::string& path, const engine::Vec3& position,
                                         const engine::Vec3& forward, float scale, float duration,
                                         SkillEffectSortlayer sortlayer, float delayDestroy,
                                         const EffectNumLimitParam* limit, float delayShowTime) {
  return CreateWorldPosEffect(path, position, engine::rotation::LookRotation(forward), scale, duration, sortlayer,
                              delayDestroy, limit, delayShowTime, false);
}

// The last flag is ignored, and the rotation is used the same way for either value.
uint64_t EffectSys::CreateWorldPosEffect(const std::string& path, const engine::Vec3& position,
                                         const engine::Quat& rotation, float scale, float duration,
                                         SkillEffectSortlayer sortlayer, float delayDestroy,
                                         const EffectNumLimitParam* limit, float delayShowTime, bool /*WordlRot*/) {
  return CreateWorldPosEffect(path, position, rotation, scale, scale, scale, duration, delayDestroy, sortlayer, limit,
                              delayShowTime);
}

uint64_t EffectSys::CreateWorldPosEffect(const std::string& path, const engine::Vec3& position,
                                         const engine::Quat& rotation, float scaleX, float scaleY, float scaleZ,
                                         float duration, float delayDestroy, SkillEffectSortlayer sortlayer,
                                         const EffectNumLimitParam* limit, float delayShowTime) {
  EffectObject::WorldArgs args{position, rotation, engine::Vec3(scaleX, scaleY, scaleZ)};
  return CreateWorld(path, args, duration, delayDestroy, delayShowTime, sortlayer, limit);
}

uint64_t EffectSys::CreateLineRenderEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot,
                                           float scale, float duration, float delayDestroy, bool syncRot,
                                           int32_t colliderLayerMask, int32_t colliderCount, float lineMaxDist,
                                           SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                           bool dontDestroyOnLoad) {
  return CreateLineRenderEffect(path, pos, localRot, scale, scale, scale, duration, delayDestroy, syncRot,
                                colliderLayerMask, colliderCount, lineMaxDist, sortlayer, limit, dontDestroyOnLoad);
}

uint64_t EffectSys::CreateLineRenderEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot,
                                           float scaleX, float scaleY, float scaleZ, float duration, float delayDestroy,
                                           bool syncRot, int32_t colliderLayerMask, int32_t colliderCount,
                                           float lineMaxDist, SkillEffectSortlayer sortlayer,
                                           const EffectNumLimitParam* limit, bool dontDestroyOnLoad) {
  EffectObject::FollowArgs args{.type = EffectObjectType::LineRender,
                                .path = path,
                                .pos = pos,
                                .rotation = localRot,
                                .scale = engine::Vec3(scaleX, scaleY, scaleZ),
                                .syncRot = syncRot,
                                .colliderLayerMask = colliderLayerMask,
                                .colliderCount = colliderCount,
                                .lineMaxDist = lineMaxDist};
  return CreateFollow(args, duration, delayDestroy, sortlayer, limit, dontDestroyOnLoad);
}

// The pointer is good only until the effect is freed, so callers that wait should keep the id and
// look it up again.
EffectObject* EffectSys::GetEffectObject(uint64_t effectId) const {
  auto it = m_allEffect.find(effectId);
  return it == m_allEffect.end() ? nullptr : it->second;
}

void EffectSys::DestroyEffect(uint64_t effectId, bool force) {
  EffectObject* effect = GetEffectObject(effectId);
  if (!effect) return;
  if (!force) {
    DelayDestroyEffect(*effect);
    return;
  }
  // The map doesn't know the list index, so a forced destroy has to search the list for it.
  for (size_t i = 0; i < m_listAllEffect.size(); ++i) {
    if (m_listAllEffect[i].get() == effect) {
      FreeEffectObejct(i);
      return;
    }
  }
}

void EffectSys::DelayDestroyEffect(uint64_t effectId) {
  if (EffectObject* effect = GetEffectObject(effectId)) DelayDestroyEffect(*effect);
}

// The effect's own delay starts to run at the next update. With a delay of 0 the first update that
// has a frame time above zero ends it.
void EffectSys::DelayDestroyEffect(EffectObject& effect) { effect.m_delayDestroy = true; }

void EffectSys::ClearDurEffect() {
  // This only marks the effects, and the next OnLateUpdate frees them.
  for (auto& effect : m_listAllEffect) effect->MarkDurEffectToDestroy();
}

engine::Node& EffectSys::AllocEffectGo() {
  while (!m_listEffectTransPool.empty()) {
    lumo::Ref<engine::Node> holder = m_listEffectTransPool.back();
    m_listEffectTransPool.pop_back();
    // A pooled holder may have been destroyed elsewhere. That is reported and a new node is made,
    // while the remaining pool is left for later calls.
    if (engine::Node* node = holder.Get()) {
      node->SetActive(true);
      return *node;
    }
    ZCrashReport::ReportException("AllocEffectGo Exception",
                                  "effect game object has destory " + std::to_string(m_listEffectTransPool.size()), "");
    break;
  }
  return engine::CreateNode("EffectObject", EffectRoot());
}

void EffectSys::FreeEffectGo(engine::Node& holder) {
  // The holder is only switched off and kept, and AllocEffectGo switches it on again for the next
  // effect.
  holder.SetActive(false);
  m_listEffectTransPool.emplace_back(&holder);
}

}  // namespace LumoGame
