/*
 * Connects the level page's icon to QYSHDataMgr: events trigger a new evaluation, the manager
 * supplies the open state and the red point, and a click asks the event's UI to open its main
 * window.
 */
#include "GameLogic/activities/gathering/MainLvPageQYSHBtn.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

constexpr auto kFunc = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_GATHERING_OF_HEROES);

}  // namespace

void MainLvPageQYSHBtn::OnCreate() {
  Init(kFunc);
  RefreshRedPoint();
}

// The red point sums up four kinds of data, so a change in any one of them recomputes the whole of
// it.
void MainLvPageQYSHBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageQYSHBtn::CheckFuncOpen);
  AddUIEvent(IQYSHUI_Event::OnQYSHPictureDataChanged, &MainLvPageQYSHBtn::RefreshRedPoint);
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeDataChanged, &MainLvPageQYSHBtn::RefreshRedPoint);
  AddUIEvent(IQYSHUI_Event::OnQYSHGiftDataChanged, &MainLvPageQYSHBtn::RefreshRedPoint);
  AddUIEvent(IQYSHUI_Event::OnQYSHSignDataChanged, &MainLvPageQYSHBtn::RefreshRedPoint);
}

// The feature is tested first, so while it is locked IsQYSHOpen does not run and the manager's
// stored opening times are not updated.
void MainLvPageQYSHBtn::CheckFuncOpen() { ShowWhen(IsFuncOpen(kFunc) && QYSHDataMgr::Instance().IsQYSHOpen()); }

void MainLvPageQYSHBtn::RefreshRedPoint() { m_goRedPoint->SetActive(QYSHDataMgr::Instance().AnyRedPoint()); }

void MainLvPageQYSHBtn::Onclick(MainLevelPageBtnBase&) {
  if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->ShowQYSHMainUI();
}

}  // namespace LumoGame
