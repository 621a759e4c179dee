/*
 * Each target gift type gets its own step here, and the subclasses differ only in the type, the
 * WelfareDataMgr flag and the close event they hand to the base. A data change recomputes
 * m_shouldShow and asks the queue for another look. StartProgress then either opens the window or
 * ends the step at once. Once a window is open, only the matching close event ends the step.
 */
#include "GameLogic/commerce/welfare/offers/TargetGiftProgress.h"

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

using net::TargetGiftType;

void TargetGiftProgress::Init() {
  // The event differs per type, so closing the rank window ends the rank step and leaves the other
  // five alone.
  AddEventListener(m_closeEvent, this, &TargetGiftProgress::OnGiftUIClose);
  AddEventListener(IWelfareUI_Event::TargetGiftDataChange, this, &TargetGiftProgress::OnTargetGiftDataChange);
}

void TargetGiftProgress::OnTargetGiftDataChange() {
  const WelfareDataMgr& data = WelfareDataMgr::Instance();
  // Recomputed on every change, so a gift that stops being open before its turn is withdrawn
  // again. m_flag is a member pointer: the rank step, for example, reads m_levelRank here.
  m_shouldShow = data.CheckTargetGiftOpen(static_cast<uint32_t>(m_type)) && data.*m_flag;
  if (m_shouldShow) RequestReCheck();
}

void TargetGiftProgress::StartProgress() {
  if (!m_shouldShow) {
    EndProgress();
    return;
  }
  // Cleared before the window opens, so a second start without a new data change ends at once
  // instead of opening the window twice.
  m_shouldShow = false;
  GameEvent::Get<IWelfareUI>()->ShowTargetGiftUI(m_type);
}

void TargetGiftProgress::OnGiftUIClose() {
  EndProgress();
  WelfareDataMgr::Instance().*m_flag = false;
}

TargetGiftBreakChapterProgress::TargetGiftBreakChapterProgress()
    : TargetGiftProgress(TargetGiftType::TARGET_GIFT_TYPE_CHAPTER, &WelfareDataMgr::m_breakChapter,
                         ILevelUI_Event::OnTargetGiftBreakChapterUIClose) {}

TargetGiftBreakLevelProgress::TargetGiftBreakLevelProgress()
    : TargetGiftProgress(TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL, &WelfareDataMgr::m_breakLevel,
                         ILevelUI_Event::OnTargetGiftBreakLevelUIClose) {}

TargetGiftLoseChapterProgress::TargetGiftLoseChapterProgress()
    : TargetGiftProgress(TargetGiftType::TARGET_GIFT_TYPE_LOSE_CHAPTER, &WelfareDataMgr::m_loseChapter,
                         ILevelUI_Event::OnTargetGiftLoseChapterUIClose) {}

TargetGiftNewbieFashionProgress::TargetGiftNewbieFashionProgress()
    : TargetGiftProgress(TargetGiftType::TARGET_GIFT_TYPE_NEWBIE_FASHION, &WelfareDataMgr::NewbieFashion,
                         ILevelUI_Event::OnTargetGiftNewbieFashionUIClose) {}

TargetGiftGrowthProgress::TargetGiftGrowthProgress()
    : TargetGiftProgress(TargetGiftType::TARGET_GIFT_TYPE_GROWTH, &WelfareDataMgr::Growth,
                         ILevelUI_Event::OnTargetGiftGrowthUIClose) {}

TargetGiftRankProgress::TargetGiftRankProgress()
    : TargetGiftProgress(TargetGiftType::TARGET_GIFT_TYPE_RANK, &WelfareDataMgr::m_levelRank,
                         ILevelUI_Event::OnTargetGiftRankUIClose) {}

}  // namespace LumoGame
