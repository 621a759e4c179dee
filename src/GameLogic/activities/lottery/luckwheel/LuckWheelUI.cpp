/*
 * Hosts the wheel pages in one window with the tabs, the spin buttons, their prices, the
 * countdowns and the close button. m_curTurnTableType names the wheel on show, and SetCost redraws
 * the price area for it after a tab switch or a data push. Spin checks state and payment and sends
 * the request; the page then animates the result and reports back through WheelIsTurning and
 * SetWheelCloseBtnOn. The skip toggle and the single box tip reach the pages as share parameters 0
 * and 1. A second window lists the chances of one wheel's cells, and a controller opens the main
 * window on an event.
 */
#include "GameLogic/activities/lottery/luckwheel/LuckWheelUI.h"

#include <algorithm>
#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelNetMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelPanel.h"
#include "GameLogic/activities/lottery/yongpan/YongPanInfoUIs.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILuckWheelUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kTurntableActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_TURNTABLE);
constexpr auto kLucky = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_LUCKY);
constexpr auto kDaren = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_DAREN);
constexpr auto kCharge = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_CHARGE);
// The order matters: CreateChildPage opens the first of these wheels that has cells.
constexpr uint32_t kKinds[] = {kLucky, kDaren, kCharge};

LuckWheelDataMgr& Wheels() { return LuckWheelDataMgr::Instance(); }

}  // namespace

void LuckWheelUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  const std::string root = "m_rectContainer/";
  Bind(m_tfTabNode, root + "m_tfTabNode");
  Bind(m_tfheelPanelNode, root + "m_tfheelPanelNode");
  Bind(m_textTotalTurnCnt, root + "InfoNode/m_textTotalTurnCnt");
  Bind(m_textTime, root + "InfoNode/m_textTime");
  Bind(m_textChargeTip, root + "InfoNode/m_textChargeTip");
  Bind(m_goBoxInfo, root + "m_goBoxInfo");
  const std::string bottom = root + "BottomNode/";
  Bind(m_btnClose, bottom + "m_btnClose");
  const std::string one = bottom + "m_btnPlayOne/";
  Bind(m_tfRedNode, one + "m_tfRedNode");
  Bind(m_goCost_One, one + "m_goCost_One");
  Bind(m_imgCostIcon_One, one + "m_goCost_One/m_imgCostIcon_One");
  Bind(m_textCost_One, one + "m_goCost_One/m_textCost_One");
  Bind(m_goFree_One, one + "m_goFree_One");
  Bind(m_textFreeTime_One, one + "m_textFreeTime_One");
  const std::string ten = bottom + "m_btnPlayTen/";
  Bind(m_textPlayTenNum, ten + "m_textPlayTenNum");
  Bind(m_goCost_Ten, ten + "m_goCost_Ten");
  Bind(m_imgCostIcon_Ten, ten + "m_goCost_Ten/m_imgCostIcon_Ten");
  Bind(m_textCost_Ten, ten + "m_goCost_Ten/m_textCost_Ten");
  Bind(m_toggleJumpAnim, bottom + "m_toggleJumpAnim");
  OnClick(root + "InfoNode/m_btnTip", &LuckWheelUI::OnClickTipBtn);
  OnClick(bottom + "m_btnClose", &LuckWheelUI::Close);
  OnClick(bottom + "m_btnPlayOne", &LuckWheelUI::OnClickPlayOneBtn);
  OnClick(bottom + "m_btnPlayTen", &LuckWheelUI::OnClickPlayTenBtn);
  m_toggleJumpAnim->OnValueChanged().AddListener(Cb(&LuckWheelUI::OnToggleJumpAnimChange));
}

void LuckWheelUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  // Must run before the share parameter is set, because it creates m_switchPageMgr.
  CreateChildPage();
  // The toggle is reset without its listener running, so the matching share value is written by
  // hand on the next line.
  m_toggleJumpAnim->SetIsOnWithoutNotify(false);
  m_switchPageMgr->SetShareParam(0, false);
}

void LuckWheelUI::CreateChildPage() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfheelPanelNode->GetTransform(), this);
  // A wheel gets a page only if its cell list is present when the window is built; a list arriving
  // later adds no tab to an open window.
  if (Wheels().GetCurTableCellList(kLucky) != nullptr) {
    m_switchPageMgr->BindChildPage<LuckWheelPanelBase>(kLucky, TextDefine::ID_LABEL_LUCKWHELL_TAB_LUCKLY);
  }
  if (Wheels().GetCurTableCellList(kDaren) != nullptr) {
    m_switchPageMgr->BindChildPage<DarenWheelPanel>(kDaren, TextDefine::ID_LABEL_LUCKWHELL_TAB_DAREN);
  }
  if (Wheels().GetCurTableCellList(kCharge) != nullptr) {
    m_switchPageMgr->BindChildPage<ChargeWheelPanel>(kCharge, TextDefine::ID_LABEL_LUCKWHELL_TAB_TIANXUAN);
  }
  m_boxTip = CreateWidget<LuckWheelBoxTip>(m_goBoxInfo, false);
  // Shared before the first tab is made, because a page hands the tip to its boxes while filling
  // them.
  m_switchPageMgr->SetShareParam(1, m_boxTip);
  // Picks the first wheel with cells. The type is stored here directly, since the switch action is
  // added only after the loop; with no wheel at all the type keeps its earlier value.
  for (uint32_t kind : kKinds) {
    if (Wheels().GetCurTableCellList(kind) == nullptr) continue;
    m_curTurnTableType = kind;
    m_switchPageMgr->CreatTabByType<WheelTabItem>(static_cast<int32_t>(kind), true);
    break;
  }
  m_switchPageMgr->AddSwitchAction([this](int32_t oldType, int32_t newType) { OnSwitchAction(oldType, newType); });
}

// The window and the page both listen to the cell and box events: the page redraws the wheel and
// its boxes, the window its prices and red dots.
void LuckWheelUI::RegisterEvent() {
  AddUIEvent(ILuckWheelUI_Event::ReFreshTableCellData, &LuckWheelUI::SetCost);
  AddUIEvent(ILuckWheelUI_Event::WheelIsTurning, &LuckWheelUI::SetIsTuring);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &LuckWheelUI::SetTime);
  AddUIEvent(ILuckWheelUI_Event::ReFreshBoxData, &LuckWheelUI::RefreshRed);
  AddUIEvent(ILuckWheelUI_Event::SetWheelCloseBtnOn, &LuckWheelUI::SetCloseBtnActive);
}

void LuckWheelUI::OnCreate() {
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
      UIEffectHelper::IsAlive(effect)) {
    AddUIEffect(effect);
  }
  // SetCost comes first because SetTime draws the free-turn countdown from the m_freeInterval
  // computed there.
  SetCost();
  SetTime();
}

void LuckWheelUI::OnDestroy() {
  // UpdateTime reads this flag too and stops its timer if a tick still arrives.
  m_inited = false;
  KillTimer(m_gameTimer);
}

bool LuckWheelUI::CloseInteractable() const {
  const auto* button = m_btnClose->GetComponent<engine::ui::Button>();
  return button != nullptr && button->Interactable();
}

// The red dots are refreshed before the parameter check, so they stay current even for a wheel
// without parameters. The free state is computed before ShowCostState, which reads it.
void LuckWheelUI::SetCost() {
  RefreshRed();
  const auto* param = Wheels().GetCurTurnTableParamCfg(m_curTurnTableType);
  if (param == nullptr) return;
  const net::CSTurnTableEntry data = Wheels().GetCurTurnTableTurnData(m_curTurnTableType);
  TextConfigMgr& texts = TextConfigMgr::Instance();
  m_textPlayTenNum->SetText(texts.GetText(TextDefine::ID_LABEL_LUCKWHELL_TURN_TIME, {param->MultyTurnCnt}));
  const bool charge = m_curTurnTableType == kCharge;
  // Works in 64 bits, so unsigned server times cannot wrap. With an interval of 3600 and the last
  // free turn 1000 seconds ago, 2600 seconds remain; from 3600 on the turn is free and the
  // remainder is held at 0. The charge wheel has no timed free turn.
  const int64_t elapsed = int64_t{TimeUtil::GetServerSeconds()} - data.LastFreeTime;
  m_isFree = !charge && elapsed >= param->FreeInterval;
  m_freeInterval = std::max<int64_t>(0, int64_t{param->FreeInterval} - elapsed);
  ShowCostState(charge);
  const std::string icon = UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(param->CostMoneyType));
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon_One, icon);
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon_Ten, icon);
  m_textCost_One->SetText(std::to_string(param->CostMoneyCntOnce));
  m_textCost_Ten->SetText(std::to_string(param->CostMoneyCntMulty));
  m_textTotalTurnCnt->SetText(std::to_string(data.TotalTurnCnt));
  // Overwrites the two prices set above with turns left against turns needed. With 3 turns left
  // and a multi-turn of 10, the buttons read 3/1 and 3/10.
  if (charge) {
    const uint32_t left = Wheels().ChargeTurnsLeft();
    m_textCost_One->SetText(lumo::Format("{0}/{1}", left, 1));
    m_textCost_Ten->SetText(lumo::Format("{0}/{1}", left, param->MultyTurnCnt));
    m_textChargeTip->SetText(
        texts.GetText(TextDefine::ID_LABEL_LUCKWHELL_Charge_Award_TIME, {Wheels().NeedBuyDiamondVal()}));
  }
}

// Price and "free" label exclude each other on the single-turn button. The countdown shows only
// while a timed free turn is pending, so it is hidden on the charge wheel, which also hides its
// currency icons and shows the charge hint instead.
void LuckWheelUI::ShowCostState(bool charge) {
  m_goCost_One->SetActive(!m_isFree);
  m_goFree_One->SetActive(m_isFree);
  m_tfRedNode->SetActive(m_isFree);
  m_textFreeTime_One->GetNode().SetActive(!m_isFree && !charge);
  m_imgCostIcon_One->GetNode().SetActive(!charge);
  m_imgCostIcon_Ten->GetNode().SetActive(!charge);
  m_textChargeTip->GetNode().SetActive(charge);
}

void LuckWheelUI::RefreshRed() {
  // The page manager does not exist until CreateChildPage has run, so an earlier refresh is
  // ignored.
  if (!m_switchPageMgr) return;
  for (uint32_t kind : kKinds) {
    if (m_switchPageMgr->GetSwitchTabItem(static_cast<int32_t>(kind)) == nullptr) continue;
    // A tab's dot means a claimable box or a free turn on that wheel. It is separate from
    // m_tfRedNode, which marks only the current wheel's free turn.
    m_switchPageMgr->SetTabRedNode(static_cast<int32_t>(kind),
                                   Wheels().CheckBoxCanGetByType(kind) || Wheels().IsFreeTurnWheelbyType(kind));
  }
}

void LuckWheelUI::OnSwitchAction(int32_t, int32_t newType) {
  const auto kind = static_cast<uint32_t>(newType);
  // The tip only informs: the switch goes through, and SetCost then redraws for the new type.
  if (Wheels().GetCurTableCellList(kind) == nullptr) UIManager::ShowTipMsg(TextDefine::ID_LABEL_LUCKWHELL_END_TIP);
  m_curTurnTableType = kind;
  SetCost();
}

// Also runs on OnActivityOpenChg, and each run takes the remaining time from the server clock
// again, which corrects any drift of the ticking countdown. No entry means the activity is over;
// the close button is then switched on so that the window can be left.
void LuckWheelUI::SetTime() {
  m_inited = true;
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kTurntableActivity);
  if (entry == nullptr) {
    m_activityEnd = true;
    SetCloseBtnActive(true);
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  m_activityEnd = false;
  m_recoverTime = int64_t{entry->EndTime} - TimeUtil::GetServerSeconds();
  StartTimer();
}

void LuckWheelUI::StartTimer() {
  DrawTimes();
  // Only one timer may run. Without the check each activity change would add another, and the
  // countdown would lose two or more per tick.
  if (!m_gameTimer) m_gameTimer = AddLoopTimer(1, &LuckWheelUI::UpdateTime);
}

// The remaining time is clamped at 0 for display, since it can be negative when the end has
// already passed. m_freeInterval needs no clamp here because SetCost and UpdateTime keep it from
// going below 0.
void LuckWheelUI::DrawTimes() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  const std::string left = TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(m_recoverTime, 0)),
                                                   FormatTimeType::DayHourMinSecType, " : ");
  m_textTime->SetText(texts.GetText(TextDefine::ID_LABEL_LUCKWHELL_ENDTIME, {left}));
  const std::string free =
      TimeUtil::GetFormatTime(static_cast<double>(m_freeInterval), FormatTimeType::HourMinSecType, " : ");
  m_textFreeTime_One->SetText(texts.GetText(TextDefine::ID_LABEL_LUCKWHELL_FREE_TIME, {free}));
}

// The free state itself changes only with the next refresh of the costs.
void LuckWheelUI::UpdateTime() {
  if (!m_inited) {
    KillTimer(m_gameTimer);
    return;
  }
  m_recoverTime -= 1;
  m_freeInterval -= 1;
  if (m_freeInterval <= 0) {
    m_freeInterval = 0;
    // Only the countdown text is hidden at this point; the price stays until SetCost finds the
    // turn free.
    m_textFreeTime_One->GetNode().SetActive(false);
  }
  DrawTimes();
  if (m_recoverTime > 0) return;
  // Replaces the zero countdown that DrawTimes has just written, so it has to follow that call.
  // The costs are then redrawn once and the timer ends.
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
  SetCost();
  KillTimer(m_gameTimer);
}

// Called by the window itself and, through SetWheelCloseBtnOn, by the page when it is about to
// open the reward window.
void LuckWheelUI::SetCloseBtnActive(bool isActive) {
  if (auto* button = m_btnClose->GetComponent<engine::ui::Button>()) button->SetInteractable(isActive);
}

void LuckWheelUI::OnClickTipBtn() {
  // The type is copied at the click, so the asynchronously opened window lists the wheel that was
  // on show then, even if the tab changes meanwhile.
  const uint32_t kind = m_curTurnTableType;
  UISys::Mgr().ShowWindowAsync<LuckWheelChanceUI>({this, [kind](LuckWheelChanceUI* window) {
                                                     if (window != nullptr) window->ShowProperty(kind);
                                                   }});
}

void LuckWheelUI::OnClickPlayOneBtn() { Spin(false); }
void LuckWheelUI::OnClickPlayTenBtn() { Spin(true); }

// The close button stays off from the request until the page opens the reward window, or a refusal returns it.
void LuckWheelUI::Spin(bool multi) {
  SetCloseBtnActive(false);
  if (m_isTurning) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_LUCKWHELL_NO_END);
    // Leaves the close button off on purpose: the running spin switches it on again when the page
    // reaches SetAwardUI.
    return;
  }
  if (m_activityEnd) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    SetCloseBtnActive(true);
    return;
  }
  const auto* param = Wheels().GetCurTurnTableParamCfg(m_curTurnTableType);
  if (param == nullptr) {
    SetCloseBtnActive(true);
    return;
  }
  const bool charge = m_curTurnTableType == kCharge;
  const uint32_t left = charge ? Wheels().ChargeTurnsLeft() : 0;
  // Earned charge turns are the price of a multi-turn here, so too few of them ends the attempt
  // before any currency is looked at.
  if (charge && multi && left < param->CostMoneyCntMulty) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_MAX_CNT);
    SetCloseBtnActive(true);
    return;
  }
  const auto currency = static_cast<ResDef::CurrencyType>(param->CostMoneyType);
  // A charge turn earned is paid for already: one left is free.
  const bool paid = multi ? (charge || ActorHelper::CheckCurrencyEnough(currency, param->CostMoneyCntMulty, true))
                          : (m_isFree || (charge && left > 0) ||
                             ActorHelper::CheckCurrencyEnough(currency, param->CostMoneyCntOnce, true));
  if (!paid) {
    SetCloseBtnActive(true);
    return;
  }
  // Sends the number of turns, not the price. m_isTurning is not set here; it changes only when
  // the page starts the pointer and raises WheelIsTurning.
  LuckWheelNetMgr::Instance().SendTurntableTurnReq(m_curTurnTableType, multi ? param->MultyTurnCnt : 1);
}

void LuckWheelUI::OnToggleJumpAnimChange(bool isOn) {
  // The page reads this value when a turn result arrives, so the change applies from the next
  // result on.
  if (m_switchPageMgr) m_switchPageMgr->SetShareParam(0, isOn);
}

// ---- the chance window

void LuckWheelChanceUI::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectContent, "m_scrollView/Viewport/m_rectContent");
  Bind(m_itemProperty, "m_scrollView/Viewport/m_rectContent/m_itemProperty");
  // The row is a template for AdjustIconNum and stays hidden; ShowProperty activates the rows it
  // fills.
  m_itemProperty->SetActive(false);
  OnClick("m_btnClose", &LuckWheelChanceUI::Close);
}

void LuckWheelChanceUI::OnCreate() { m_textTitle->SetText(G::R(TextDefine::ID_LABEL_SHOP_CHANCE_TITLE)); }

// A cell whose first award has nothing to show leaves its row as it was.
void LuckWheelChanceUI::ShowProperty(uint32_t type) {
  const auto* cells = LuckWheelDataMgr::Instance().GetCurTableCellList(type);
  if (cells == nullptr) return;
  AdjustIconNum(m_proList, cells->size(), &m_rectContent->GetTransform(), m_itemProperty);
  // Bounded by both lists, so a row that was not created is never indexed.
  for (size_t i = 0; i < cells->size() && i < m_proList.size(); ++i) {
    const auto& awards = (*cells)[i].BootyList.AwardItem;
    if (awards.empty()) continue;
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards.front());
    if (show.Icon.empty()) continue;
    m_proList[i]->gameObject()->SetActive(true);
    // Name and amount are joined with an x, so 5 of an item named Gem reads Gemx5, next to the
    // cell's own ShowRate.
    m_proList[i]->Init(show.ItemName + "x" + std::to_string(show.Num), (*cells)[i].ShowRate);
  }
}

// ---- controller

void LuckWheelUIController::RegUIMessage() {
  // The listener captures nothing, and LuckWheelUI picks its starting wheel itself.
  AddEventListener(ILuckWheelUI_Event::ShowLuckWheelUI, this, [] { UISys::Mgr().ShowWindowAsync<LuckWheelUI>(); });
}

}  // namespace LumoGame
