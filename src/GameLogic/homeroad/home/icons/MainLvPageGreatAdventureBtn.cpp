/*
 * Shows, marks and opens the dice-board icon on the level page. Visibility is worked out again
 * when an activity opens or closes or when this feature opens, while the red point follows the
 * board's own refresh event and equipment changes. Both answers come from the data managers at the
 * moment of the call, so the button stores nothing.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageGreatAdventureBtn.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"

namespace LumoGame {

namespace {

constexpr int32_t kFunc = static_cast<int32_t>(GreatAdventureDataMgr::kFuncType);

}  // namespace

void MainLvPageGreatAdventureBtn::OnCreate() { Init(kFunc); }

void MainLvPageGreatAdventureBtn::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::GreatAdventureRefreshRed, &MainLvPageGreatAdventureBtn::RefreshRedPoint);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvPageGreatAdventureBtn::RefreshRedPoint);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageGreatAdventureBtn::CheckFuncOpen);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLvPageGreatAdventureBtn::OnFuncOpen);
}

void MainLvPageGreatAdventureBtn::OnFuncOpen(ResDef::FuncType type) {
  // The event reports the opening of any feature, so types other than this icon's are dropped
  // before the check.
  if (static_cast<int32_t>(type) == kFunc) CheckFuncOpen();
}

void MainLvPageGreatAdventureBtn::CheckFuncOpen() {
  // Both gates are needed: an open activity stays hidden until the player's feature is open as
  // well.
  ShowWhen(IsFuncOpen(kFunc) && ActivityDataMgr::Instance().IsActivtyOpen(GreatAdventureDataMgr::kActivityType));
}

void MainLvPageGreatAdventureBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(GreatAdventureDataMgr::Instance().AnyRed());
}

void MainLvPageGreatAdventureBtn::Onclick(MainLevelPageBtnBase&) {
  if (auto* ui = GameEvent::Get<IGreatAdventureUI>()) ui->ShowGreatAdventureUI();
}

}  // namespace LumoGame
