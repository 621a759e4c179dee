/*
 * Links the mode's show events to its windows, which open asynchronously. Windows that need a
 * request or a boss id get it through Init in the callback; the others are simply opened. The boss
 * window has a check of the activity's time in front of it.
 */
#include "GameLogic/modes/xianyuan/XianYuanController.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/xianyuan/XianYuanRecordUI.h"
#include "GameLogic/modes/xianyuan/XianYuanUI.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void XianYuanController::RegUIMessage() {
  AddEventListener(IXianYuanMainUI_Event::ShowXianYuanMainUI, this, &XianYuanController::ShowXianYuanMainUI);
  AddEventListener(IXianYuanMainUI_Event::ShowXianYuanRecordUI, this, &XianYuanController::ShowXianYuanRecordUI);
  AddEventListener(IXianYuanMainUI_Event::ShowXianYuanUI, this, &XianYuanController::ShowXianYuanUI);
  AddEventListener(IXianYuanMainUI_Event::XianYuanBuyGiftUI, this, &XianYuanController::ShowXianYuanBuyGiftUI);
}

void XianYuanController::ShowXianYuanMainUI() { UISys::Mgr().ShowWindowAsync<XianYuanMainUI>(); }

void XianYuanController::ShowXianYuanRecordUI() {
  // Init sends the request for the records, so the window opens without lines and fills when the
  // answer comes.
  UISys::Mgr().ShowWindowAsync<XianYuanRecordUI>([](XianYuanRecordUI* window) {
    if (window != nullptr) window->Init();
  });
}

void XianYuanController::ShowXianYuanUI(uint32_t xianYuanId) {
  const auto* entry =
      ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANYUAN));
  // The end second itself counts as over: with EndTime 1000, the window opens at 999 and is
  // refused at 1000. Only the opening is checked here.
  if (entry == nullptr || static_cast<int64_t>(TimeUtil::GetServerSeconds()) >= static_cast<int64_t>(entry->EndTime)) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_XIANYUAN_RESET_TIP);
    return;
  }
  // The id is captured by value because the callback can run after this method has returned.
  UISys::Mgr().ShowWindowAsync<XianYuanUI>([xianYuanId](XianYuanUI* window) {
    if (window != nullptr) window->Init(xianYuanId);
  });
}

void XianYuanController::ShowXianYuanBuyGiftUI() { UISys::Mgr().ShowWindowAsync<XianYuanBuyGiftUI>(); }

}  // namespace LumoGame
