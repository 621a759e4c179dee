/*
 * Keeps the level page's celebration icon in step with the event. Data pushes, function openings
 * and activity changes lead to CheckFuncOpen, which decides visibility and starts a one-second
 * watch; data pushes and equipment changes also refresh the red dot. The watch covers the one
 * change that no event listened to here announces, the clock running out, and then hides the icon
 * and stops itself.
 */
#include "GameLogic/activities/celebration/MainLvImmortalCelebrationBtn.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"

namespace LumoGame {

void MainLvImmortalCelebrationBtn::OnCreate() { Init(ImmortalCelebrationDataMgr::kFuncType); }

void MainLvImmortalCelebrationBtn::RegisterEvent() {
  using E = IImmortalCelebrationUI_Event;
  // All four data events share one handler, since a push for any page can alter both the icon's
  // visibility and its dot.
  for (auto event : {E::OnImmortalCelebrationSignDataChanged, E::OnImmortalCelebrationTaskDataChanged,
                     E::OnImmortalCelebrationArcheryDataChanged, E::OnImmortalCelebrationGiftDataChanged}) {
    AddUIEvent(event, &MainLvImmortalCelebrationBtn::OnDataChanged);
  }
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvImmortalCelebrationBtn::RefreshRedPoint);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvImmortalCelebrationBtn::CheckFuncOpen);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLvImmortalCelebrationBtn::OnFuncOpen);
}

void MainLvImmortalCelebrationBtn::OnDestroy() {
  // The timer calls back into this object, so it has to be gone before the object is.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  MainLevelPageBtnBase::OnDestroy();
}

void MainLvImmortalCelebrationBtn::OnDataChanged() {
  CheckFuncOpen();
  RefreshRedPoint();
}

void MainLvImmortalCelebrationBtn::OnFuncOpen(ResDef::FuncType type) {
  // The event is raised with the function that opened; others leave this icon as it is.
  if (static_cast<int32_t>(type) == ImmortalCelebrationDataMgr::kFuncType) CheckFuncOpen();
}

void MainLvImmortalCelebrationBtn::CheckFuncOpen() {
  // All three must hold: the player's function is open, the celebration data says the event is on,
  // and the activity itself is open.
  const bool show = IsFuncOpen(ImmortalCelebrationDataMgr::kFuncType) &&
                    CelebrationData().IsImmortalCelebrationOpen() &&
                    ActivityDataMgr::Instance().IsActivtyOpenAndDelay(ImmortalCelebrationDataMgr::kActivityType);
  ShowWhen(show);
  // Checked because this method runs on many events and one watch is enough. When the icon hides
  // for another reason, a running watch is left to end itself in OnWatch.
  if (show && GameTimer::IsNull(m_timer)) {
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_timer, "ImmortalCelebrationTimer", 1,
                                                    {this, &MainLvImmortalCelebrationBtn::OnWatch});
  }
}

// Hides the icon the second the event ends, without waiting for the level page's pass.
void MainLvImmortalCelebrationBtn::OnWatch() {
  if (CelebrationData().SecondsLeft() > 0) return;
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  gameObject()->SetActive(false);
}

void MainLvImmortalCelebrationBtn::RefreshRedPoint() { m_goRedPoint->SetActive(CelebrationData().AnyRedPoint()); }

void MainLvImmortalCelebrationBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundActivityBtn);
  // The click raises the interface event and does not open the window itself; with no listener
  // interface, only the sound plays.
  if (auto* ui = GameEvent::Get<IImmortalCelebrationUI>()) ui->ShowImmortalCelebrationMainUI();
}

}  // namespace LumoGame
