/*
 * Decides whether the home pop-up step shows the special sale or ends at once. A step that starts
 * before the offer has arrived, seen by its sub-id of 0, ends but remembers that it was early, and
 * the next data event asks for one re-check. Once the window is shown, the step stays open until
 * the window's close event ends it.
 */
#include "GameLogic/commerce/welfare/offers/ShowSpecialSaleGiftProgress.h"

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/offers/SpecialSaleGiftUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame {

void ShowSpecialSaleGiftProgress::Init() {
  AddEventListener(IWelfareUI_Event::SpecialSaleDataChange, this, &ShowSpecialSaleGiftProgress::SpecialSaleDataChange);
  AddEventListener(IWelfareUI_Event::OnSpecialSaleUIClose, this, &ShowSpecialSaleGiftProgress::OnSpecialSaleUIClose);
}

bool ShowSpecialSaleGiftProgress::CheckIsNewDay() {
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // The saved time is written by SpecialSaleGiftUI when it is destroyed, so the day counts as used
  // once the window has gone, not when it opens.
  return TimeUtil::GetSpanDay(save.LastDailyAutoShowTime, static_cast<int32_t>(TimeUtil::GetServerSeconds()), 0) > 0;
}

void ShowSpecialSaleGiftProgress::StartProgress() {
  auto& data = WelfareDataMgr::Instance();
  m_waitingDailyInfo = data.GetSpecialSaleData().ActivitySubID == 0;
  if (m_waitingDailyInfo || !data.CheckSpecialSaleGiftOpen() || !CheckIsNewDay() ||
      !UISys::Mgr().CheckWindowValid<GameMainUI>()) {
    EndProgress();
    return;
  }
  GameEvent::Get<IWelfareUI>()->ShowSpecialSaleUI();
  // A battle window over the home screen means the queue ran at the wrong time: report it and take the offer away.
  if (UISys::Mgr().GetUIWindowByType("BattleMainUI") != nullptr ||
      UISys::Mgr().GetUIWindowByType("WorldBossBattleMainUI") != nullptr) {
    ZCrashReport::ReportException("ShowSpecialSaleGiftProgress error ", "游戏局内界面显示限购弹窗",
                                  ZLogger::StackTrace());
    UISys::Mgr().CloseWindow<SpecialSaleGiftUI>();
  }
}

void ShowSpecialSaleGiftProgress::SpecialSaleDataChange() {
  if (!m_waitingDailyInfo) return;
  // Cleared before the re-check is asked for, so a StartProgress that follows can set it afresh,
  // and later data changes do not ask again.
  m_waitingDailyInfo = false;
  RequestReCheck();
}

}  // namespace LumoGame
