/*
 * Runs five lottery-event icons on the level page. They share one pattern: OnCreate sets up the
 * icon by its row number, RegisterEvent ties data pushes to the red point and opening events to
 * CheckFuncOpen, and Onclick opens the event's window. Visibility and red points are read from the
 * data managers on each call. The layered wheel differs in keeping its own countdown to the next
 * free draw, and the three-day event in replacing its picture and name from its configuration.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageLotteryBtns.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopMainUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IThemeShopUI.h"
#include "GameLogic/framework/events/IThreeDayActUI.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

namespace {

constexpr int32_t kThemeShopFunc = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_THEME_EXCHANGE_MALL);
constexpr int32_t kThemeShopActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_THEME_EXCHANGE_MALL);
constexpr int32_t kCarnivalActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_TRIBAL_CARNIVAL_ACT);
constexpr int32_t kThreeDayFunc = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_THREE_DAY_ACT);

}  // namespace

// ---- Theme shop ----

void MainLevelPageThemeShopBtn::OnCreate() { Init(kThemeShopFunc); }

void MainLevelPageThemeShopBtn::RegisterEvent() {
  AddUIEvent(IThemeShopUI_Event::UpdateThemeShopData, &MainLevelPageThemeShopBtn::RefreshRedPoint);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLevelPageThemeShopBtn::CheckFuncOpen);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLevelPageThemeShopBtn::OnFuncOpen);
}

void MainLevelPageThemeShopBtn::OnFuncOpen(ResDef::FuncType type) {
  // The event is sent for any feature, so only the theme shop's own type leads to a new check.
  if (static_cast<int32_t>(type) == kThemeShopFunc) CheckFuncOpen();
}

void MainLevelPageThemeShopBtn::CheckFuncOpen() {
  // The feature has to be open, and the activity may be open or in its delay period after closing.
  ShowWhen(IsFuncOpen(kThemeShopFunc) && ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kThemeShopActivity));
}

void MainLevelPageThemeShopBtn::RefreshRedPoint() {
  const auto& data = ThemeShopDataMgr::Instance();
  // Two independent reasons light the dot: the entrance flag, which a tap clears, and an
  // affordable exchange, which a tap leaves alone.
  m_goRedPoint->SetActive(data.EntranceRed() || data.CheckCanExchange());
}

void MainLevelPageThemeShopBtn::Onclick(MainLevelPageBtnBase&) {
  UISys::Mgr().ShowWindowAsync<ThemeShopMainUI>({}, false);
  // The flag must be cleared before RefreshRedPoint reads it, or the dot would stay lit after the
  // tap. If something can still be exchanged, the dot stays on regardless.
  ThemeShopDataMgr::Instance().SetEntranceRed(false);
  RefreshRedPoint();
}

// ---- Tribal carnival ----

void MainLvPageTribalCarnivalBtn::OnCreate() { Init(kIconRow); }

void MainLvPageTribalCarnivalBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageTribalCarnivalBtn::CheckFuncOpen);
  // Login, gift, lottery and exchange data each feed one of the conditions in RefreshRedPoint, so
  // all four pushes lead to the same handler.
  auto refresh = &MainLvPageTribalCarnivalBtn::RefreshRedPoint;
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalLoginDataChanged, refresh);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalGiftDataChanged, refresh);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalLotteryDataChanged, refresh);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalExchangeInfoChanged, refresh);
}

void MainLvPageTribalCarnivalBtn::CheckFuncOpen() {
  // Unlike the theme shop, this asks for the activity to be open and grants no delay period, so
  // the icon goes when the activity closes.
  ShowWhen(ActivityDataMgr::Instance().IsActivtyOpen(kCarnivalActivity));
}

// Any tab's red point lights the icon.
void MainLvPageTribalCarnivalBtn::RefreshRedPoint() {
  const auto& data = TribalCarnivalDataMgr::Instance();
  m_goRedPoint->SetActive(data.CheckSevenLoginRedPoint() || data.HaveExchangeReward() || data.HaveLotteryRed() ||
                          data.HasGiftRedPoint());
}

void MainLvPageTribalCarnivalBtn::Onclick(MainLevelPageBtnBase&) {
  GameEvent::Get<ITribalCarnivalUI>()->ShowTribalCarnivalMainUI();
}

// ---- Choose-your-pool ----

void MainLvPageTimeLuckBtn::OnCreate() { Init(TimeLuckDataMgr::kFuncType); }

void MainLvPageTimeLuckBtn::RegisterEvent() {
  // A data push touches the red point alone; visibility changes only through the two opening
  // events below.
  AddUIEvent(IDiyTreasuryUI_Event::RefreshTimeLuckDataInfo, &MainLvPageTimeLuckBtn::RefreshRedPoint);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageTimeLuckBtn::CheckFuncOpen);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLvPageTimeLuckBtn::OnFuncOpen);
}

void MainLvPageTimeLuckBtn::OnFuncOpen(ResDef::FuncType type) {
  // Ignores the opening of other features, which cannot change this icon.
  if (static_cast<int32_t>(type) == TimeLuckDataMgr::kFuncType) CheckFuncOpen();
}

void MainLvPageTimeLuckBtn::CheckFuncOpen() {
  ShowWhen(IsFuncOpen(TimeLuckDataMgr::kFuncType) &&
           ActivityDataMgr::Instance().IsActivtyOpenAndDelay(TimeLuckDataMgr::kActivityType));
}

void MainLvPageTimeLuckBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(TimeLuckDataMgr::Instance().CheckHaveAwardCanGet());
}

void MainLvPageTimeLuckBtn::Onclick(MainLevelPageBtnBase&) { GameEvent::Get<IDiyTreasuryUI>()->ShowDiyTreasuryUI(); }

// ---- The layered wheel ----

void MainLvPageYongPanBtn::OnCreate() {
  Init(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_PEAK_ACT));
  // Data that came before this button registered its events would otherwise go unnoticed, so the
  // countdown and red point are set up from the stored state at once.
  OnDataChanged();
}

void MainLvPageYongPanBtn::RegisterEvent() {
  // Data pushes go to OnDataChanged and not straight to RefreshRedPoint, because the countdown has
  // to be reset along with the dot.
  AddUIEvent(IWelfareUI_Event::UpdateYongPanData, &MainLvPageYongPanBtn::OnDataChanged);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageYongPanBtn::CheckFuncOpen);
}

void MainLvPageYongPanBtn::CheckFuncOpen() {
  ShowWhen(ActivityDataMgr::Instance().IsActivtyOpenAndDelay(YongPanDataMgr::kActivityType));
}

// The countdown starts again from each push's free time.
void MainLvPageYongPanBtn::OnDataChanged() {
  m_freeLeft = YongPanDataMgr::Instance().YongPanData().FreeResetTime;
  // The old timer is stopped first. Were it left running, two timers would each take one off
  // m_freeLeft per second and the free draw would light up too early.
  KillTimer(m_freeTimer);
  // Zero or less means the free draw is already due, so no timer is started and the refresh below
  // lights the dot.
  if (m_freeLeft > 0) m_freeTimer = AddLoopTimer(1, &MainLvPageYongPanBtn::TickFree);
  RefreshRedPoint();
}

void MainLvPageYongPanBtn::TickFree() {
  // With a FreeResetTime of 3 the ticks leave 2, 1 and 0, and the third one stops the timer and
  // refreshes the dot. Earlier ticks leave the dot alone, since it depends only on whether the
  // count has reached zero.
  if (--m_freeLeft <= 0) {
    KillTimer(m_freeTimer);
    RefreshRedPoint();
  }
}

void MainLvPageYongPanBtn::RefreshRedPoint() {
  // m_freeLeft has to be current before this runs. Its initial 0 counts as a free draw being due,
  // which is why OnDataChanged loads it first.
  m_goRedPoint->SetActive(YongPanDataMgr::Instance().CheckHaveCanGetRoundsAward() || m_freeLeft <= 0);
}

void MainLvPageYongPanBtn::Onclick(MainLevelPageBtnBase&) { GameEvent::Get<IWelfareUI>()->ShowYongPanUI(); }

// ---- Three-day event ----

void MainLvPageThreeDayActBtn::OnCreate() {
  Init(kThreeDayFunc);
  // Runs after Init so that the event's own picture and name replace those of the function row.
  UpdateIconAndName();
}

void MainLvPageThreeDayActBtn::RegisterEvent() {
  // The same handler serves creation and later pushes, so a configuration that arrives late still
  // gives the icon its picture, name and red point.
  AddUIEvent(IThreeDayActUI_Event::OnThreeDayActDataUpdate, &MainLvPageThreeDayActBtn::UpdateIconAndName);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvPageThreeDayActBtn::CheckFuncOpen);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageThreeDayActBtn::CheckFuncOpen);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLvPageThreeDayActBtn::OnFuncOpen);
}

void MainLvPageThreeDayActBtn::OnFuncOpen(ResDef::FuncType type) {
  if (static_cast<int32_t>(type) == kThreeDayFunc) CheckFuncOpen();
}

void MainLvPageThreeDayActBtn::CheckFuncOpen() {
  // Needs the feature open and the activity open or in its delay period.
  ShowWhen(IsFuncOpen(kThreeDayFunc) &&
           ActivityDataMgr::Instance().IsActivtyOpenAndDelay(ThreeDayDataMgr::kActivityType));
}

// The event names and draws its own icon; before its configuration the function row's stand.
void MainLvPageThreeDayActBtn::UpdateIconAndName() {
  const net::CSNotifyThreeDayActConfig* config = ThreeDayDataMgr::Instance().ThreeDayActConfig();
  // Returning here also skips the red point, which is then first refreshed by a later push or by
  // another caller.
  if (config == nullptr) return;
  InitIcon(config->ResourceCfg.EntranceIcon);
  InitName(config->ResourceCfg.EntranceName);
  RefreshRedPoint();
}

void MainLvPageThreeDayActBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(ThreeDayDataMgr::Instance().IsShowAnyRed());
}

void MainLvPageThreeDayActBtn::Onclick(MainLevelPageBtnBase&) {
  // Nothing opens when no handler for the interface is available.
  if (auto* ui = GameEvent::Get<IThreeDayActUI>()) ui->ShowThreeDayActUI();
}

}  // namespace LumoGame
