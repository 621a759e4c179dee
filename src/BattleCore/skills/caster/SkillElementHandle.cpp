#include "BattleCore/skills/caster/SkillElementHandle.h"

#include <atomic>
#include <exception>
#include <functional>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// A failing presentation callback is reported to the host and logged; the battle goes on.
void CallVisual(const std::function<void(uint32_t)>& callback, uint32_t handleGID, const char* name, uint32_t skillId) {
  if (!callback) return;
  try {
    callback(handleGID);
  } catch (const std::exception& e) {
    std::string title = lumo::Format("[Exception]SkillPlayVisualInterface.{0}. skillId:{1}.", name, skillId);
    if (IBattleCoreDriver* driver = BattleContext::Driver()) driver->ReportException(title, e.what());
    BLogger::Warning("{0}||{1}", title, e.what());
  }
}

}  // namespace

uint32_t SkillElementHandle::NextHandleGID() {
  static std::atomic<uint32_t> s_nextHandleGID = 1;
  return s_nextHandleGID.fetch_add(1, std::memory_order_relaxed);
}

BattleContext& SkillElementHandle::Context() const { return m_casterActor.Get()->Context(); }

void SkillElementHandle::Init(SkillPlayData& play, SkillDamageAttrs damageAttr) {
  m_handleGID = NextHandleGID();
  m_casterActor = play.CasterActor();
  m_damageAttr = damageAttr;
  m_playData = &play;
  m_skillId = play.m_skillId;
  m_status = SkillElementStatus::ELEM_STATUS_INIT;
  OnInit();
}

void SkillElementHandle::Start(SkillPlayData& play, SkillTriggleEvent eventType) {
  if (m_status != SkillElementStatus::ELEM_STATUS_INIT) return;
  m_status = SkillElementStatus::ELEM_STATUS_RUN;
  OnStart(play, eventType);
}

void SkillElementHandle::Stop() {
  if (m_status == SkillElementStatus::ELEM_STATUS_STOP) return;
  const bool wasRunning = m_status == SkillElementStatus::ELEM_STATUS_RUN;
  m_status = SkillElementStatus::ELEM_STATUS_STOP;
  if (wasRunning) OnStop();
}

void SkillElementHandle::Destroy() {
  if (m_status == SkillElementStatus::ELEM_STATUS_RUN) {
    m_status = SkillElementStatus::ELEM_STATUS_STOP;
    OnStop();
  }
  OnDestroy();
}

SkillRepeatMgr* SkillElementHandle::GetRepeatTrigger() const {
  ActorEntity* caster = CasterActor();
  SkillCaster* skillCaster = caster ? caster->GetSkillCaster() : nullptr;
  return skillCaster ? skillCaster->RepeatTriggerMgr() : nullptr;
}

void NotifyVisualHandleStart(SkillElementHandle& handle) {
  if (SkillPlayData* play = handle.PlayData())
    CallVisual(play->VisualInterface.OnHandleStart, handle.m_handleGID, "OnHandleStart", handle.m_skillId);
}

void NotifyVisualHandleStop(SkillElementHandle& handle) {
  if (SkillPlayData* play = handle.PlayData())
    CallVisual(play->VisualInterface.OnHandleStop, handle.m_handleGID, "OnHandleStop", handle.m_skillId);
}

void NotifyVisualHandleDestroy(SkillElementHandle& handle) {
  if (SkillPlayData* play = handle.PlayData())
    CallVisual(play->VisualInterface.OnHandleDestroy, handle.m_handleGID, "OnHandleDestroy", handle.m_skillId);
}

}  // namespace BattleCore
