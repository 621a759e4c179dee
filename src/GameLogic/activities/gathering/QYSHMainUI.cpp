/*
 * Runs the event's tabbed window and, through the controller at the end, opens its other windows.
 * The window binds four pages to a page manager, then keeps each tab's red point in step with
 * QYSHDataMgr by listening to one change event per tab. A one-second timer counts down the time
 * left. The page manager has to exist before the first red point is set, so it is built in
 * BindMemberProperty and used from OnCreate on.
 */
#include "GameLogic/activities/gathering/QYSHMainUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHGiftSignPages.h"
#include "GameLogic/activities/gathering/QYSHPicturePage.h"
#include "GameLogic/activities/gathering/QYSHRechargeTipsUI.h"
#include "GameLogic/activities/gathering/QYSHScratchPage.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Lengths in seconds, the unit m_activityTime counts in.
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

// The page manager takes plain integers, so the enum's values double as page ids; binding and red
// points must use the same ones.
constexpr int32_t TabId(QYSHTab tab) { return static_cast<int32_t>(tab); }

}  // namespace

void QYSHMainUI::ScriptGenerator() {
  Bind(m_tfTabNode, "tabBG/m_tfTabNode");
  Bind(m_tfAcitivityNode, "m_tfAcitivityNode");
  Bind(m_goLeftTime, "timeLeft/m_goLeftTime");
  Bind(m_textTime, "timeLeft/m_goLeftTime/m_textTime");
  // Goes through the event, which the controller below answers by opening the window.
  OnClick("titile/m_btnTips", [] {
    if (auto* ui = GameEvent::Get<IQYSHUI>()) ui->ShowTipsUI();
  });
  OnClick("m_btnClose", &QYSHMainUI::Close);
}

void QYSHMainUI::BindMemberProperty() {
  m_pageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfAcitivityNode->GetTransform(), this);
  m_pageMgr->BindChildPage<QYSHPicturePage>(TabId(QYSHTab::Picture), TextDefine::ID_LABEL_QYSH_TAB_QUNYINGHUI);
  m_pageMgr->BindChildPage<QYSHScartchTicketPage>(TabId(QYSHTab::GuaGuaLe), TextDefine::ID_LABEL_QYSH_TAB_GUAGUALE);
  m_pageMgr->BindChildPage<QYSHGiftPackPage>(TabId(QYSHTab::Gift), TextDefine::ID_LABEL_QYSH_TAB_GIFT);
  m_pageMgr->BindChildPage<QYSHSignPage>(TabId(QYSHTab::Sign), TextDefine::ID_LABEL_QYSH_TAB_SIGN);
  m_tabs = {QYSHTab::Picture, QYSHTab::GuaGuaLe, QYSHTab::Gift, QYSHTab::Sign};
  // Comes after the four bindings and passes the first entry of m_tabs, here Picture with id 0.
  m_pageMgr->CreatTabByType<QYSHTabItem>(TabId(m_tabs.front()), true);
  // Hidden until OnCreate has set up the countdown.
  m_textTime->GetNode().SetActive(false);
}

// One handler per event, so a change in one part of the data recomputes only its own tab's red
// point.
void QYSHMainUI::RegisterEvent() {
  AddUIEvent(IQYSHUI_Event::OnQYSHPictureDataChanged, &QYSHMainUI::RefreshPictureRed);
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeDataChanged, &QYSHMainUI::RefreshGuaGuaLeRed);
  AddUIEvent(IQYSHUI_Event::OnQYSHGiftDataChanged, &QYSHMainUI::RefreshGiftRed);
  AddUIEvent(IQYSHUI_Event::OnQYSHSignDataChanged, &QYSHMainUI::RefreshSignRed);
}

void QYSHMainUI::OnCreate() {
  // The events report later changes only, so the state already stored is read once here.
  RefreshPictureRed();
  RefreshGuaGuaLeRed();
  RefreshGiftRed();
  RefreshSignRed();
  StartCountdown();
  m_textTime->GetNode().SetActive(true);
}

void QYSHMainUI::OnDestroy() {
  // Tick writes to the window's text, so the timer must not outlive the window.
  KillTimer(m_timer);
  m_tabs.clear();
}

void QYSHMainUI::RefreshPictureRed() {
  m_pageMgr->SetTabRedNode(TabId(QYSHTab::Picture), QYSHData().CheckPictureRedPoint());
}

void QYSHMainUI::RefreshGuaGuaLeRed() {
  m_pageMgr->SetTabRedNode(TabId(QYSHTab::GuaGuaLe), QYSHData().CheckGuaGuaLeRedPoint());
}

void QYSHMainUI::RefreshGiftRed() { m_pageMgr->SetTabRedNode(TabId(QYSHTab::Gift), QYSHData().CheckGiftRedPoint()); }

void QYSHMainUI::RefreshSignRed() { m_pageMgr->SetTabRedNode(TabId(QYSHTab::Sign), QYSHData().CheckSignRedPoint()); }

// The end time is the one the open test last read; before that test has run there is none.
void QYSHMainUI::StartCountdown() {
  m_activityTime = QYSHData().ActEndTime() - TimeUtil::GetServerSeconds();
  // An end time still at its default of -1 and an end already passed both leave the timer
  // unstarted.
  if (QYSHData().ActEndTime() < 0 || m_activityTime <= 0) return;
  // A second timer would take two seconds off for each one that passes.
  if (!m_timer) m_timer = AddLoopTimer(1, &QYSHMainUI::Tick);
}

void QYSHMainUI::Tick() {
  // Counts down from the value StartCountdown took, without reading the server clock again.
  m_activityTime -= 1;
  // Returns before the formatting below, which is meant for a positive remainder.
  if (m_activityTime <= 0) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_OVER));
    KillTimer(m_timer);
    return;
  }
  const int64_t left = m_activityTime;
  // Each remainder feeds the next smaller unit: 93784 seconds left give 1 day, 2 hours, 3 minutes
  // and 4 seconds.
  m_textTime->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_LEFT_TIME,
                                        {left / kDay, left % kDay / kHour, left % kHour / kMinute, left % kMinute}));
}

// Lets pages open these windows by raising an event, without knowing the window classes.
void QYSHUIController::RegUIMessage() {
  AddEventListener(IQYSHUI_Event::ShowQYSHMainUI, this, [] { UISys::Mgr().ShowWindowAsync<QYSHMainUI>(); });
  AddEventListener(IQYSHUI_Event::ShowTipsUI, this, [] { UISys::Mgr().ShowWindowAsync<QYSHTipsUI>(); });
  AddEventListener(IQYSHUI_Event::ShowCumulativeRechargeUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<QYSHCumulativeRechargeUI>(); });
  AddEventListener(IQYSHUI_Event::ShowIndividualContributionUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<QYSHIndividualContributionUI>(); });
}

}  // namespace LumoGame
