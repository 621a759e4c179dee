/*
 * Decides when the spring activity button shows on the main level page, when its red point lights
 * and what a click opens. Both conditions are asked of SpringActivityDataMgr each time and not
 * stored here. A change of the spring data checks the button and then the red point, while a
 * change of equipment refreshes just the red point.
 */
#include "GameLogic/activities/spring/MainLvPageSpringActivityBtn.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"

namespace LumoGame {

namespace {

constexpr int32_t kFuncSpringFestival = 339;

}  // namespace

bool MainLvPageSpringActivityBtn::ShowCondition() {
  using A = SpringActivity;
  if (SpringActivityDataMgr::IsOpen(A::Collect) || SpringActivityDataMgr::IsOpen(A::LimitGift) ||
      SpringActivityDataMgr::IsOpenAndDelay(A::Wish)) {
    return true;
  }
  const auto* card = SpringActivityDataMgr::Instance().GetGetXinChunWeekCardData();
  // With the activities closed, a week card still keeps the button up until its end by the
  // server's clock: an EndTime of 1000 shows it at 999 seconds but not at 1000.
  return card != nullptr && card->EndTime != 0 && card->EndTime > TimeUtil::GetServerSeconds();
}

bool MainLvPageSpringActivityBtn::RedCondition() {
  const auto& data = SpringActivityDataMgr::Instance();
  return data.CheckNeedReceive() || data.IsNeedFestivalSignRed() || data.CheckCanGetFestivalExchange();
}

void MainLvPageSpringActivityBtn::OnCreate() { Init(kFuncSpringFestival); }

void MainLvPageSpringActivityBtn::RefreshRedPoint() { m_goRedPoint->SetActive(RedCondition()); }

void MainLvPageSpringActivityBtn::OnSpringDataChange() {
  CheckFuncOpen();
  RefreshRedPoint();
}

void MainLvPageSpringActivityBtn::RegisterEvent() {
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &MainLvPageSpringActivityBtn::OnSpringDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvPageSpringActivityBtn::RefreshRedPoint);
}

void MainLvPageSpringActivityBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundActivityBtn);
  // If no ISpringActivityUI is found, the click plays its sound and opens nothing.
  if (auto* ui = GameEvent::Get<ISpringActivityUI>()) ui->ShowSpringActivityUI();
}

}  // namespace LumoGame
