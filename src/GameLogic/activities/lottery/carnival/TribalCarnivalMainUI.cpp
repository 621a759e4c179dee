/*
 * Builds a tabbed window and keeps the red point of each tab in step with the carnival data.
 * CreateSwitch needs the nodes bound by ScriptGenerator and creates the page manager that the
 * refresh methods use unchecked, so it has to run before OnCreate or an event triggers a refresh.
 * Red points are not stored here: every refresh asks CarnivalData() again and passes the answer to
 * the manager under the tab's key.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalMainUI.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalExchangePage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalGiftPage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLoginPage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLotteryPage.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A scoped enum does not convert to an integer by itself, and the page manager and m_tabs both
// work with int32_t keys.
int32_t Tab(TribalCarnivalTab tab) { return static_cast<int32_t>(tab); }

}  // namespace

void TribalCarnivalMainUI::ScriptGenerator() {
  Bind(m_tfTabNode, "BG/TabBG/m_tfTabNode");
  Bind(m_tfAcitivityNode, "BG/m_tfAcitivityNode");
  OnClick("BG/m_btnClose", &TribalCarnivalMainUI::Close);
}

void TribalCarnivalMainUI::BindMemberProperty() { CreateSwitch(); }

void TribalCarnivalMainUI::RegisterEvent() {
  // Both events lead to the full refresh, so a change in login or exchange data also recomputes
  // the lottery and gift points.
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalLoginDataChanged, &TribalCarnivalMainUI::OnRefreshRedNode);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalExchangeInfoChanged, &TribalCarnivalMainUI::OnRefreshRedNode);
}

void TribalCarnivalMainUI::OnCreate() { OnRefreshRedNode(); }

// Only the key list is emptied here; the page manager belongs to a unique_ptr and goes with the
// window object.
void TribalCarnivalMainUI::OnDestroy() { m_tabs.clear(); }

// The tab row reads login, exchange, lottery, gift, with the login page open first.
void TribalCarnivalMainUI::CreateSwitch() {
  // The enum values are keys and not positions: in the order of the row, m_tabs ends up as 0, 3,
  // 2, 1. A new page needs both its binding and its push_back, placed where the tab should appear.
  m_pageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfAcitivityNode->GetTransform(), this);
  m_pageMgr->BindChildPage<TribalCarnivalLoginPage>(Tab(TribalCarnivalTab::Login),
                                                    TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_LOGIN);
  m_tabs.push_back(Tab(TribalCarnivalTab::Login));
  m_pageMgr->BindChildPage<TribalCarnivalExchangePage>(Tab(TribalCarnivalTab::Exchange),
                                                       TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_IMPROVE_POWER);
  m_tabs.push_back(Tab(TribalCarnivalTab::Exchange));
  m_pageMgr->BindChildPage<TribalCarnivalLotteryPage>(Tab(TribalCarnivalTab::Lottery),
                                                      TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_SHOT_ARROW);
  m_tabs.push_back(Tab(TribalCarnivalTab::Lottery));
  m_pageMgr->BindChildPage<TribalCarnivalGiftPage>(Tab(TribalCarnivalTab::Gift),
                                                   TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_WELFARE_GIFT);
  m_tabs.push_back(Tab(TribalCarnivalTab::Gift));
  // Runs after all the pages are bound; the front key, 0 for login, selects the opening page.
  if (!m_tabs.empty()) m_pageMgr->CreatTabByType<TribalCarnivalTabItem>(m_tabs.front(), true);
}

void TribalCarnivalMainUI::OnRefreshRedNode() {
  RefreshLoginRed();
  RefreshExchangeRed();
  RefreshLotteryRed();
  RefreshGiftRed();
}

void TribalCarnivalMainUI::RefreshLoginRed() {
  m_pageMgr->SetTabRedNode(Tab(TribalCarnivalTab::Login), CarnivalData().CheckSevenLoginRedPoint());
}

void TribalCarnivalMainUI::RefreshExchangeRed() {
  m_pageMgr->SetTabRedNode(Tab(TribalCarnivalTab::Exchange), CarnivalData().HaveExchangeReward());
}

void TribalCarnivalMainUI::RefreshLotteryRed() {
  m_pageMgr->SetTabRedNode(Tab(TribalCarnivalTab::Lottery), CarnivalData().HaveLotteryRed());
}

void TribalCarnivalMainUI::RefreshGiftRed() {
  m_pageMgr->SetTabRedNode(Tab(TribalCarnivalTab::Gift), CarnivalData().HasGiftRedPoint());
}

}  // namespace LumoGame
