// The new-chapter step of the home pop-up queue. Kept apart from the player model's headers, whose level record
// shares a name with the level tables'.

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

// ---- new chapter ----

void UnlockChapterProgress::Init() {
  AddEventListener(IActorLogicEvent_Event::OnMainPlayerLevelDataChange, this,
                   &UnlockChapterProgress::OnLevelDataChange);
  AddEventListener(ILevelUI_Event::OnUnlockNewChapterUIClose, this, &UnlockChapterProgress::OnChapterUIClose);
  // The logout reset also sets the starting state, so a new session and a fresh start begin alike.
  OnRoleLogout();
}

void UnlockChapterProgress::OnRoleLogout() {
  m_shouldShowUnlockUI = false;
  m_shouldShowDifficult = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
  m_lastMaxUnlockChapterId.clear();
  m_waiting = false;
}

// Compares the newest unlocked chapter of difficulties 1 to 3 with the stored ids and marks at
// most one pop-up as due. An id met for the first time is only a baseline, so chapters unlocked
// before login show nothing.
void UnlockChapterProgress::OnLevelDataChange() {
  const int32_t normalType = static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL);
  for (int32_t k = 1; k <= 3; ++k) {
    const int32_t id = ActorHelper::GetCurUnlockChapterID(k, normalType);
    auto found = m_lastMaxUnlockChapterId.find(k);
    if (found == m_lastMaxUnlockChapterId.end()) {
      m_lastMaxUnlockChapterId[k] = id;
      continue;
    }
    const int32_t last = found->second;
    if (id == last || last == kNotSeen) {
      if (k == 1 && id == last) {
        // The normal difficulty has not moved: a due pop-up is cancelled.
        m_shouldShowUnlockUI = false;
        // Leaving here also keeps the stored ids of difficulties 2 and 3 as they were.
        return;
      }
      found->second = id;
      continue;
    }
    // The lowest difficulty wins: if 1 and 2 move together, 1 is shown and 2 is only stored. If
    // the due difficulty moves again, StartProgress picks up the newer id from the map.
    if (m_shouldShowUnlockUI && k >= m_shouldShowDifficult) {
      found->second = id;
      continue;
    }
    const ResDef::ChapterConfig* row = LevelCfgMgr::Instance().GetChapterCfg(id);
    // The id is not stored without a row, so the next change compares it again. A locked chapter,
    // by contrast, is stored below without a pop-up.
    if (row == nullptr) continue;
    if (row->IsLocked != 1) {
      m_shouldShowUnlockUI = true;
      m_shouldShowDifficult = k;
    }
    found->second = id;
  }
  if (m_shouldShowUnlockUI) RequestReCheck();
}

void UnlockChapterProgress::StartProgress() {
  if (!m_shouldShowUnlockUI) {
    EndProgress();
    return;
  }
  // Cleared before the window opens, so that a later run does not show the same chapter again.
  m_shouldShowUnlockUI = false;
  if (!m_lastMaxUnlockChapterId.contains(m_shouldShowDifficult)) {
    EndProgress();
    return;
  }
  const int32_t chapterId = m_lastMaxUnlockChapterId[m_shouldShowDifficult];
  const int32_t difficulty = m_shouldShowDifficult;
  // Must be set before the window is asked for: the failure path below goes through
  // OnChapterUIClose, which does nothing unless the step is waiting.
  m_waiting = true;
  UISys::Mgr().ShowWindowAsync<UnlockNewChapterUI>(
      {this, [this, chapterId, difficulty](UnlockNewChapterUI* window) {
         if (window == nullptr) {
           OnChapterUIClose();  // a window that cannot open does not hold the queue
           return;
         }
         window->InitUI(chapterId, difficulty);
       }});
}

void UnlockChapterProgress::OnChapterUIClose() {
  if (!m_waiting) return;
  // Cleared before EndProgress, which may start the next step at once; a repeated close event then
  // finds nothing to end.
  m_waiting = false;
  EndProgress();
}

}  // namespace LumoGame
