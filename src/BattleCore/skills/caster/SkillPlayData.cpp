/*
 * Holds the state of one skill play from pool reset to teardown. After the reset the caster must
 * be set, since it supplies the context used for events and timing; the visual object and the
 * handles follow. Destination and locked target position each have a flag telling whether the
 * stored point counts.
 */
#include "BattleCore/skills/caster/SkillPlayData.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "Support/TypeName.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

void SkillPlayVisualInterface::Clear() {
  OnCreateEffectHandle = nullptr;
  OnCreateLineEffectHandle = nullptr;
  OnCreateSoundHandle = nullptr;
  OnHandleStart = nullptr;
  OnHandleStop = nullptr;
  OnHandleDestroy = nullptr;
}

SkillPlayData::SkillPlayData() = default;

// Defined here because destroying the handle list needs the full SkillElementHandle type, which
// the header only forward declares.
SkillPlayData::~SkillPlayData() = default;

void SkillPlayData::InitFromPool() {
  m_skillGID = 0;
  m_skillId = 0;
  m_skillLevel = 1;
  m_skillSpeedScale = FP::One;
  m_targetActor = nullptr;
  m_requestStop = false;
  m_status = SkillPlayStatus::PlayInit;
  m_hasVisualPlayData = false;
  m_dispData = nullptr;
  m_baseConfig = nullptr;
  m_startTime = FP::Zero;
  m_startBackTime = FP::Zero;
  m_animHandle = nullptr;
  m_handleList.clear();
  m_casterActor = nullptr;
  m_skillCaster = nullptr;
  m_context = nullptr;
  m_haveLockTargetPos = false;
  m_lockTargetPos = TSVector::zero;
  m_hasDestPos = false;
  m_destPos = TSVector::zero;
}

// The order matters. Handles go first, while the callbacks they notify are still set; the destroy
// event follows while the caster is still known; only then are the references and callbacks
// dropped.
void SkillPlayData::Destroy() {
  for (auto& handle : m_handleList) {
    if (handle) handle->Destroy();
  }
  m_handleList.clear();
  // Points into the list just cleared, so it must not outlive it.
  m_animHandle = nullptr;
  DestroyVisualObject();
  m_casterActor = nullptr;
  m_skillCaster = nullptr;
  m_dispData = nullptr;
  m_targetActor = nullptr;
  VisualInterface.Clear();
}

BattleContext& SkillPlayData::Context() const { return *m_context; }

void SkillPlayData::Status(SkillPlayStatus value) {
  // Setting the back phase again returns here, so the recorded start of that phase is not moved.
  if (value == m_status) return;
  m_status = value;
  if (value == SkillPlayStatus::PlayingBack) m_startBackTime = Context().time;
}

bool SkillPlayData::IsFrontStatus() const {
  return m_status == SkillPlayStatus::PlayingAim || m_status == SkillPlayStatus::PlayingFront;
}

bool SkillPlayData::IsRunningStatus() const {
  return m_status == SkillPlayStatus::PlayingFront || m_status == SkillPlayStatus::PlayingBack;
}

void SkillPlayData::CasterActor(ActorEntity* actor) {
  m_casterActor = actor;
  m_skillCaster = actor ? actor->GetSkillCaster() : nullptr;
  // Passing null drops the caster but keeps the last context, so Context() still works afterwards.
  if (actor) m_context = &actor->Context();
}

void SkillPlayData::CreateVisualObject() {
  ActorEntity* caster = CasterActor();
  // The flag makes a second call do nothing and pairs each play event with at most one destroy
  // event.
  if (!caster || m_hasVisualPlayData) return;
  auto* param = EntityVisualEventParam::CreateEventParam<EntityVisualSkillPlayParam>(Context(), ACTOR_SKILL_PLAY);
  param->m_skillGID = m_skillGID;
  param->m_skillId = m_skillId;
  param->m_skillDispId = m_skillDispId;
  param->m_dispData = m_dispData;
  param->m_entityPlayData = this;
  // Set before sending, so a listener that calls back into this method does not raise the event
  // twice.
  m_hasVisualPlayData = true;
  caster->SendVisualEvent(ACTOR_SKILL_PLAY, PooledVisualParam{param}, false, true);
}

void SkillPlayData::DestroyVisualObject() {
  ActorEntity* caster = CasterActor();
  if (!m_hasVisualPlayData || !caster) return;
  // Cleared before the event goes out, so a repeated or nested call sends nothing more.
  m_hasVisualPlayData = false;
  auto* param = EntityVisualEventParam::CreateEventParam<EntityVisualSkillDestroyParam>(Context(), ACTOR_SKILL_DESTROY);
  param->m_skillGID = m_skillGID;
  param->m_skillId = m_skillId;
  caster->SendVisualEvent(ACTOR_SKILL_DESTROY, PooledVisualParam{param}, false, true);
}

// Takes ownership in every case. A null handle returns false without a log line, while one with a
// bad configuration is logged and then freed on return, never having entered the list.
bool SkillPlayData::AddElementHandle(std::unique_ptr<SkillElementHandle> handle) {
  if (!handle) return false;
  std::string errorField;
  std::string error = handle->CheckElementConfig(errorField);
  if (error.empty()) {
    m_handleList.push_back(std::move(handle));
    return true;
  }
  BLogger::Warning("skill elemnet config[{0}] error: {1}, RandomSkillLibraryId[{2}]", handle->HandleName(), error,
                   m_skillId);
  return false;
}

void SkillPlayData::SetDestPosition(const TSVector& pos) {
  m_hasDestPos = true;
  m_destPos = pos;
}

bool SkillPlayData::TryGetDestPosition(TSVector& pos) const {
  // The output is written either way, so on false the caller's earlier value is replaced by zero.
  pos = m_hasDestPos ? m_destPos : TSVector::zero;
  return m_hasDestPos;
}

void SkillPlayData::SetLockTarget(ActorEntity* actor) {
  m_targetActor = actor;
  m_haveLockTargetPos = actor != nullptr;
  // Stores the position at the moment of locking; later movement of the target does not change it.
  // Locking null leaves the old point in place, but the cleared flag keeps TryGetFireTargetPos
  // from returning it.
  if (actor) m_lockTargetPos = actor->Position();
}

bool SkillPlayData::TryGetFireTargetPos(TSVector& pos) const {
  pos = m_haveLockTargetPos ? m_lockTargetPos : TSVector::zero;
  return m_haveLockTargetPos;
}

}  // namespace BattleCore
