/*
 * Turns the skill events of a casting actor into effects, line effects, sounds and animator
 * values. A play event makes a pooled record, keyed by skillGID, which puts its callbacks into the
 * cast's visual interface; through them the kernel creates, starts, stops and destroys the
 * record's handles by handle id. A handle moves from init to run to stop and gives up its effects
 * when it stops. Placement and the choice of variant for effect elements sit in
 * SkillEffectHandleComm. A destroy event takes the record out of the map and hands it back to the
 * pool, after which a token blocks callbacks the kernel still holds.
 */
#include "GameLogic/combat/battle/skill/SkillCasterVisualCmpt.h"

#include <random>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/skill/SkillRepeatVisualMgr.h"
#include "GameLogic/combat/battle/skill/SkillVisualUtil.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/events/IBattleUI.h"

namespace LumoGame {

using BattleCore::SkillEffectDir;
using BattleCore::SkillEffectInfo;
using BattleCore::SkillEffectPosMode;

// --- SkillShootTargetDataVisual ---

SkillShootTargetDataVisual::SkillShootTargetDataVisual(GameActor* target, bool isMiss, bool isDead, float x, float y,
                                                       float z)
    : m_target(target), m_isMiss(isMiss), m_isDead(isDead), m_inDir(x, y, z) {}

// --- SkillEffectHandleComm ---

void SkillEffectHandleComm::Init(const BattleCore::SkillElemEffect& element, float mustLifeTime) {
  // Pointers into the element are kept here and in m_listEffectInfo, not copies, so the element
  // must outlive every use of this object that creates an effect.
  m_elemData = &element;
  // The position block is optional. A default one stands in for it, so later code reads m_posData
  // without a null check, though the m_dummyParam inside it can still be null.
  m_posData = element.m_position ? *element.m_position : BattleCore::SkillEffectPosition{};
  m_mustLifeTime = mustLifeTime;
  m_posDummyParam =
      MakeEffectVisualDummyParam(m_posData.m_dummyParam ? *m_posData.m_dummyParam : BattleCore::SkillDummyParam{});
  // Clearing first lets Init run again without listing the variants twice.
  m_listEffectInfo.clear();
  for (const auto* info : {element.m_effectInfo.get(), element.m_effectInfo2.get(), element.m_effectInfo3.get(),
                           element.m_effectInfo4.get()}) {
    // Unset slots and slots without a template path are left out, so the list has no gaps: with
    // only the first and third slot usable it holds two entries, at indexes 0 and 1.
    if (info && !info->m_templatePath.empty()) m_listEffectInfo.push_back(info);
  }
}

void SkillEffectHandleComm::Destroy() { m_listEffectInfo.clear(); }

// Each call draws again, so a create function calls it once and passes the result on; a second
// call could mix the template of one variant with the scale or life time of another. Callers must
// handle null.
const SkillEffectInfo* SkillEffectHandleComm::SelectEffectInfo() const {
  // An element without any variant shows nothing rather than reading past an empty list.
  if (m_listEffectInfo.empty()) {
    ZLogger::Warning("skill effect without any effect variant");
    return nullptr;
  }
  return m_listEffectInfo[PresentationRandom(m_listEffectInfo.size())];
}

// The variant's own life time wins when it is positive; otherwise the life time given to Init
// applies, raised to 0 if negative. With a variant time of 0, an Init value of 2.5 gives 2.5 and
// one of -1 gives 0.
float SkillEffectHandleComm::GetEffectTime(const SkillEffectInfo& variant) const {
  const float life = variant.m_lifeTime.AsFloat();
  return life > 0 ? life : std::max(m_mustLifeTime, 0.0f);
}

// Any direction type other than DIR_AS_CASTER, or a missing caster, gives the identity rotation;
// the quaternion's first argument is w.
engine::Quat SkillEffectHandleComm::GetCasterRotation(SkillEffectDir dirType, GameActor* caster) {
  if (dirType != SkillEffectDir::DIR_AS_CASTER || GameActor::IsNull(caster)) return engine::Quat(1, 0, 0, 0);
  return KernelFacingRotation(caster);
}

// Handles two direction types, each only when the actors it needs exist, and falls through to
// identity for the rest. DIR_CASTER_TO_TARGET needs both actors, DIR_AS_TARGET the target alone.
engine::Quat SkillEffectHandleComm::GetTargetRotation(SkillEffectDir dirType, GameActor* caster, GameActor* target) {
  if (dirType == SkillEffectDir::DIR_AS_TARGET && !GameActor::IsNull(target)) return KernelFacingRotation(target);
  if (dirType == SkillEffectDir::DIR_CASTER_TO_TARGET && !GameActor::IsNull(caster) && !GameActor::IsNull(target)) {
    engine::Vec3 dir = target->Position() - caster->Position();
    // Dropping the height keeps the effect upright when the two stand at different levels: a
    // difference of (3, 2, 4) becomes (3, 0, 4). If they share x and z the vector is zero, a case
    // left to LookRotationOrIdentity.
    dir.y = 0;
    return LookRotationOrIdentity(dir);
  }
  return engine::Quat(1, 0, 0, 0);
}

// The create functions for fixed positions end here. A return of 0 means that no effect was made,
// which is also the answer when there is no effect system.
uint64_t SkillEffectHandleComm::CreateWorldPosEffect(const SkillEffectInfo& variant, const engine::Vec3& position,
                                                     const engine::Quat& rotation, bool forceCreate) const {
  EffectSys* effects = Effects();
  if (!effects) return 0;
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  // Both limit fields are written before each use, so nothing depends on what the temporary
  // parameter held before.
  limit->LimitType = EffectNumLimitType::SkillEffect;
  limit->ForceCreate = forceCreate;
  const float life = GetEffectTime(variant);
  // SCALE_WHOLE reads the single m_scale; other scale types read the three axis values and ignore
  // m_scale.
  if (variant.m_scaleType == BattleCore::ScaleType::SCALE_WHOLE) {
    return effects->CreateWorldPosEffect(variant.m_templatePath, position, rotation, variant.m_scale.AsFloat(), life,
                                         variant.m_sortlayer, variant.m_delayDestroyTime.AsFloat(), limit,
                                         variant.m_delayShowTime.AsFloat(), false);
  }
  return effects->CreateWorldPosEffect(variant.m_templatePath, position, rotation, variant.m_scaleX.AsFloat(),
                                       variant.m_scaleY.AsFloat(), variant.m_scaleZ.AsFloat(), life,
                                       variant.m_delayDestroyTime.AsFloat(), variant.m_sortlayer, limit,
                                       variant.m_delayShowTime.AsFloat());
}

// Attaches the effect to a dummy point of the given actor, which can be the caster or a target.
// Unlike the fixed-position path, it works from the element's raw dummy parameter, not from the
// converted m_posDummyParam.
uint64_t SkillEffectHandleComm::CreateActorFollowEffect(GameActor* actor, const SkillEffectInfo& variant,
                                                        const engine::Quat& rotation) const {
  EffectSys* effects = Effects();
  if (!effects || GameActor::IsNull(actor)) return 0;
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  limit->LimitType = EffectNumLimitType::SkillEffect;
  // Creation is forced for the actor under control, whereas the caster-based world effects force
  // it for a boss. For a target effect this looks at the target, not at the caster.
  limit->ForceCreate = actor->IsCtrlActor();
  const BattleCore::SkillDummyParam dummy =
      m_posData.m_dummyParam ? *m_posData.m_dummyParam : BattleCore::SkillDummyParam{};
  EffectPos* pos = EffectUtil::NewActorEffectPos(actor, dummy, m_posData.m_isSelfAxis);
  const float life = GetEffectTime(variant);
  const float delayDestroy = variant.m_delayDestroyTime.AsFloat();
  const bool sync = m_posData.m_syncRotateWithDummy;
  uint64_t id = 0;
  if (variant.m_scaleType == BattleCore::ScaleType::SCALE_WHOLE) {
    id = effects->CreateFollowingEffect(variant.m_templatePath, pos, rotation, variant.m_scale.AsFloat(), life,
                                        delayDestroy, sync, variant.m_sortlayer, limit, false);
  } else {
    id = effects->CreateFollowingEffect(variant.m_templatePath, pos, rotation, variant.m_scaleX.AsFloat(),
                                        variant.m_scaleY.AsFloat(), variant.m_scaleZ.AsFloat(), life, delayDestroy,
                                        sync, variant.m_sortlayer, limit, false);
  }
  return EffectUtil::KeepEffectPos(id);
}

// Reads the dummy point's place once, at creation, so the effect stays there when the caster moves
// on. The point is looked up before a variant is drawn, so a missing point ends the call without a
// draw.
uint64_t SkillEffectHandleComm::CreateCasterWorldEffect(GameActor* caster) const {
  if (GameActor::IsNull(caster)) return 0;
  engine::Transform* point = EffectUtil::GetDummyPointTransform(caster, m_posDummyParam.m_pos);
  if (!point) return 0;
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  engine::Vec3 position = EffectUtil::GetEffectPos(point, m_posDummyParam);
  return CreateWorldPosEffect(*variant, position, GetCasterRotation(m_posData.m_dirType, caster), caster->IsBoss());
}

// The dummy point is looked up only to see that it exists; CreateActorFollowEffect builds the
// position to follow on its own.
uint64_t SkillEffectHandleComm::CreateCasterFollowEffect(GameActor* caster) const {
  if (GameActor::IsNull(caster) || !EffectUtil::GetDummyPointTransform(caster, m_posDummyParam.m_pos)) return 0;
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  return CreateActorFollowEffect(caster, *variant, GetCasterRotation(m_posData.m_dirType, caster));
}

// Sets x to 0 and keeps the caster's height and depth: a caster at (5, 1, 8) puts the effect at
// (0, 1, 8). The element's direction type and dummy point play no part.
uint64_t SkillEffectHandleComm::CreateCasterCenterEffect(GameActor* caster) const {
  if (GameActor::IsNull(caster)) return 0;
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  const engine::Vec3 pos = caster->Position();
  return CreateWorldPosEffect(*variant, {0, pos.y, pos.z}, engine::Quat(1, 0, 0, 0), caster->IsBoss());
}

// Keeps only the caster's height, so a caster at (5, 1, 8) puts the effect at (0, 1, 0). This
// relies on the map's centre being at x = 0 and z = 0.
uint64_t SkillEffectHandleComm::CreateMapCenterEffect(GameActor* caster) const {
  if (GameActor::IsNull(caster)) return 0;
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  return CreateWorldPosEffect(*variant, {0, caster->Position().y, 0}, engine::Quat(1, 0, 0, 0), caster->IsBoss());
}

// The position comes from the kernel entity, not from the actor's transform, so an actor without a
// bound entity gets no effect.
uint64_t SkillEffectHandleComm::CreateTranslatePosEffect(GameActor* caster) const {
  if (GameActor::IsNull(caster) || !caster->BindEntity()) return 0;
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  const engine::Vec3 pos = TsToVec(caster->BindEntity()->TranslatePos());
  return CreateWorldPosEffect(*variant, pos, engine::Quat(1, 0, 0, 0), caster->IsBoss());
}

// The effect follows the target; the caster matters only for the direction. That is why a missing
// caster stops the call for DIR_CASTER_TO_TARGET alone.
uint64_t SkillEffectHandleComm::CreateTargetFollowEffect(GameActor* caster,
                                                         const SkillShootTargetDataVisual& targetData) const {
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  if (m_posData.m_dirType == SkillEffectDir::DIR_CASTER_TO_TARGET && GameActor::IsNull(caster)) return 0;
  GameActor* target = targetData.m_target;
  if (GameActor::IsNull(target)) {
    ZLogger::Warning("target is not exist[{0}]", target ? target->GetActorName() : std::string("null"));
    return 0;
  }
  if (!EffectUtil::GetDummyPointTransform(target, m_posDummyParam.m_pos)) return 0;
  return CreateActorFollowEffect(target, *variant, GetTargetRotation(m_posData.m_dirType, caster, target));
}

// The normal is read only for DIR_HIT_NORMAL; with other direction types the effect keeps the
// identity rotation. The caller decides whether creation is forced, as no actor is known here.
uint64_t SkillEffectHandleComm::CreateWorldEffect(const engine::Vec3& position, const engine::Vec3& normal,
                                                  bool forceCreate) const {
  const SkillEffectInfo* variant = SelectEffectInfo();
  if (!variant) return 0;
  const engine::Quat rotation =
      m_posData.m_dirType == SkillEffectDir::DIR_HIT_NORMAL ? LookRotationOrIdentity(normal) : engine::Quat(1, 0, 0, 0);
  return CreateWorldPosEffect(*variant, position, rotation, forceCreate);
}

// --- SkillHandleVisual ---

GameActor* SkillHandleVisual::CasterActor() const { return m_casterActor.Get(); }

// Stores a plain pointer back to the record. This holds because the record owns the handle and so
// outlives it. Fields and status are set before OnInit, so an override can already use them.
void SkillHandleVisual::Init(SkillPlayDataVisual& playData) {
  m_casterActor = playData.CasterActor();
  m_skillId = playData.m_skillId;
  m_playData = &playData;
  Status = SkillElementStatus::ELEM_STATUS_INIT;
  OnInit();
}

// Runs once: a repeated start, or a start after a stop, is ignored. The status changes before
// OnStart, so a stop that arrives during OnStart is treated as a stop of a running handle.
void SkillHandleVisual::Start() {
  if (Status != SkillElementStatus::ELEM_STATUS_INIT) return;
  Status = SkillElementStatus::ELEM_STATUS_RUN;
  OnStart(*m_playData);
}

// A handle stopped before it started skips OnStop, as it has nothing to undo, but it still moves
// to the stop status and can no longer be started.
void SkillHandleVisual::Stop() {
  if (Status == SkillElementStatus::ELEM_STATUS_STOP) return;
  const bool wasRunning = Status == SkillElementStatus::ELEM_STATUS_RUN;
  Status = SkillElementStatus::ELEM_STATUS_STOP;
  if (wasRunning) OnStop();
}

// Stops a running handle first, so OnDestroy overrides can count on OnStop having run for
// everything that was started. OnDestroy itself runs whatever the status.
void SkillHandleVisual::Destroy() {
  if (Status == SkillElementStatus::ELEM_STATUS_RUN) {
    Status = SkillElementStatus::ELEM_STATUS_STOP;
    OnStop();
  }
  OnDestroy();
}

// --- SkillEffectHandleVisual ---

void SkillEffectHandleVisual::OnInit() { m_comm.Init(ElemData(), 0); }

// The position mode selects one create function, so a start yields at most one effect. Modes that
// need a target or a hit point are not handled here; they log a warning and create nothing.
void SkillEffectHandleVisual::OnStart(SkillPlayDataVisual&) {
  GameActor* caster = CasterActor();
  uint64_t id = 0;
  switch (m_comm.PosData().m_posMode) {
    case SkillEffectPosMode::SKILL_EFFECT_CASTER_POS:
      id = m_comm.CreateCasterWorldEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_FOLLOW_CASTER:
      id = m_comm.CreateCasterFollowEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_CASTER_CENTER_POS:
      id = m_comm.CreateCasterCenterEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_MAP_CENTER_POS:
      id = m_comm.CreateMapCenterEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_TRANSLATE_POS:
      id = m_comm.CreateTranslatePosEffect(caster);
      break;
    default:
      ZLogger::Warning("invalid pos mode: {0}", static_cast<int32_t>(m_comm.PosData().m_posMode));
      break;
  }
  // An id of 0 stands for no effect and must not enter the list, since OnStop passes each entry to
  // DestroyEffect.
  if (id != 0) m_listEffect.push_back(id);
}

void SkillEffectHandleVisual::OnStop() {
  // The namespace is spelled out because this class has its own Effects(), which returns the id
  // list and would hide the function that returns the effect system.
  if (EffectSys* effects = LumoGame::Effects()) {
    for (uint64_t id : m_listEffect) effects->DestroyEffect(id, false);
  }
  // The list is emptied even when the effect system is already gone, which keeps the assertion in
  // OnDestroy true.
  m_listEffect.clear();
}

// The base Destroy calls OnStop on a running handle before this, and a handle that never started
// has created nothing, so the list is expected to be empty.
void SkillEffectHandleVisual::OnDestroy() {
  m_comm.Destroy();
  ZLogger::Assert(m_listEffect.empty(), "skill effect handle destroyed with live effects");
}

// --- SkillLineEffectHandleVisual ---

engine::Quat SkillLineEffectHandleVisual::LineLocalRotation(const engine::Vec3& kernelForward, float rotateDegree) {
  // With x before z, a forward of (0, 0, 1) is yaw 0 and (1, 0, 0) is 90 degrees; a rotateDegree
  // of 30 turns the latter to 120. The height of the forward is ignored, so the line stays level.
  const float yaw = std::atan2(kernelForward.x, kernelForward.z) + glm::radians(rotateDegree);
  return glm::angleAxis(yaw, engine::Vec3(0, 1, 0));
}

void SkillLineEffectHandleVisual::OnInit() { m_lineEffectId = 0; }

// Without a caster or an effect system neither the line nor the timer is made, and m_lineEffectId
// stays 0, which EndLine accepts.
void SkillLineEffectHandleVisual::OnStart(SkillPlayDataVisual&) {
  GameActor* caster = CasterActor();
  EffectSys* effects = Effects();
  if (GameActor::IsNull(caster) || !effects) return;
  const auto& elem = ElemData();
  // With the raycast check off the mask is 0, so no collider layer is selected.
  const int32_t mask = elem.m_checkRaycast ? SceneColliderLayerMask(elem) : 0;
  const BattleCore::SkillDummyParam dummy = elem.m_dummyParam ? *elem.m_dummyParam : BattleCore::SkillDummyParam{};
  EffectPos* pos = EffectUtil::NewActorEffectPos(caster, dummy, false);
  const engine::Quat rot = LineLocalRotation(KernelForward(caster), elem.m_rotateDegree.AsFloat());
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  limit->LimitType = EffectNumLimitType::SkillEffect;
  limit->ForceCreate = false;
  const SkillEffectInfo& info = *elem.m_effectInfo;
  const int32_t casts = elem.m_maxCheckReflectCount;
  const float dist = elem.m_maxDistance.AsFloat();
  if (info.m_scaleType == BattleCore::ScaleType::SCALE_WHOLE) {
    m_lineEffectId = effects->CreateLineRenderEffect(info.m_templatePath, pos, rot, info.m_scale.AsFloat(),
                                                     info.m_lifeTime.AsFloat(), info.m_delayDestroyTime.AsFloat(), true,
                                                     mask, casts, dist, info.m_sortlayer, limit, false);
  } else {
    m_lineEffectId = effects->CreateLineRenderEffect(info.m_templatePath, pos, rot, info.m_scaleX.AsFloat(),
                                                     info.m_scaleY.AsFloat(), info.m_scaleZ.AsFloat(),
                                                     info.m_lifeTime.AsFloat(), info.m_delayDestroyTime.AsFloat(), true,
                                                     mask, casts, dist, info.m_sortlayer, limit, false);
  }
  EffectUtil::KeepEffectPos(m_lineEffectId);
  if (elem.m_isFollowForward) {
    // Ends a timer left from before, so that m_gameTimer tracks a single loop. The loop starts
    // even if the line got id 0; each tick then simply finds no effect object.
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Real time: the beam keeps turning with its caster while the game is paused.
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(
        m_gameTimer, "SkillEffectStartFollowForward", m_fixedTime,
        lumo::Callback<void()>(this, &SkillLineEffectHandleVisual::OnFollowForward));
  }
}

// Runs every m_fixedTime seconds, 0.05 by default and so about 20 times a second, and computes the
// rotation with the same formula as OnStart, so the line does not jump at the first tick.
void SkillLineEffectHandleVisual::OnFollowForward() {
  GameActor* caster = CasterActor();
  EffectSys* effects = Effects();
  EffectObject* effect = effects ? effects->GetEffectObject(m_lineEffectId) : nullptr;
  // The effect can end by its own life time while the handle still runs. The tick then does
  // nothing, and the timer goes on until EndLine.
  if (!effect || GameActor::IsNull(caster)) return;
  effect->SetFollowLocalRot(LineLocalRotation(KernelForward(caster), ElemData().m_rotateDegree.AsFloat()));
}

// Reached from both OnStop and OnDestroy, so it must bear being called twice: setting the id to 0
// keeps the second call from destroying the effect again.
void SkillLineEffectHandleVisual::EndLine() {
  if (m_lineEffectId != 0) {
    if (EffectSys* effects = Effects()) effects->DestroyEffect(m_lineEffectId, false);
    m_lineEffectId = 0;
  }
  // Stands outside the id check because the timer can run without a line effect. It calls a method
  // on this handle, so it has to end before the handle is freed.
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
}

void SkillLineEffectHandleVisual::OnStop() { EndLine(); }
void SkillLineEffectHandleVisual::OnDestroy() { EndLine(); }

// --- SkillSoundHandleVisual ---

SkillSoundHandleVisual::~SkillSoundHandleVisual() = default;

// Has two modes. Without m_isStopWhenSkillEnd the sound is started and left to play out; with it,
// a timer ends the sound. This class overrides neither OnStop nor OnDestroy, so stopping the
// handle does not silence it.
void SkillSoundHandleVisual::OnStart(SkillPlayDataVisual&) {
  const auto& elem = ElemData();
  const int32_t soundId = elem.m_audioConfig ? elem.m_audioConfig->m_soundResId : 0;
  if (!elem.m_isStopWhenSkillEnd) {
    m_curSoundGId = PlaySkillSound(soundId);
    return;
  }
  // The same sound never plays twice at once: an instance still playing is stopped first.
  m_curSoundGId = PlayingSkillSound(soundId);
  StopSkillSound(m_curSoundGId);
  m_curSoundGId = PlaySkillSound(soundId);
  // The timer outlives the handle (the sound is stopped only by it), so it keeps what it stops by value.
  const uint32_t playing = m_curSoundGId;
  m_gameTimer =
      GameTimerMgr::Instance().CreateOnceTimer("DestroySoundEffect", elem.m_triggleStop->m_eventTime.AsFloat(),
                                               lumo::Callback<void()>([playing] { StopSkillSound(playing); }));
}

// --- SkillPlayDataVisual ---

void SkillPlayDataVisual::InitFromPool() {
  m_skillGID = 0;
  m_skillId = 0;
  m_skillDispId = 0;
  m_dispData.reset();
  m_casterActor = nullptr;
  // Each use of the record gets a new token. Callbacks from an earlier use hold a weak reference
  // to the old one, which expires here, so they cannot reach the cast that now occupies the same
  // object.
  m_alive = std::make_shared<bool>(true);
}

// By this point the kernel is expected to have destroyed each handle through OnHandleDestroy. Any
// left over are reported in the editor and then torn down here, so their effects do not outlive
// the cast.
void SkillPlayDataVisual::Destroy() {
  m_casterActor = nullptr;
  m_dispData.reset();
  // Cleared before the handles go, so a kernel call that comes in during their teardown is already
  // ignored.
  if (m_alive) *m_alive = false;
  if (!m_listHandle.empty()) {
    ZLogger::EditorAssert(false, "Invalid visual handle count: {0}, SkillID:{1}", m_listHandle.size(), m_skillId);
  }
  for (auto& handle : m_listHandle) handle->Destroy();
  m_listHandle.clear();
}

GameActor* SkillPlayDataVisual::CasterActor() const { return m_casterActor.Get(); }

void SkillPlayDataVisual::Create(SkillCasterVisualCmpt& caster, const BattleCore::EntityVisualSkillPlayParam& param) {
  m_skillGID = param.m_skillGID;
  m_skillId = param.m_skillId;
  m_skillDispId = param.m_skillDispId;
  m_dispData = param.m_dispData;
  m_casterActor = caster.OwnActor();
  // Comes last because the callbacks installed here build handles that copy the caster and skill
  // id from this record. Without entity play data no callbacks are installed and the record stays
  // without handles.
  if (param.m_entityPlayData) InitVisualInter(param.m_entityPlayData->VisualInterface);
}

void SkillPlayDataVisual::InitVisualInter(BattleCore::SkillPlayVisualInterface& inter) {
  // The kernel may call after this record went back to its pool; the token turns those calls into nothing.
  std::weak_ptr<bool> alive = m_alive;
  // Wraps a member function so that it runs only while the token exists and is true. Both tests
  // count: the flag covers the time from Destroy to reuse, the expired reference covers the time
  // after reuse. Capturing the shared pointer instead would keep old tokens alive.
  auto guard = [this, alive](auto&& fn) {
    return [this, alive, fn](auto&&... args) {
      if (auto live = alive.lock(); live && *live) (this->*fn)(args...);
    };
  };
  inter.OnCreateEffectHandle = guard(&SkillPlayDataVisual::OnCreateEffectHandle);
  inter.OnCreateLineEffectHandle = guard(&SkillPlayDataVisual::OnCreateLineEffectHandle);
  inter.OnCreateSoundHandle = guard(&SkillPlayDataVisual::OnCreateSoundHandle);
  inter.OnHandleStart = guard(&SkillPlayDataVisual::OnHandleStart);
  inter.OnHandleStop = guard(&SkillPlayDataVisual::OnHandleStop);
  inter.OnHandleDestroy = guard(&SkillPlayDataVisual::OnHandleDestroy);
}

// Takes ownership. Init runs before the handle joins the list, so FindHandle never returns a
// handle that has not been initialised.
void SkillPlayDataVisual::AddHandle(std::unique_ptr<SkillHandleVisual> handle) {
  handle->Init(*this);
  m_listHandle.push_back(std::move(handle));
}

// A linear search by handle id that returns null for an unknown id, which start and stop requests
// then ignore. With duplicate ids the earliest handle wins.
SkillHandleVisual* SkillPlayDataVisual::FindHandle(uint32_t handleId) const {
  for (const auto& handle : m_listHandle) {
    if (handle->m_skillHandleGID == handleId) return handle.get();
  }
  return nullptr;
}

void SkillPlayDataVisual::OnCreateEffectHandle(uint32_t handleId, const BattleCore::SkillElemEffect& elem) {
  AddHandle(std::make_unique<SkillEffectHandleVisual>(handleId, elem));
}

void SkillPlayDataVisual::OnCreateLineEffectHandle(uint32_t handleId, const BattleCore::SkillElemLineEffect& elem) {
  AddHandle(std::make_unique<SkillLineEffectHandleVisual>(handleId, elem));
}

void SkillPlayDataVisual::OnCreateSoundHandle(uint32_t handleId, const BattleCore::SkillElemSound& elem) {
  AddHandle(std::make_unique<SkillSoundHandleVisual>(handleId, elem));
}

void SkillPlayDataVisual::OnHandleStart(uint32_t handleId) {
  if (SkillHandleVisual* handle = FindHandle(handleId)) handle->Start();
}

void SkillPlayDataVisual::OnHandleStop(uint32_t handleId) {
  if (SkillHandleVisual* handle = FindHandle(handleId)) handle->Stop();
}

void SkillPlayDataVisual::OnHandleDestroy(uint32_t handleId) {
  for (size_t i = 0; i < m_listHandle.size(); ++i) {
    if (m_listHandle[i]->m_skillHandleGID != handleId) continue;
    // The handle leaves the list before its Destroy runs, so the list is already consistent if
    // that teardown leads back into this record. The local pointer frees the handle on return.
    std::unique_ptr<SkillHandleVisual> handle = std::move(m_listHandle[i]);
    m_listHandle.erase(m_listHandle.begin() + static_cast<std::ptrdiff_t>(i));
    handle->Destroy();
    return;
  }
}

// --- SkillCasterVisualCmpt ---

SkillCasterVisualCmpt::~SkillCasterVisualCmpt() = default;

// Handlers receive only the event id and fetch the parameter from the bound entity by that id. A
// new event needs a row in this table and a handler with the same signature.
void SkillCasterVisualCmpt::Awake() {
  const std::pair<int32_t, void (SkillCasterVisualCmpt::*)(int32_t)> events[] = {
      {BattleCore::ACTOR_SKILL_PLAY, &SkillCasterVisualCmpt::OnSkillPlay},
      {BattleCore::ACTOR_SKILL_DESTROY, &SkillCasterVisualCmpt::OnSkillDestroy},
      {BattleCore::ACTOR_SKILL_ANIM_ID_CHANGE, &SkillCasterVisualCmpt::OnSkillAnimChanged},
      {BattleCore::ACTOR_SKILL_ANIM_SCALE_CHANGE, &SkillCasterVisualCmpt::OnSkillAnimScaleChanged},
      {BattleCore::ACTOR_SKILL_CREATE_REPEAT_MGR, &SkillCasterVisualCmpt::OnCreateRepeatMgr},
      {BattleCore::ACTOR_SUMMON_OVER, &SkillCasterVisualCmpt::OnPlayerSummon},
  };
  for (const auto& [id, handler] : events) AddEntityEventListener(id, lumo::Callback<void(int32_t)>(this, handler));
}

// Hands records of casts still running back to the pool. The moved-out entries are null until the
// clear removes them.
void SkillCasterVisualCmpt::OnDestroy() {
  auto& pool = GameMemPool<SkillPlayDataVisual>::Instance();
  for (auto& [gid, play] : m_dictSkillPlay) pool.Free(std::move(play));
  m_dictSkillPlay.clear();
}

SkillPlayDataVisual* SkillCasterVisualCmpt::FindPlay(uint32_t skillGID) const {
  auto it = m_dictSkillPlay.find(skillGID);
  return it == m_dictSkillPlay.end() ? nullptr : it->second.get();
}

// The parameter is read during the event; if it is missing or of another type, no record is made
// and a later destroy event for that cast finds nothing.
void SkillCasterVisualCmpt::OnSkillPlay(int32_t eventId) {
  const auto* param = CurrentParamAs<BattleCore::EntityVisualSkillPlayParam>(OwnActor(), eventId);
  if (!param) return;
  std::unique_ptr<SkillPlayDataVisual> play = GameMemPool<SkillPlayDataVisual>::Instance().Alloc();
  play->Create(*this, *param);
  auto& slot = m_dictSkillPlay[play->m_skillGID];
  // A second play event with the same skillGID replaces the record. The old one goes back to the
  // pool first, instead of being deleted by the assignment below.
  if (slot) GameMemPool<SkillPlayDataVisual>::Instance().Free(std::move(slot));
  slot = std::move(play);
}

void SkillCasterVisualCmpt::OnSkillDestroy(int32_t eventId) {
  const auto* param = CurrentParamAs<BattleCore::EntityVisualSkillDestroyParam>(OwnActor(), eventId);
  if (!param) return;
  auto it = m_dictSkillPlay.find(param->m_skillGID);
  if (it == m_dictSkillPlay.end()) {
    ZLogger::EditorFatal("Invalid skillGId: {0} from {1}", param->m_skillGID, ActorName());
    return;
  }
  // Ownership is taken and the entry erased before the record is freed, so FindPlay cannot return
  // a record that is being torn down.
  std::unique_ptr<SkillPlayDataVisual> play = std::move(it->second);
  m_dictSkillPlay.erase(it);
  GameMemPool<SkillPlayDataVisual>::Instance().Free(std::move(play));
}

// The event parameter is a variant; a value that is not an int32_t is ignored and the animator
// keeps its previous index.
void SkillCasterVisualCmpt::OnSkillAnimChanged(int32_t eventId) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity() || !actor->Animator()) return;
  const auto& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  if (const auto* index = std::get_if<int32_t>(&param))
    actor->Animator()->SetInteger(AnimatorParamDefine::SkillIndex(), *index);
}

// The scale arrives as the kernel's fixed-point FP and becomes a float only here. A parameter of
// another type, even a plain integer, changes nothing.
void SkillCasterVisualCmpt::OnSkillAnimScaleChanged(int32_t eventId) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity() || !actor->Animator()) return;
  const auto& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  if (const auto* scale = std::get_if<BattleCore::FP>(&param))
    actor->Animator()->SetFloat(AnimatorParamDefine::SkillSpeed(), scale->AsFloat());
}

void SkillCasterVisualCmpt::OnCreateRepeatMgr(int32_t eventId) {
  ZLogger::Assert(m_repeatMgr == nullptr, "the repeat visual manager exists already");
  const auto* param = CurrentParamAs<BattleCore::EntityVisualSkillRepeatMgrParam>(OwnActor(), eventId);
  ZLogger::Assert(param != nullptr && param->visualInter != nullptr, "missing repeat manager parameter");
  // Repeats the asserted conditions so that a build in which the assertions do not halt still
  // leaves without a null access and keeps the first manager.
  if (!param || !param->visualInter || m_repeatMgr) return;
  m_repeatMgr = std::make_unique<SkillRepeatVisualMgr>(OwnActor());
  m_repeatMgr->Init(*param->visualInter);
}

// The event carries nothing that is needed here, so its id is unused; without a battle UI the
// event is dropped.
void SkillCasterVisualCmpt::OnPlayerSummon(int32_t) {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnPlayerSummon();
}

}  // namespace LumoGame
