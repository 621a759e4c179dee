/*
 * Moves an element handle through its statuses and passes its start, stop and destruction on to
 * the presentation. Init must come first, because it binds the play, caster and context that later
 * calls read. Start, Stop and Destroy change the status and call the virtual hooks, and the visual
 * handles' hooks call the notify functions, which look up the callback in the play.
 */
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
#include "Support/TypeName.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// An empty callback is skipped, since invoking an empty std::function would throw.
void CallVisual(const std::function<void(uint32_t)>& callback, SkillElementHandle& handle, const char* name) {
  if (callback) GuardVisualCall(handle, name, [&] { callback(handle.m_handleGID); });
}

}  // namespace

void GuardVisualCall(const SkillElementHandle& handle, const char* name, const std::function<void()>& call) {
  // Holds back exceptions derived from std::exception only; others pass through to the caller.
  // Without a driver the failure is still logged.
  try {
    call();
  } catch (const std::exception& e) {
    std::string title = lumo::Format("[Exception]SkillPlayVisualInterface.{0}. skillId:{1}.", name, handle.m_skillId);
    if (IBattleCoreDriver* driver = BattleContext::Driver()) driver->ReportException(title, e.what());
    BLogger::Warning("{0}||{1}", title, e.what());
  }
}

uint32_t SkillElementHandle::NextHandleGID() {
  // Numbering starts at 1, so 0 marks a handle not yet initialised. Relaxed order is enough
  // because only the uniqueness of the number matters, not its order against other memory.
  static std::atomic<uint32_t> s_nextHandleGID = 1;
  return s_nextHandleGID.fetch_add(1, std::memory_order_relaxed);
}

std::string SkillElementHandle::HandleName() const {
  std::string name = lumo::TypeName(typeid(*this));
  // In "BattleCore::SkillClearHandle" the last "::" is at index 10, so the name is taken from
  // index 12.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

BattleContext& SkillElementHandle::Context() const { return *m_context; }

void SkillElementHandle::Init(SkillPlayData& play, SkillDamageAttrs damageAttr) {
  m_handleGID = NextHandleGID();
  m_casterActor = play.CasterActor();
  m_context = &play.Context();
  m_damageAttr = damageAttr;
  m_playData = &play;
  m_skillId = play.m_skillId;
  m_status = SkillElementStatus::ELEM_STATUS_INIT;
  // Runs last so that an override can already use the play, caster and context.
  OnInit();
}

void SkillElementHandle::Start(SkillPlayData& play, SkillTriggleEvent eventType) {
  if (m_status != SkillElementStatus::ELEM_STATUS_INIT) return;
  // Set before the hook, so a nested Start does nothing and a Stop made from inside OnStart still
  // reaches OnStop.
  m_status = SkillElementStatus::ELEM_STATUS_RUN;
  OnStart(play, eventType);
}

void SkillElementHandle::Stop() {
  if (m_status == SkillElementStatus::ELEM_STATUS_STOP) return;
  // A handle stopped while waiting goes straight to the stop status without OnStop, and a later
  // Start is then refused.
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
  if (SkillPlayData* play = handle.PlayData()) CallVisual(play->VisualInterface.OnHandleStart, handle, "OnHandleStart");
}

void NotifyVisualHandleStop(SkillElementHandle& handle) {
  if (SkillPlayData* play = handle.PlayData()) CallVisual(play->VisualInterface.OnHandleStop, handle, "OnHandleStop");
}

void NotifyVisualHandleDestroy(SkillElementHandle& handle) {
  if (SkillPlayData* play = handle.PlayData())
    CallVisual(play->VisualInterface.OnHandleDestroy, handle, "OnHandleDestroy");
}

}  // namespace BattleCore
