/*
 * Ties the level page's icon to the pass: the base class is set up with the function type, and
 * visibility and red point are both worked out from the pass data manager's current state.
 */
#include "GameLogic/commerce/xiakexing/MainLvXiaKeXingBtn.h"

#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ui/ShopUIController.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXiaKeXingLogic.h"
#include "GameLogic/framework/events/IXiaKeXingUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

namespace {

constexpr const char* kCaptionColor = "ffdb5c";

}  // namespace

bool MainLvXiaKeXingBtn::ShowCondition() {
  // Before the first pass push IsXiaKeXingOpen is false, so the icon stays hidden until then.
  return IsFuncOpen(kFuncType) && XiaKeXingDataMgr::Instance().IsXiaKeXingOpen() && !WelfareDataMgr::IsShieldCharge() &&
         ShopUIController::CanShowShop();
}

void MainLvXiaKeXingBtn::OnCreate() {
  Init(kFuncType);
  m_textName->SetColor(UICommonCfg::ParseColor(kCaptionColor));
}

void MainLvXiaKeXingBtn::RegisterEvent() {
  // A push can open or close the pass, so the show condition is tested again on each one.
  AddUIEvent(IXiaKeXingLogic_Event::OnXiaKeXingDataChange, &MainLvXiaKeXingBtn::CheckFuncOpen);
}

void MainLvXiaKeXingBtn::RefreshRedPoint() { m_goRedPoint->SetActive(XiaKeXingDataMgr::Instance().HaveAward()); }

void MainLvXiaKeXingBtn::Onclick(MainLevelPageBtnBase&) { GameEvent::Get<IXiaKeXingUI>()->ShowXiaKeXingMainUI(); }

}  // namespace LumoGame
