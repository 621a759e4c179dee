/*
 * Mirrors the kernel's repeat-skill handles with view handles that create effects, play sounds or
 * hide the caster's models. Init fills the kernel's interface with callbacks: the create callbacks
 * add a handle to the list, and the later ones find it by its id and pass the event on with the
 * owning actor. The kernel decides when a handle ends, through OnDestroyHandle, and reports the
 * end of its own manager through OnSelfDestroy. After that the interface must not be touched,
 * which m_destroy records for the destructor.
 */
#include "GameLogic/combat/battle/skill/SkillRepeatVisualMgr.h"

#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/skills/repeat/SkillRepeatData.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/skill/SkillVisualUtil.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"

namespace LumoGame {

using BattleCore::SkillEffectDir;
using BattleCore::SkillEffectPosMode;

namespace {

bool IsPresent(GameActor* actor) { return !GameActor::IsNull(actor); }

}  // namespace

// The skill id is stored before OnInit runs, so a derived handle can already rely on it there.
void SkillRepeatHandleVisual::Init(uint32_t skillId) {
  m_skillId = skillId;
  OnInit();
}

// --- effect ---

void SkillRepeatEffectHandleVisual::OnInit() { m_comm.Init(ElemData(), 5); }

void SkillRepeatEffectHandleVisual::OnDestroy() { m_comm.Destroy(); }

void SkillRepeatEffectHandleVisual::OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual* shootData) {
  if (!shootData) return;
  // Only the modes placed at a target react to a shot. The caster and map modes are handled in
  // CreateByCasterMode and the wall mode in OnHitScene, so one configured effect is not created
  // twice.
  switch (m_comm.PosData().m_posMode) {
    case SkillEffectPosMode::SKILL_EFFECT_FOLLOW_TARGET:
      m_lastEffect = m_comm.CreateTargetFollowEffect(caster, *shootData);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_TARGET_POS:
      CreateTargetWorldEffect(caster, *shootData);
      break;
    default:
      break;
  }
}

void SkillRepeatEffectHandleVisual::CreateTargetWorldEffect(GameActor* caster,
                                                            const SkillShootTargetDataVisual& shootData) {
  const SkillEffectDir dir = m_comm.PosData().m_dirType;
  // Only the direction from caster to target needs a living caster. With the others the effect
  // appears even after the caster is gone, and the boss flag below is then false.
  if (dir == SkillEffectDir::DIR_CASTER_TO_TARGET && !IsPresent(caster)) return;
  const BattleCore::SkillEffectInfo* variant = m_comm.SelectEffectInfo();
  GameActor* target = shootData.m_target;
  if (!variant || !IsPresent(target)) return;
  engine::Transform* point = EffectUtil::GetDummyPointTransform(target, m_comm.PosDummyParam().m_pos);
  if (!point) return;
  // The position is taken once from the target's dummy point, so the effect stays there when the
  // target moves on.
  const engine::Vec3 position = EffectUtil::GetEffectPos(point, m_comm.PosDummyParam());
  const engine::Quat rotation = SkillEffectHandleComm::GetTargetRotation(dir, caster, target);
  m_lastEffect = m_comm.CreateWorldPosEffect(*variant, position, rotation, IsPresent(caster) && caster->IsBoss());
}

void SkillRepeatEffectHandleVisual::OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) {
  // Handles of every other position mode ignore wall hits.
  if (m_comm.PosData().m_posMode != SkillEffectPosMode::SKILL_EFFECT_HIT_POS) return;
  // The offset is in world axes, whatever the wall's orientation.
  const engine::Vec3 position = triggerData.hitPos + m_comm.PosDummyParam().m_posOffset;
  m_lastEffect = m_comm.CreateWorldEffect(position, triggerData.hitNormal, IsPresent(caster) && caster->IsBoss());
}

// Covers the modes that need neither a target nor a wall; a handle with one of those modes falls
// through to the default and creates nothing.
void SkillRepeatEffectHandleVisual::CreateByCasterMode(GameActor* caster) {
  switch (m_comm.PosData().m_posMode) {
    case SkillEffectPosMode::SKILL_EFFECT_CASTER_POS:
      m_lastEffect = m_comm.CreateCasterWorldEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_FOLLOW_CASTER:
      m_lastEffect = m_comm.CreateCasterFollowEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_CASTER_CENTER_POS:
      m_lastEffect = m_comm.CreateCasterCenterEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_MAP_CENTER_POS:
      m_lastEffect = m_comm.CreateMapCenterEffect(caster);
      break;
    case SkillEffectPosMode::SKILL_EFFECT_TRANSLATE_POS:
      m_lastEffect = m_comm.CreateTranslatePosEffect(caster);
      break;
    default:
      break;
  }
}

// --- sound ---

void SkillRepeatSoundHandleVisual::Play() {
  // Counts requests, not sounds heard: a handle without an audio config still raises it and asks
  // for sound id 0.
  ++m_playCount;
  PlaySkillSound(ElemData().m_audioConfig ? ElemData().m_audioConfig->m_soundResId : 0);
}

void SkillRepeatSoundHandleVisual::OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual* shootData) {
  // The position type decides which actor must be present: the target for SoundTarget, otherwise
  // the caster. The actor only gates the sound, since Play passes no position. A target sound
  // without shoot data stays silent.
  const bool onTarget =
      ElemData().m_audioConfig && ElemData().m_audioConfig->m_posType == BattleCore::SkillSoundPosType::SoundTarget;
  GameActor* needed = onTarget ? (shootData ? shootData->m_target : nullptr) : caster;
  if (IsPresent(needed)) Play();
}

void SkillRepeatSoundHandleVisual::OnTranslateFinish(GameActor* caster) {
  if (IsPresent(caster)) Play();
}

void SkillRepeatSoundHandleVisual::OnSelfTrigger(GameActor* caster) {
  if (IsPresent(caster)) Play();
}

// --- hide object ---

void SkillRepeatHideObjHandleVisual::OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual*) {
  const float duration = ElemData().m_hideInfo ? ElemData().m_hideInfo->m_durationTime.AsFloat() : 0;
  // A missing hide config gives a duration of 0 and ends here, so the models are not hidden
  // without a time to show them again.
  if (duration < 0.001f) return;
  // Marks the models as hidden. Recovery clears the mark, so however many callers reach it, the
  // models are shown once per hiding.
  m_needRecovery = true;
  m_caster = caster;
  if (IsPresent(caster)) {
    caster->SetModelShow(ModelType::FaBaoModelTypeLeft, false);
    caster->SetModelShow(ModelType::FaBaoModelTypeRight, false);
  }
  // A later shot starts its own timer; the first one to fire shows the models again.
  m_gameTimer =
      GameTimerMgr::Instance().CreateOnceTimer("SkillRepeatHideObjHandleVisual", duration,
                                               lumo::Callback<void()>(this, &SkillRepeatHideObjHandleVisual::Recovery));
}

// Reached from a timer and from OnDestroy. The caster may have gone in the meantime, so it is
// tested again before its models are touched.
void SkillRepeatHideObjHandleVisual::Recovery() {
  if (!m_needRecovery) return;
  m_needRecovery = false;
  if (GameActor* caster = m_caster.Get(); IsPresent(caster)) {
    caster->SetModelShow(ModelType::FaBaoModelTypeLeft, true);
    caster->SetModelShow(ModelType::FaBaoModelTypeRight, true);
  }
}

void SkillRepeatHideObjHandleVisual::OnDestroy() {
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  // A handle that ends before its time shows the models at once; with its timer destroyed, nothing
  // else would bring them back.
  Recovery();
}

// --- manager ---

SkillRepeatVisualMgr::SkillRepeatVisualMgr(GameActor* ownActor) : m_ownActor(ownActor) {}

SkillRepeatVisualMgr::~SkillRepeatVisualMgr() {
  // The kernel's manager can outlive the actor's view (it waits for the last bullet): it must not call back here.
  if (m_visualInter && !m_destroy) m_visualInter->Clear();
  // Handles the kernel has not ended yet are destroyed here, so that their effects end and hidden
  // models come back.
  for (auto& handle : m_listHandle) handle->Destroy();
}

void SkillRepeatVisualMgr::Init(BattleCore::SkillRepeatVisualInterface& inter) {
  // Kept without ownership. The callbacks below capture this, so either OnSelfDestroy or the
  // destructor's Clear must come before one side goes away.
  m_visualInter = &inter;
  // The handle already carries its id from construction, so only the skill id is passed on.
  auto add = [this](uint32_t id, uint32_t skill, std::unique_ptr<SkillRepeatHandleVisual> handle) {
    AddHandle(skill, std::move(handle));
  };
  inter.OnCreateEffectHandle = [add](uint32_t id, uint32_t skill, const BattleCore::SkillElemEffect& elem) {
    add(id, skill, std::make_unique<SkillRepeatEffectHandleVisual>(id, elem));
  };
  inter.OnCreateSoundHandle = [add](uint32_t id, uint32_t skill, const BattleCore::SkillElemSound& elem) {
    add(id, skill, std::make_unique<SkillRepeatSoundHandleVisual>(id, elem));
  };
  inter.OnCreateHideObjHandle = [add](uint32_t id, uint32_t skill, const BattleCore::SkillElemHideObj& elem) {
    add(id, skill, std::make_unique<SkillRepeatHideObjHandleVisual>(id, elem));
  };
  inter.OnDestroyHandle = [this](uint32_t id, uint32_t skill) { OnDestroyHandle(id, skill); };
  inter.OnSelfDestroy = [this] { OnSelfDestroy(); };
  inter.OnShootTarget = [this](uint32_t id, uint32_t skill, const BattleCore::SkillShootTargetData& shot) {
    OnShootTarget(id, skill, shot);
  };
  inter.OnTranslateStart = [this](uint32_t id, uint32_t skill) {
    if (SkillRepeatHandleVisual* handle = FindHandle(id, skill)) handle->OnTranslateStart(OwnActor());
  };
  inter.OnTranslateFinish = [this](uint32_t id, uint32_t skill) {
    if (SkillRepeatHandleVisual* handle = FindHandle(id, skill)) handle->OnTranslateFinish(OwnActor());
  };
  inter.OnHitScene = [this](uint32_t id, uint32_t skill, const BattleCore::HitWallTriggerData& hit) {
    OnHitScene(id, skill, hit);
  };
  inter.OnSelfTrigger = [this](uint32_t id, uint32_t skill) { OnSelfTrigger(id, skill); };
}

// The raw pointer is taken before the move empties the unique_ptr. The handle is in the list
// before Init runs, so a lookup made during Init would find it.
void SkillRepeatVisualMgr::AddHandle(uint32_t skillId, std::unique_ptr<SkillRepeatHandleVisual> handle) {
  SkillRepeatHandleVisual* raw = handle.get();
  m_listHandle.push_back(std::move(handle));
  raw->Init(skillId);
}

// Searches by handle id alone; the skill id only serves the error message. Callers must handle
// null, because an unknown id is logged and then ignored.
SkillRepeatHandleVisual* SkillRepeatVisualMgr::FindHandle(uint32_t handleId, uint32_t skillId) const {
  for (const auto& handle : m_listHandle) {
    if (handle->m_handleGID == handleId) return handle.get();
  }
  ZLogger::EditorFatal("find repeat visual handle failed:{0}, SKillID[{1}]", handleId, skillId);
  return nullptr;
}

void SkillRepeatVisualMgr::OnDestroyHandle(uint32_t handleId, uint32_t skillId) {
  for (size_t i = 0; i < m_listHandle.size(); ++i) {
    if (m_listHandle[i]->m_handleGID != handleId) continue;
    // Taken out of the list before Destroy runs, so nothing can find a handle that is half torn
    // down, and the list may change meanwhile. The erase shifts later entries, which is why the
    // loop returns instead of going on.
    std::unique_ptr<SkillRepeatHandleVisual> handle = std::move(m_listHandle[i]);
    m_listHandle.erase(m_listHandle.begin() + static_cast<std::ptrdiff_t>(i));
    handle->Destroy();
    return;
  }
  ZLogger::EditorFatal("find repeat visual handle failed:{0}, SKillID[{1}]", handleId, skillId);
}

// The kernel must end each handle before its manager. The asserts check that order, and that the
// end is reported once.
void SkillRepeatVisualMgr::OnSelfDestroy() {
  ZLogger::Assert(!m_destroy, "repeat visual manager ended twice");
  m_destroy = true;
  ZLogger::Assert(m_listHandle.empty(), "repeat visual manager ended with handles left");
}

void SkillRepeatVisualMgr::OnShootTarget(uint32_t handleId, uint32_t skillId,
                                         const BattleCore::SkillShootTargetData& shot) {
  SkillRepeatHandleVisual* handle = FindHandle(handleId, skillId);
  // Translates the kernel's shot into view terms. If the target entity has no actor in the view,
  // the shot is dropped for every kind of handle, including sounds and hiding that would need only
  // the caster.
  if (!handle || !ActorManager::HasInstance()) return;
  GameActor* target = ActorManager::Instance().GetActorByEntity(shot.m_target.Get());
  if (!IsPresent(target)) return;
  const engine::Vec3 dir = TsToVec(shot.m_inDir);
  const SkillShootTargetDataVisual notice(target, shot.m_isMiss, shot.m_isDead, dir.x, dir.y, dir.z);
  // The notice lives on this stack frame, so a handle must copy what it needs and not keep the
  // pointer.
  handle->OnShootTarget(OwnActor(), &notice);
}

void SkillRepeatVisualMgr::OnHitScene(uint32_t handleId, uint32_t skillId, const BattleCore::HitWallTriggerData& hit) {
  SkillRepeatHandleVisual* handle = FindHandle(handleId, skillId);
  if (!handle) return;
  // Positions and directions change from the kernel's vectors to the engine's here, so handles
  // never deal with kernel number types for a wall hit.
  const HitWallTriggerDataVisual notice{.hitPos = TsToVec(hit.hitPos),
                                        .hitNormal = TsToVec(hit.hitNormal),
                                        .hitInDir = TsToVec(hit.hitInDir),
                                        .wallLayer = hit.wallLayer};
  handle->OnHitScene(OwnActor(), notice);
}

void SkillRepeatVisualMgr::OnSelfTrigger(uint32_t handleId, uint32_t skillId) {
  if (SkillRepeatHandleVisual* handle = FindHandle(handleId, skillId)) handle->OnSelfTrigger(OwnActor());
}

}  // namespace LumoGame
