/*
 * Builds the event window in OnCreate and then keeps two things current: the countdown of the
 * shown tab's activity and the red points on the tabs. A tab switch passes through SwitchAction,
 * which restarts the single timer for the activity behind the new tab. Red points are recomputed
 * from the data manager on creation and on two events. CreateSwitch has to run before the first
 * RefreshTabRed, because that method uses the page manager and the charge flag set there.
 */
#include "GameLogic/activities/lottery/threeday/ThreeDayActUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActChargePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActExchangePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IThreeDayActUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

int32_t ThreeDayTab(ThreeDayActTab tab) { return static_cast<int32_t>(tab); }

}  // namespace

void ThreeDayActTabItem::BindMemberProperty() {
  SwitchTabItem::BindMemberProperty();
  // The sprite names come from the last configuration push, so a tab takes the frame that is
  // current when its members are bound.
  SetTabBg(ThreeDayData().ImgTableStr(), ThreeDayData().ImgNoTableStr());
}

void ThreeDayActUI::ScriptGenerator() {
  Bind(m_imgBG, "BG/m_imgBG");
  Bind(m_tfTabNode, "BG/TabBG/m_tfTabNode");
  Bind(m_tfAcitivityNode, "BG/m_tfAcitivityNode");
  Bind(m_textActTime, "BG/Image/m_textActTime");
  OnClick("BG/m_btnClose", &ThreeDayActUI::Close);
  OnClick("BG/m_btnViewRule", &ThreeDayActUI::OnClickViewRuleBtn);
}

void ThreeDayActUI::RegisterEvent() {
  AddUIEvent(IThreeDayActUI_Event::OnThreeDayActDataUpdate, &ThreeDayActUI::RefreshTabRed);
  // The connect and exchange red points also depend on how many items the player holds, which a
  // push of the event's own data does not report, so this second event recomputes them.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ThreeDayActUI::RefreshTabRed);
}

void ThreeDayActUI::OnCreate() {
  InitUI();
  CreateSwitch();
  RefreshTabRed();
}

void ThreeDayActUI::OnClickViewRuleBtn() {
  if (auto* level = GameEvent::Get<ILevelUI>()) level->ShowThreeDayActRuleUI();
}

void ThreeDayActUI::InitUI() { UICommonCfg::SetSprite(*m_imgBG, ThreeDayData().ImgBgStr()); }

// The charge tab exists only when its activity runs as the window is made; the tab ids stay 0, 1 and 2.
void ThreeDayActUI::CreateSwitch() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfAcitivityNode->GetTransform(), this);
  // Registered before the tabs are created below, so a switch raised during their creation already
  // reaches SwitchAction and can start the countdown.
  m_switchPageMgr->AddSwitchAction([this](int32_t oldIndex, int32_t newIndex) { SwitchAction(oldIndex, newIndex); });
  m_switchPageMgr->BindChildPage<ThreeDayActTaskPage>(ThreeDayTab(ThreeDayActTab::Task),
                                                      TextDefine::ID_LABEL_THTREEDAY_TASK_TAB);
  // The answer is stored once and reused by RefreshTabRed. Asking again there could name a tab
  // that was never bound if the charge activity opened while the window was up.
  m_hasChargeTab = ActivityDataMgr::Instance().IsActivtyOpenAndDelay(ThreeDayDataMgr::kChargeActivityType);
  if (m_hasChargeTab) {
    m_switchPageMgr->BindChildPage<ThreeDayActChargePage>(ThreeDayTab(ThreeDayActTab::Charge),
                                                          TextDefine::ID_LABEL_THTREEDAY_CHARGE_TAB);
  }
  m_switchPageMgr->BindChildPage<ThreeDayActExchangePage>(ThreeDayTab(ThreeDayActTab::Exchange),
                                                          TextDefine::ID_LABEL_THTREEDAY_EXCHANGE_TAB);
  m_switchPageMgr->CreatTabByType<ThreeDayActTabItem>(ThreeDayTab(ThreeDayActTab::Task), true);
}

void ThreeDayActUI::SwitchAction(int32_t oldIndex, int32_t newIndex) {
  // Selecting the shown tab again leaves the running countdown alone.
  if (oldIndex == newIndex) return;
  // Tasks and exchange run on the same activity, so moving between them restarts the timer with
  // the same end time; only the charge tab counts towards another one.
  StartTimer(newIndex == ThreeDayTab(ThreeDayActTab::Charge) ? ThreeDayDataMgr::kChargeActivityType
                                                             : ThreeDayDataMgr::kActivityType);
}

// Without an open entry the countdown stays stopped and the label keeps its text.
void ThreeDayActUI::StartTimer(int32_t type) {
  // The old timer goes first, so when the new activity has no entry the previous tab's countdown
  // does not run on under it.
  StopTimer();
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(type);
  if (entry == nullptr) return;
  m_inited = true;
  // Seconds left by the server's clock, so the device clock has no influence: an end time of 1000
  // at server second 940 gives 60. It is read only here; later ticks count down from it.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  ShowTime();
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "ThreeDayActUI", 1, {this, &ThreeDayActUI::UpdateTime});
}

void ThreeDayActUI::UpdateTime() {
  // This method is public and may be called without a started countdown; the flag keeps such a
  // call from changing the remaining time.
  if (!m_inited) {
    StopTimer();
    return;
  }
  --m_recoverTime;
  // Starting from 60, the 59th tick shows 1 and the 60th reaches 0 and stops the timer without
  // redrawing, so the label keeps its last text.
  if (m_recoverTime < 1) {
    StopTimer();
    return;
  }
  ShowTime();
}

void ThreeDayActUI::ShowTime() {
  const std::string left =
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::DayHourMinType, " : ");
  // Only the time itself sits inside the colour tag, so the surrounding label text keeps its own
  // colour.
  m_textActTime->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME, "<color=#fee387>" + left + "</color>"));
}

void ThreeDayActUI::StopTimer() {
  // Flag and timer are cleared together so that CountdownRunning agrees with the timer. The timer
  // calls back into this window, which is why OnDestroy also ends here.
  m_inited = false;
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
}

// The connect red point is asked only when no task is claimable.
void ThreeDayActUI::RefreshTabRed() {
  const ThreeDayDataMgr& data = ThreeDayData();
  m_switchPageMgr->SetTabRedNode(ThreeDayTab(ThreeDayActTab::Task), data.IsShowTaskRed() || data.IsShowConnectRed());
  // Guarded by the stored flag, since without the charge page there is no tab to carry the red
  // point.
  if (m_hasChargeTab) m_switchPageMgr->SetTabRedNode(ThreeDayTab(ThreeDayActTab::Charge), data.IsShowChargeRed());
  m_switchPageMgr->SetTabRedNode(ThreeDayTab(ThreeDayActTab::Exchange), data.IsShowExchangeRed());
}

// ---- controller

void ThreeDayActUIController::RegUIMessage() {
  AddEventListener(IThreeDayActUI_Event::ShowThreeDayActUI, this, &ThreeDayActUIController::ShowThreeDayActUI);
}

void ThreeDayActUIController::ShowThreeDayActUI() { UISys::Mgr().ShowWindowAsync<ThreeDayActUI>({}, false); }

}  // namespace LumoGame
