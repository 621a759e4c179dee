/*
 * Builds four event icons on a common base. The base sets up the icon from the feature number
 * given by the constructor, listens for activity and feature openings, and shows the icon when the
 * feature is open and the subclass's EventShown agrees. Each subclass adds the events of its own
 * data, reads its red point from its data manager and opens its window on a tap. A subclass's
 * RegisterEvent must call the base version, or the icon no longer reacts to openings.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageLuckBtns.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/ILuckWheelUI.h"
#include "GameLogic/framework/events/IMysticalTreasureUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

namespace {

// Both helpers turn the resource enums into the plain integers that the activity checks and the
// base constructor take.
constexpr int32_t Activity(ResDef::ActivityType type) { return static_cast<int32_t>(type); }
constexpr int32_t Func(ResDef::FuncType type) { return static_cast<int32_t>(type); }

}  // namespace

// ---- the base

void MainLvPageLuckBtnBase::RegisterEvent() {
  // These bindings name the base's methods, and CheckFuncOpen reaches the subclass through the
  // virtual EventShown.
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageLuckBtnBase::CheckFuncOpen);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &MainLvPageLuckBtnBase::OnFuncOpen);
}

// The feature is tested first, so EventShown is not asked while the feature is closed.
void MainLvPageLuckBtnBase::CheckFuncOpen() { ShowWhen(IsFuncOpen(m_funcType) && EventShown()); }

void MainLvPageLuckBtnBase::OnFuncOpen(ResDef::FuncType type) {
  // Compares with the number given at construction, so one handler serves all the subclasses and
  // each reacts only to its own feature.
  if (static_cast<int32_t>(type) == m_funcType) CheckFuncOpen();
}

void MainLvPageLuckBtnBase::PlayClickSound() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundActivityBtn); }

// ---- the vault

MainLvPageXianJunBaoKuBtn::MainLvPageXianJunBaoKuBtn()
    : MainLvPageLuckBtnBase(Func(ResDef::FuncType::FUNC_TYPE_XIANJUNBAOKU)) {}

void MainLvPageXianJunBaoKuBtn::RegisterEvent() {
  // The base call keeps the opening events; the vault adds only its data event, which changes the
  // red point and not the visibility.
  MainLvPageLuckBtnBase::RegisterEvent();
  AddUIEvent(IWelfareUI_Event::OnXianJunBaoKuActDataChange, &MainLvPageXianJunBaoKuBtn::RefreshRedPoint);
}

bool MainLvPageXianJunBaoKuBtn::EventShown() const {
  // The vault's icon stays through the activity's delay period, unlike the other three, which ask
  // only whether the activity is open.
  return ActivityDataMgr::Instance().IsActivtyOpenAndDelay(Activity(ResDef::ActivityType::ACTIVITY_TYPE_XIANJUN_ACT));
}

void MainLvPageXianJunBaoKuBtn::RefreshRedPoint() {
  const auto& vault = XianJunBaoKuDataMgr::Instance();
  // Either a free turn or a cumulative award ready to be taken is enough to light the dot.
  m_goRedPoint->SetActive(vault.IsFreeTurn() || vault.HasCumuAwardCanTake());
}

void MainLvPageXianJunBaoKuBtn::Onclick(MainLevelPageBtnBase&) {
  PlayClickSound();
  UISys::Mgr().ShowWindowAsync<XianJunBaoKuUI>();
}

// ---- the money tree

MainLvPageZhaoCaiBtn::MainLvPageZhaoCaiBtn() : MainLvPageLuckBtnBase(Func(ResDef::FuncType::FUNC_TYPE_ZHAOCAIMAO)) {}

void MainLvPageZhaoCaiBtn::RegisterEvent() {
  MainLvPageLuckBtnBase::RegisterEvent();
  AddUIEvent(IWelfareUI_Event::RefreshZhaoCaiMaoData, &MainLvPageZhaoCaiBtn::OnDataChange);
}

// The first state push also decides whether the icon shows.
void MainLvPageZhaoCaiBtn::OnDataChange() {
  // Visibility must be checked again here because EventShown depends on the activity data being
  // present. An activity that opened before its data arrived was kept hidden until this push.
  CheckFuncOpen();
  RefreshRedPoint();
}

bool MainLvPageZhaoCaiBtn::EventShown() const {
  // An open activity is not enough: while the manager has no current data the icon stays hidden.
  return ActivityDataMgr::Instance().IsActivtyOpen(Activity(ResDef::ActivityType::ACTIVITY_TYPE_ZHAOCAI)) &&
         ZhaoCaiActDataMgr::Instance().CurActData() != nullptr;
}

void MainLvPageZhaoCaiBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(ZhaoCaiActDataMgr::Instance().IsNeedRedPoint());
}

void MainLvPageZhaoCaiBtn::Onclick(MainLevelPageBtnBase&) {
  PlayClickSound();
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowZhaoCaiUI(true);
}

// ---- the lucky wheels

MainLvPageWheelBtn::MainLvPageWheelBtn() : MainLvPageLuckBtnBase(Func(ResDef::FuncType::FUNC_TYPE_WHEEL)) {}

void MainLvPageWheelBtn::RegisterEvent() {
  MainLvPageLuckBtnBase::RegisterEvent();
  // Table and box changes are separate events, matching the two halves of the red point below:
  // free turns and boxes.
  AddUIEvent(ILuckWheelUI_Event::ReFreshTableCellData, &MainLvPageWheelBtn::RefreshRedPoint);
  AddUIEvent(ILuckWheelUI_Event::ReFreshBoxData, &MainLvPageWheelBtn::RefreshRedPoint);
}

bool MainLvPageWheelBtn::EventShown() const {
  return ActivityDataMgr::Instance().IsActivtyOpen(Activity(ResDef::ActivityType::ACTIVITY_TYPE_TURNTABLE));
}

void MainLvPageWheelBtn::RefreshRedPoint() {
  const auto& wheels = LuckWheelDataMgr::Instance();
  // A box ready to collect or a free turn on a wheel lights the dot; both are asked of the manager
  // anew on each call.
  m_goRedPoint->SetActive(wheels.CheckBoxCanGet() || wheels.IsFreeTurnWheel());
}

void MainLvPageWheelBtn::Onclick(MainLevelPageBtnBase&) {
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->ShowLuckWheelUI();
}

// ---- the treasure hunt

MainLvPageJinaghuTreasureBtn::MainLvPageJinaghuTreasureBtn()
    : MainLvPageLuckBtnBase(Func(ResDef::FuncType::FUNC_TYPE_JIANGHU_ACT)) {}

void MainLvPageJinaghuTreasureBtn::RegisterEvent() {
  MainLvPageLuckBtnBase::RegisterEvent();
  AddUIEvent(IMysticalTreasureUI_Event::OnTreasureDataChanged, &MainLvPageJinaghuTreasureBtn::OnDataChange);
  AddUIEvent(IMysticalTreasureUI_Event::OnRedNoteStateChange, &MainLvPageJinaghuTreasureBtn::RefreshRedPoint);
  // Currency and equipment changes can alter the answer of EntranceRedPointCheck without any push
  // of the event's own data, so they refresh the dot too.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &MainLvPageJinaghuTreasureBtn::OnCurrencyChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvPageJinaghuTreasureBtn::RefreshRedPoint);
}

void MainLvPageJinaghuTreasureBtn::OnDataChange() { RefreshRedPoint(); }

// The parameters are there to match the event's signature. The currency type and amounts are
// ignored, so a change in any currency repeats the whole check.
void MainLvPageJinaghuTreasureBtn::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { RefreshRedPoint(); }

bool MainLvPageJinaghuTreasureBtn::EventShown() const {
  return ActivityDataMgr::Instance().IsActivtyOpen(Activity(ResDef::ActivityType::ACTIVITY_TYPE_JIANGHU_ACT)) &&
         MysticalTreasureDataMgr::Instance().IsConfigNull();
}

void MainLvPageJinaghuTreasureBtn::RefreshRedPoint() {
  // The whole decision is left to the manager, so each event bound above ends in this single
  // query.
  m_goRedPoint->SetActive(MysticalTreasureDataMgr::Instance().EntranceRedPointCheck());
}

void MainLvPageJinaghuTreasureBtn::Onclick(MainLevelPageBtnBase&) {
  // The window is opened through the welfare interface, although the data events come from
  // IMysticalTreasureUI.
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowMysticalTreasureUI();
}

}  // namespace LumoGame
