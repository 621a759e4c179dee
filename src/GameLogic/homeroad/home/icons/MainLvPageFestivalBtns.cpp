/*
 * Drives the level page's two festival icons. Each button asks the data managers whether it should
 * show, listens for UI events that may change its visibility or red point, and on a tap plays a
 * sound and calls an event interface to open the window. The state lives in the managers, so each
 * refresh reads it afresh. The charge icon also takes its picture and name from the festival
 * configuration, and therefore redraws when that configuration changes.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageFestivalBtns.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFireworksUI.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"

namespace LumoGame {

namespace {

constexpr int32_t kFuncHolidayActIcon = 336;
// OnCreate in the header passes the same 320 to Init as a literal, so the two must change
// together.
constexpr int32_t kFuncFireworks = 320;

bool HolidayOpen(HolidayActivity type) { return HolidayActDataMgr::Open(type); }

}  // namespace

// ---- The festival charge activities ----

bool MainLvPageHolidayActBtn::ShowCondition() {
  using A = HolidayActivity;
  // One open activity out of these five is enough, and the loop stops at the first hit. An
  // activity that is not in the list cannot bring the icon up by itself.
  for (A type : {A::CumuCharge, A::CumuConsume, A::LianXuCharge, A::LevelLimitGift, A::CollectWords}) {
    if (HolidayOpen(type)) return true;
  }
  return false;
}

bool MainLvPageHolidayActBtn::RedCondition() {
  const auto& d = HolidayActDataMgr::Instance();
  // The first two signals count only while their own activity is open, so a state left over from a
  // closed one lights nothing. The other three are taken from the manager as they stand.
  return (d.IsHavaDoneActive() && HolidayOpen(HolidayActivity::CumuConsume)) ||
         (d.CheckLianXuRedNode() && HolidayOpen(HolidayActivity::LianXuCharge)) || d.IsNeedLevelLimitGiftRed() ||
         d.CheckCanGetFestivalExchange() || d.CheckIsCanGetChargeEntry();
}

void MainLvPageHolidayActBtn::OnCreate() {
  HolidayActNetMgr::Instance().SendGetCumuChargeConfReq();
  HolidayActNetMgr::Instance().SendGetCumuChargeDataReq();
  Init(kFuncHolidayActIcon);
}

void MainLvPageHolidayActBtn::CheckFuncOpen() {
  ShowWhen(ShowCondition());
  // The active state is read after ShowWhen, so a hidden icon skips the picture and name update.
  if (gameObject()->ActiveSelf()) UpdateImg();
}

void MainLvPageHolidayActBtn::UpdateImg() {
  const auto& cfg = HolidayActDataMgr::Instance().FestActCfg();
  // Without a festival configuration the icon keeps its present picture and name until
  // OnFestActCfgChange or another caller runs this again.
  if (!cfg) return;
  InitIcon(cfg->EntranceIcon);
  InitName(cfg->EntranceName);
}

void MainLvPageHolidayActBtn::RefreshRedPoint() { m_goRedPoint->SetActive(RedCondition()); }

void MainLvPageHolidayActBtn::RegisterEvent() {
  auto refresh = &MainLvPageHolidayActBtn::RefreshRedPoint;
  AddUIEvent(IHolidayActUI_Event::UpdataLimitChargeData, refresh);
  AddUIEvent(IHolidayActUI_Event::RefreshLianXuCharge, refresh);
  AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData, refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, refresh);
  AddUIEvent(IHolidayActUI_Event::UpdataTotalChargeData, refresh);
  AddUIEvent(IHolidayActUI_Event::UpdataLevelLimitGift, refresh);
  // This event is bound a second time because it refreshes the picture as well as the red point.
  AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData, &MainLvPageHolidayActBtn::UpdateImg);
  AddUIEvent(IHolidayActUI_Event::OnFestActCfgChange, &MainLvPageHolidayActBtn::UpdateImg);
}

void MainLvPageHolidayActBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundActivityBtn);
  GameEvent::Get<IHolidayActUI>()->ShowHolidayActUI(HolidayActType::HolidayAct_CHARGE_GIFT);
}

// ---- The fireworks lottery ----

bool MainLvPageFireworksBtn::ShowCondition() {
  const auto& activities = ActivityDataMgr::Instance();
  // The feature must be open in either case; the activity may be open or still in its delayed
  // disappearance.
  return IsFuncOpen(kFuncFireworks) && (activities.IsActivtyOpen(FireworksDataMgr::kActivityType) ||
                                        activities.IsActivityDelayDisappear(FireworksDataMgr::kActivityType));
}

void MainLvPageFireworksBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(FireworksDataMgr::Instance().CheckCanOperate());
}

void MainLvPageFireworksBtn::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvPageFireworksBtn::CheckFuncOpen);
  AddUIEvent(IFireworksUI_Event::FireworksDataChange, &MainLvPageFireworksBtn::CheckFuncOpen);
}

void MainLvPageFireworksBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundActivityBtn);
  GameEvent::Get<IFireworksUI>()->ShowFireworksUI();
}

}  // namespace LumoGame
