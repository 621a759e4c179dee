/*
 * Queues group ids as they are unlocked and shows them one by one. A data change adds an id and
 * asks for a recheck; starting the step shows the first, and each close event shows the next until
 * the queue is empty and the step ends.
 */
#include "GameLogic/combat/skillmap/SkillGroupUnlockProgress.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZEventDispatcher.h"
#include "GameLogic/framework/events/ISkillMapUI.h"

namespace LumoGame {

namespace {

// Without the unlock window no close event would ever end the step.
bool CanShowUnlockWindow() {
  // Both a missing record and an empty listener chain count as no window.
  ZEventDelegateData* record = ZEventDispatcher::Find(ISkillMapUI_Event::ShowUnlockSkillUI.Id());
  return record != nullptr && static_cast<bool>(record->Chain());
}

}  // namespace

void SkillGroupUnlockProgress::Init() {
  GameEvent::AddListener(ISkillMapUI_Event::OnUnlockSkillUIClose.Id(), this,
                         &SkillGroupUnlockProgress::OnSkillGroupUnlockUIClose);
  GameEvent::AddListener(ISkillMapUI_Event::OnSkillUnlockDataChange.Id(), this,
                         &SkillGroupUnlockProgress::OnSkillUnlockDataChange);
}

void SkillGroupUnlockProgress::OnSkillUnlockDataChange(uint32_t groupId) {
  // Repeated ids are not filtered, so each gets its own window.
  m_waitToShowQueue.push_back(groupId);
  RequestReCheck();
}

void SkillGroupUnlockProgress::ShowNext() {
  // When no window can be shown, the waiting ids stay queued.
  if (m_waitToShowQueue.empty() || !CanShowUnlockWindow()) {
    EndProgress();
    return;
  }
  const uint32_t groupId = m_waitToShowQueue.front();
  // Removed before showing, so the close event moves on to the next id and WaitingCount leaves out
  // the one on screen.
  m_waitToShowQueue.pop_front();
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->ShowUnlockSkillUI(groupId);
}

}  // namespace LumoGame
