/*
 * A main-page button that opens its window, shows a red dot while an award is waiting, and depends
 * on several conditions for being shown.
 */
#include "GameLogic/xiakexing/MainLvXiaKeXingBtn.h"

#include "Engine/ui/Text.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IXiaKeXingLogic.h"
#include "GameLogic/events/IXiaKeXingUI.h"
#include "GameLogic/shop/ui/ShopUIController.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/welfare/WelfareDataMgr.h"
#include "GameLogic/xiakexing/XiaKeXingDataMgr.h"

namespace LumoGame {

namespace {

constexpr const char* kCaptionColor = "ffdb5c";

}  // namespace

bool MainLvXiaKeXingBtn::ShowCondition() {
  // The tests run from left to right and stop at the first that fails: the function must be open,
  // the event running, charging not shielded and the shop showable.
  return IsFuncOpen(kFuncType) && XiaKeXingDataMgr::Instance().IsXiaKeXingOpen() && !WelfareDataMgr::IsShieldCharge() &&
         ShopUIController::CanShowShop();
}

void MainLvXiaKeXingBtn::OnCreate() {
  Init(kFuncType);
  m_textName->SetColor(UICommonCfg::ParseColor(kCaptionColor));
}

void MainLvXiaKeXingBtn::RegisterEvent() {
  // The event's opening state is part of this data, so a change has the button's availability
  // checked again.
  AddUIEvent(IXiaKeXingLogic_Event::OnXiaKeXingDataChange, &MainLvXiaKeXingBtn::CheckFuncOpen);
}

void MainLvXiaKeXingBtn::RefreshRedPoint() { m_goRedPoint->SetActive(XiaKeXingDataMgr::Instance().HaveAward()); }

void MainLvXiaKeXingBtn::Onclick(MainLevelPageBtnBase&) { GameEvent::Get<IXiaKeXingUI>()->ShowXiaKeXingMainUI(); }

}  // namespace LumoGame
