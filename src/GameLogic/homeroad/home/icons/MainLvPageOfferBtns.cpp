/*
 * Handles five offer icons on the level page: visibility, red point and what a tap opens. Events
 * lead to CheckFuncOpen or RefreshRedPoint, which read the data managers anew. Most taps open a
 * window directly, but the super month card first needs its goods queried and otherwise sends that
 * request. The seven-day icon also runs a one-second timer, because it must disappear when its end
 * time is reached even if no event arrives.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageOfferBtns.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyUI.h"
#include "GameLogic/commerce/welfare/diy/DiamondDiyUI.h"
#include "GameLogic/commerce/welfare/diy/PersonalDiyUI.h"
#include "GameLogic/commerce/welfare/fullrice/FullRiceActUI.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFullRiceUI.h"
#include "GameLogic/framework/events/ISuperMonthCardUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

// ---- The super month card ----

void MainLvPageSuperMonthCardBtn::RegisterEvent() {
  // Both events lead to the visibility check, so even a red-point update decides again whether the
  // entrance shows.
  AddUIEvent(ISuperMonthCardUI_Event::UpdateSuperMonthCardData, &MainLvPageSuperMonthCardBtn::CheckFuncOpen);
  AddUIEvent(ISuperMonthCardUI_Event::UpdateSuperMonthCardRedPoint, &MainLvPageSuperMonthCardBtn::CheckFuncOpen);
}

void MainLvPageSuperMonthCardBtn::CheckFuncOpen() { ShowWhen(SuperMonthCardDataMgr::Instance().CheckEntranceOpen()); }

void MainLvPageSuperMonthCardBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(SuperMonthCardDataMgr::Instance().CheckRedPoint());
}

void MainLvPageSuperMonthCardBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBtnClick);
  auto& data = SuperMonthCardDataMgr::Instance();
  // Runs before the branch, so the red-point condition is updated on each tap, whether or not the
  // window can open yet.
  data.CheckRedPointRefreshCondition();
  // The window opens at once only if the goods are already known. Otherwise this tap just starts
  // the query below and opens nothing itself.
  if (data.IsQueryGoodsFinish) {
    GameEvent::Get<ISuperMonthCardUI>()->ShowSuperMonthCardUI();
    return;
  }
  // Set before the request goes out, so the flag is already in place when the answer is handled.
  data.IsStartQueryGood = true;
  ShopNetMsgMgr::Instance().QueryGoodsInfoReq();
}

// ---- The seven-day carnival ----

void MainLvPageSevenDayBtn::OnCreate() { Init(334); }

void MainLvPageSevenDayBtn::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::CheckSevenDayEntrance, &MainLvPageSevenDayBtn::CheckFuncOpen);
  AddUIEvent(IWelfareUI_Event::OnSevenDayDataChange, &MainLvPageSevenDayBtn::RefreshRedPoint);
}

void MainLvPageSevenDayBtn::CheckFuncOpen() {
  constexpr int32_t kCarnival = 33;
  // Three conditions must hold: the feature is open, the activity is open or in its delay period,
  // and the carnival's own data says it is open. The 334 is the number given to Init and must stay
  // equal to it.
  const bool open = IsFuncOpen(334) && ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kCarnival) &&
                    SevenDayHappyDataMgr::Instance().CheckActivityIsOpen();
  ShowWhen(open);
  // CheckFuncOpen runs again with each entrance event, and the null test keeps those calls from
  // stacking up further timers. No timer starts while the icon is closed.
  if (open && GameTimer::IsNull(m_timer)) m_timer = AddLoopTimer(1, &MainLvPageSevenDayBtn::CheckEnd);
}

// The end is read from the server clock, so that the icon goes at the very tick the carnival ends.
void MainLvPageSevenDayBtn::CheckEnd() {
  // The comparison is strict, so the end second itself counts as over: with an end time of 1000,
  // the tick at 999 returns and the one at 1000 hides the icon.
  if (TimeUtil::GetServerSeconds() < static_cast<int64_t>(SevenDayHappyDataMgr::Instance().EndTime())) return;
  gameObject()->SetActive(false);
  // The timer has no more to do once the icon is hidden, so it is destroyed instead of repeating
  // the hide each second.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
}

void MainLvPageSevenDayBtn::RefreshRedPoint() { m_goRedPoint->SetActive(SevenDayHappyDataMgr::Instance().ShowRed()); }

void MainLvPageSevenDayBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundActivityBtn);
  UISys::Mgr().ShowWindowAsync<SevenDayHappyUI>();
}

// ---- The diamond DIY gift ----

void MainLvPageDiamondDiyBtn::RegisterEvent() {
  // The gift's own data is one of the visibility conditions, so its update leads to CheckFuncOpen
  // just as an activity change does.
  AddUIEvent(IWelfareUI_Event::UpdateDiamondGift, &MainLvPageDiamondDiyBtn::CheckFuncOpen);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageDiamondDiyBtn::CheckFuncOpen);
}

void MainLvPageDiamondDiyBtn::CheckFuncOpen() {
  // The feature, the activity and the gift data must all agree; an open activity without an open
  // gift leaves the icon hidden.
  ShowWhen(IsFuncOpen(337) && WelfareDataMgr::Open(WelfareActivity::PersonDiamondDiy) &&
           WelfareDataMgr::Instance().DiamondGiftOpen());
}

void MainLvPageDiamondDiyBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(WelfareDataMgr::Instance().IsNeedDiamondGiftRed());
}

void MainLvPageDiamondDiyBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBtnClick);
  UISys::Mgr().ShowWindowAsync<DiamondDiyUI>();
}

// ---- The personal DIY gift ----

void MainLvPagePersonalDiyBtn::RegisterEvent() {
  // As with the diamond gift, a data update can show or hide the icon, so it goes to the
  // visibility check.
  AddUIEvent(IWelfareUI_Event::UpdatePeraonalGift, &MainLvPagePersonalDiyBtn::CheckFuncOpen);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPagePersonalDiyBtn::CheckFuncOpen);
}

void MainLvPagePersonalDiyBtn::CheckFuncOpen() {
  // The same three-part test as the diamond gift, with this gift's own feature, activity and data.
  ShowWhen(IsFuncOpen(331) && WelfareDataMgr::Open(WelfareActivity::CustomBag) &&
           WelfareDataMgr::Instance().PerosonalGiftOpen());
}

void MainLvPagePersonalDiyBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(WelfareDataMgr::Instance().IsNeedPersonalGiftRed());
}

void MainLvPagePersonalDiyBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBtnClick);
  UISys::Mgr().ShowWindowAsync<PersonalDiyUI>();
}

// ---- The rice-full board ----

void MainLvPageFullRiceActBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageFullRiceActBtn::CheckFuncOpen);
  // Configuration, data and red-state changes touch only the dot, since visibility here depends on
  // the feature and the activity alone.
  AddUIEvent(IFullRiceUI_Event::UpdateActCfg, &MainLvPageFullRiceActBtn::RefreshRedPoint);
  AddUIEvent(IFullRiceUI_Event::UpdateActData, &MainLvPageFullRiceActBtn::RefreshRedPoint);
  AddUIEvent(IFullRiceUI_Event::OnRedStateChange, &MainLvPageFullRiceActBtn::RefreshRedPoint);
}

void MainLvPageFullRiceActBtn::CheckFuncOpen() {
  ShowWhen(IsFuncOpen(367) && WelfareDataMgr::Open(WelfareActivity::RiceFull));
}

void MainLvPageFullRiceActBtn::RefreshRedPoint() {
  const FullRiceActData& board = WelfareDataMgr::Instance().FullRiceAct();
  // Lit by an award waiting to be collected or by the new-activity mark, so the dot can show
  // before there is anything to claim.
  m_goRedPoint->SetActive(board.CheckGetAwardRed() || board.CheckNewActRed());
}

void MainLvPageFullRiceActBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBtnClick);
  UISys::Mgr().ShowWindowAsync<FullRiceActUI>();
}

}  // namespace LumoGame
