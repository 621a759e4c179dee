/*
 * Decides when the welfare, charge and gift icons show, when their dots light and which window a
 * tap opens. Almost all state is read from WelfareDataMgr at the moment of the check, so the icons
 * keep hardly any of their own and rely on events to rerun either the show check or the dot. The
 * two charge icons share their events and effects through a base class. The target gift icons are
 * one class set up with different ids, sounds and timer names, and they also run a countdown.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageWelfareBtns.h"

#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IGoodSignUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/ITimeLimitBootyUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/social/rank/PlayerRankUI.h"

namespace LumoGame {

namespace {

constexpr int32_t kEffectTop = 111;
constexpr int32_t kEffectCharge = 112;
constexpr const char* kChargeCaption = "ffdb5c";

WelfareDataMgr& Data() { return WelfareDataMgr::Instance(); }
bool Open(WelfareActivity type) { return WelfareDataMgr::Open(type); }
void Sound(int32_t id) { AudioSys::GameMgr().PlayUISoundEffect(id); }

void AddEffect(MainLevelPageBtnBase& icon, int32_t id, engine::Node* parent) {
  // An icon without this node gets no effect, and a failed creation adds nothing, so callers need
  // no checks of their own.
  if (parent == nullptr) return;
  if (UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(id, &parent->GetTransform())) icon.AddUIEffect(effect);
}

}  // namespace

// ---- The welfare hub ----

bool MainLvPageActivityBtn::ShowCondition() {
  using A = WelfareActivity;
  // One open part is enough to show the hub, so the order of the tests affects only how early the
  // search stops.
  if (Open(A::ConsumeGift) || Open(A::LevelLimitGift)) return true;
  // This part has no activity switch in the test: a configuration that is not empty counts as
  // open.
  if (!Data().GetLianXuChargeCfgDic().empty()) return true;
  for (A type : {A::FestivalSign, A::FestivalExchange, A::ChargeGift, A::IslandGift, A::MergeServer, A::ChaoZhiLiBao,
                 A::NewLianXuCharge}) {
    if (Open(type)) return true;
  }
  return Open(A::JoinGroup);
}

bool MainLvPageActivityBtn::RedCondition() {
  const auto& d = Data();
  // A single true term lights the dot. The first two are tied here to their part being available,
  // with the same tests as in ShowCondition; the others take the manager's answer as it is. A new
  // term also needs its change event in RegisterEvent, or the dot goes stale.
  return (d.IsHavaDoneActive() && Open(WelfareActivity::ConsumeGift)) ||
         (!d.GetLianXuChargeCfgDic().empty() && d.CheckLianXuRedNode()) || d.IsNeedLevelLimitGiftRed() ||
         d.IsNeedFestivalSignRed() || d.CheckCanGetFestivalExchange() || d.CheckIsCanGetChargeEntry() ||
         d.CheckCanOperateIslandGift() || d.CheckCanOperateMergeServer() || d.CheckSuccessiveChargeDayRed() ||
         d.CheckDailySuperValueGiftRed() || d.ShowJoinQQGroupRed;
}

void MainLvPageActivityBtn::RefreshRedPoint() { m_goRedPoint->SetActive(RedCondition()); }

void MainLvPageActivityBtn::RegisterEvent() {
  // These subscriptions refresh only the dot; they do not run the show check.
  auto refresh = &MainLvPageActivityBtn::RefreshRedPoint;
  AddUIEvent(IWelfareUI_Event::UpdataLimitChargeData, refresh);
  AddUIEvent(IWelfareUI_Event::RefreshLianXuCharge, refresh);
  AddUIEvent(IWelfareUI_Event::GetLianXuAwardSucc, refresh);
  AddUIEvent(IWelfareUI_Event::UpdataFestivalSignData, refresh);
  AddUIEvent(IWelfareUI_Event::UpdataCollectWordData, refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, refresh);
  AddUIEvent(IWelfareUI_Event::RefreshIslandGiftRed, refresh);
  AddUIEvent(IWelfareUI_Event::UpdateIslandGiftData, refresh);
  AddUIEvent(IWelfareUI_Event::UpdataMergeServerData, refresh);
  AddUIEvent(IWelfareUI_Event::RefreshNewLianXuCharge, refresh);
  AddUIEvent(IWelfareUI_Event::RefreshJoinQQGroupRed, refresh);
  AddUIEvent(IWelfareUI_Event::UpdateDailySuperValueGiftData, refresh);
  AddUIEvent(IWelfareUI_Event::UpdataTotalChargeData, refresh);
}

void MainLvPageActivityBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(SysSoundClickFirstCharge);
  GameEvent::Get<IWelfareUI>()->ShowWelfareUI(WelfareType::Welfare_LimitTimeCharge);
}

void MainLvPageActivityBtn::InitEffect() { AddEffect(*this, kEffectTop, m_tfTopEffect); }

// ---- First and second charge ----

void MainLvPageChargeBtnBase::InitEffect() {
  AddEffect(*this, kEffectCharge, m_tfEffect);
  AddEffect(*this, kEffectTop, m_tfTopEffect);
}

// Both icons listen to both charge events because they depend on each other: drawing the first
// reward ends the first icon's condition and is required by the second's, so one change can swap
// them.
void MainLvPageChargeBtnBase::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::RefreshFirstCharge, &MainLvPageChargeBtnBase::CheckFuncOpen);
  AddUIEvent(IWelfareUI_Event::RefreshSecondCharge, &MainLvPageChargeBtnBase::CheckFuncOpen);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &MainLvPageChargeBtnBase::CheckFuncOpen);
}

bool MainLvPageFirstChargeBtn::ShowCondition() {
  // All three must hold. The icon is available before any charge is made and goes once the reward
  // is drawn.
  return IsFuncOpen(307) && Open(WelfareActivity::FirstCharge) && !Data().HaveDrawFirCharge();
}

void MainLvPageFirstChargeBtn::OnCreate() {
  Init(307);
  m_textName->SetColor(UICommonCfg::ParseColor(kChargeCaption));
}

void MainLvPageFirstChargeBtn::RefreshRedPoint() {
  // Narrower than the show test, as it also needs a charge: before charging the icon has no dot,
  // after charging it is lit until the reward is drawn.
  m_goRedPoint->SetActive(Open(WelfareActivity::FirstCharge) && !Data().HaveDrawFirCharge() &&
                          Data().CheckIsHaveCharge());
}

void MainLvPageFirstChargeBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(SysSoundClickFirstCharge);
  GameEvent::Get<IWelfareUI>()->ShowFirstChargeUI();
}

bool MainLvPageSecondChargeBtn::ShowCondition() {
  // The second stage starts only after the first reward was drawn and ends when its own is drawn,
  // so the two charge icons never meet their conditions together.
  return IsFuncOpen(326) && Data().HaveDrawFirCharge() && Open(WelfareActivity::SecondCharge) &&
         !Data().HaveDrawSecondCharge();
}

void MainLvPageSecondChargeBtn::OnCreate() {
  Init(326);
  m_textName->SetColor(UICommonCfg::ParseColor(kChargeCaption));
}

void MainLvPageSecondChargeBtn::RefreshRedPoint() {
  // Lit only while the second reward can be taken and has not been drawn yet.
  m_goRedPoint->SetActive(Open(WelfareActivity::SecondCharge) && !Data().HaveDrawSecondCharge() &&
                          Data().CheckSecondChargeCanTake());
}

void MainLvPageSecondChargeBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(SysSoundClickFirstCharge);
  GameEvent::Get<IWelfareUI>()->ShowSecondChargeUI();
}

// ---- Time-limited booty ----

void MainLvPageTimeLimitBootyBtn::OnCreate() {
  Init(399);
  // Switched off once at creation; the events registered below run only the show check.
  m_goRedPoint->SetActive(false);
}

void MainLvPageTimeLimitBootyBtn::RegisterEvent() {
  // The activity can open or close and its configuration can change separately, so either event
  // reruns the check.
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageTimeLimitBootyBtn::CheckFuncOpen);
  AddUIEvent(ITimeLimitBootyUI_Event::RefreshTimeLimitBootyConfig, &MainLvPageTimeLimitBootyBtn::CheckFuncOpen);
}

// Depends on the activity alone; the function id given to Init is not tested here.
void MainLvPageTimeLimitBootyBtn::CheckFuncOpen() { ShowWhen(Open(WelfareActivity::TimeLimitBooty)); }

void MainLvPageTimeLimitBootyBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(SysSoundBtnClick);
  ShowTimeLimitBootyUI();
}

// ---- Lucky week card ----

void MainLvPageGoodSignBtn::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnLuckyWeekCardChange, &MainLvPageGoodSignBtn::CheckFuncOpen);
}

// Needs both the function and the card to be open, so either one closing hides the icon.
void MainLvPageGoodSignBtn::CheckFuncOpen() { ShowWhen(IsFuncOpen(362) && Data().CheckLuckyWeekCardIsOpen()); }

void MainLvPageGoodSignBtn::RefreshRedPoint() {
  // Two separate reasons light the dot: an award to collect, or a daily click counter still at 0.
  // Onclick only opens the window and does not change that counter.
  m_goRedPoint->SetActive(Data().HaveAwardGet() || Data().LuckyWeekCardDailyClick == 0);
}

void MainLvPageGoodSignBtn::Onclick(MainLevelPageBtnBase&) { GameEvent::Get<IGoodSignUI>()->ShowGoodSignUI(); }

// ---- Special sale ----

void MainLvSpecialSaleBuyBtn::OnCreate() {
  Init(359);
  m_goRedPoint->SetActive(false);
}

void MainLvSpecialSaleBuyBtn::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::SpecialSaleDataChange, &MainLvSpecialSaleBuyBtn::CheckFuncOpen);
}

// The manager's answer alone decides; no function id is tested, unlike for the week card.
void MainLvSpecialSaleBuyBtn::CheckFuncOpen() { ShowWhen(Data().CheckSpecialSaleGiftOpen()); }

void MainLvSpecialSaleBuyBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(SysSoundActivityBtn);
  GameEvent::Get<IWelfareUI>()->ShowSpecialSaleUI();
}

// ---- Target gifts ----

MainLvPageChapterTargetGiftBtn::MainLvPageChapterTargetGiftBtn()
    : MainLvPageTargetGiftBtn(323, 2, SysSoundActivityBtn, "MainLvPageChapterTargetGift") {}
// The arguments are the function id, the gift type, the tap sound and the countdown's name. The
// six icons differ in id, type and name; a new one needs its own set, since the type selects both
// the gift data and the window content.
MainLvPageLevelTargetGiftBtn::MainLvPageLevelTargetGiftBtn()
    : MainLvPageTargetGiftBtn(322, 1, SysSoundClickFirstCharge, "MainLvPageLevelTargetGift") {}
MainLvPageLoseChapterTargetGiftBtn::MainLvPageLoseChapterTargetGiftBtn()
    : MainLvPageTargetGiftBtn(335, 3, SysSoundActivityBtn, "MainLvPageLoseChapterTargetGift") {}
MainLvPageNewbieFashionTargetGiftBtn::MainLvPageNewbieFashionTargetGiftBtn()
    : MainLvPageTargetGiftBtn(387, 4, SysSoundActivityBtn, "MainLvPageNewbieFashionTargetGift") {}
MainLvPageGrowthTargetGiftBtn::MainLvPageGrowthTargetGiftBtn()
    : MainLvPageTargetGiftBtn(388, 5, SysSoundActivityBtn, "MainLvPageGrowthTargetGift") {}
MainLvPageRankTargetGiftBtn::MainLvPageRankTargetGiftBtn()
    : MainLvPageTargetGiftBtn(394, 6, SysSoundClickFirstCharge, "MainLvPageRankTargetGift") {}

// The countdown starts at once, also while the home window is still loading.
void MainLvPageTargetGiftBtn::OnCreate() {
  Init(m_funcId);
  // Called after Init, so the icon is set up before a countdown is attached to it.
  RefreshTime();
}

void MainLvPageTargetGiftBtn::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::TargetGiftDataChange, &MainLvPageTargetGiftBtn::OnTargetGiftDataChange);
}

void MainLvPageTargetGiftBtn::RefreshTime() {
  const int32_t left = Data().TargetGiftLeftSeconds(m_giftType);
  // Starts a countdown only for time that remains: 90 seconds left starts one of 90, while 0 or
  // less starts none and leaves the icon's visibility to CheckFuncOpen.
  if (left > 0) InitTime(left, m_timerName);
}

void MainLvPageTargetGiftBtn::OnTargetGiftDataChange() {
  // The time is refreshed first, so an icon that the next call shows already has its countdown
  // running.
  RefreshTime();
  CheckFuncOpen();
}

void MainLvPageTargetGiftBtn::CheckFuncOpen() {
  // The same gift type is used for the open test, the time left and the window, which keeps the
  // three on one gift.
  ShowWhen(IsFuncOpen(m_funcId) && Data().CheckTargetGiftOpen(m_giftType));
}

void MainLvPageTargetGiftBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(m_sound);
  // The type is stored as a plain integer, so the number given in the constructor must be a valid
  // TargetGiftType value.
  GameEvent::Get<IWelfareUI>()->ShowTargetGiftUI(static_cast<net::TargetGiftType>(m_giftType));
}

// ---- Consumption ranking ----

void MainLvPageConsumeRankBtn::RegisterEvent() {
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLvPageConsumeRankBtn::OnFuncOpen);
}

void MainLvPageConsumeRankBtn::OnFuncOpen(ResDef::FuncType type) {
  // The event reports whichever function has opened, so others are skipped. The number must stay
  // the same as the one tested in CheckFuncOpen.
  if (static_cast<int32_t>(type) == 325) CheckFuncOpen();
}

void MainLvPageConsumeRankBtn::CheckFuncOpen() {
  constexpr int32_t kConsumeRank = 22;
  auto& activities = ActivityDataMgr::Instance();
  // The icon may outlast the activity: once it is closed, a delayed disappearance still keeps the
  // ranking reachable. The function must be open in both cases.
  ShowWhen(IsFuncOpen(325) &&
           (activities.IsActivtyOpen(kConsumeRank) || activities.IsActivityDelayDisappear(kConsumeRank)));
}

void MainLvPageConsumeRankBtn::Onclick(MainLevelPageBtnBase&) {
  Sound(SysSoundActivityBtn);
  GameEvent::Get<IPlayerRankUI>()->ShowConsumptionRankUI(ConsumptionRankUIRankType::TYPE_SELF_SVR);
}

// ---- Sign-in ----

void MainLvPageSignBtn::RegisterEvent() {
  // The dot combines sign-in with two funds, so events from all three sources rerun it, as does a
  // change in which activities are open.
  auto refresh = &MainLvPageSignBtn::RefreshRedPoint;
  AddUIEvent(IWelfareUI_Event::SignInSucc, refresh);
  AddUIEvent(IWelfareUI_Event::RefreshSuperValueFundRed, refresh);
  AddUIEvent(IWelfareUI_Event::RefreshGrowFundRed, refresh);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, refresh);
  AddUIEvent(IWelfareUI_Event::UpdateSuperValueFundData, refresh);
  AddUIEvent(IWelfareUI_Event::UpdateGrowFundData, refresh);
}

void MainLvPageSignBtn::CheckFuncOpen() {
  // An open activity is not enough: once sign-in has ended the icon hides, even if one of the
  // funds below could still light its dot.
  ShowWhen(IsFuncOpen(306) && Open(WelfareActivity::SignAct) && !Data().IsSignInEnd());
}

void MainLvPageSignBtn::RefreshRedPoint() {
  // Any one of the three lights the dot, so it can stay lit after today's sign-in while a fund
  // still has something to do.
  m_goRedPoint->SetActive(Data().IsCanSignIn(false) || Data().CheckCanOperateSuperValueFund() ||
                          Data().CheckCanOperateGrowFund());
}

void MainLvPageSignBtn::Onclick(MainLevelPageBtnBase&) {
  GameEvent::Get<IWelfareUI>()->ShowSignInUI(SignInType::SignInWelfare);
}

}  // namespace LumoGame
