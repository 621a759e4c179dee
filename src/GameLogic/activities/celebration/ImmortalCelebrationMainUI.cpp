/*
 * Builds the window's four tabs with their pages and keeps the tabs' red dots in step with the
 * celebration data. CreateSwitch makes the page manager, which the refresh methods use without a
 * null check, so it has to run before OnCreate and before the first event. OnCreate sets all the
 * dots once, and after that each event refreshes just the tab it concerns, asking the data manager
 * anew.
 */
#include "GameLogic/activities/celebration/ImmortalCelebrationMainUI.h"

#include "Engine/scene/Node.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/SevenSignPage.h"
#include "GameLogic/activities/celebration/ShotArrowPage.h"
#include "GameLogic/activities/celebration/TaskLiftPage.h"
#include "GameLogic/activities/celebration/WelfareGiftPage.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A scoped enum does not convert to an integer by itself, and the page manager is keyed by the
// plain number.
int32_t Tab(ImmortalCelebrationTab tab) { return static_cast<int32_t>(tab); }

}  // namespace

void ImmortalCelebrationMainUI::ScriptGenerator() {
  Bind(m_tfTabNode, "BG/TabBG/m_tfTabNode");
  Bind(m_tfAcitivityNode, "BG/m_tfAcitivityNode");
  OnClick("BG/m_btnClose", &ImmortalCelebrationMainUI::OnClickCloseBtn);
}

void ImmortalCelebrationMainUI::RegisterEvent() {
  using E = IImmortalCelebrationUI_Event;
  AddUIEvent(E::OnImmortalCelebrationSignDataChanged, &ImmortalCelebrationMainUI::RefreshSignRed);
  AddUIEvent(E::OnImmortalCelebrationTaskDataChanged, &ImmortalCelebrationMainUI::RefreshTaskRed);
  AddUIEvent(E::OnImmortalCelebrationArcheryDataChanged, &ImmortalCelebrationMainUI::RefreshShotRed);
  // Arrows may have been gained or spent.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ImmortalCelebrationMainUI::RefreshShotRed);
  AddUIEvent(E::OnImmortalCelebrationGiftDataChanged, &ImmortalCelebrationMainUI::RefreshGiftRed);
}

void ImmortalCelebrationMainUI::OnCreate() {
  // Data pushed before the window opened raises no new event, so the dots are first set by hand.
  RefreshSignRed();
  RefreshTaskRed();
  RefreshShotRed();
  RefreshGiftRed();
}

void ImmortalCelebrationMainUI::CreateSwitch() {
  // Both nodes are dereferenced here, so ScriptGenerator must have bound them already.
  m_pageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfAcitivityNode->GetTransform(), this);
  m_pageMgr->BindChildPage<SevenSignPage>(Tab(ImmortalCelebrationTab::Sign),
                                          TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_LOGIN);
  // m_tabs follows the binding order, and its first entry becomes the start page below, so a tab
  // put before this one would open instead.
  m_tabs.push_back(ImmortalCelebrationTab::Sign);
  m_pageMgr->BindChildPage<TaskLiftPage>(Tab(ImmortalCelebrationTab::Task),
                                         TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_IMPROVE_POWER);
  m_tabs.push_back(ImmortalCelebrationTab::Task);
  m_pageMgr->BindChildPage<ShotArrowPage>(Tab(ImmortalCelebrationTab::ShotArrow),
                                          TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_SHOT_ARROW);
  m_tabs.push_back(ImmortalCelebrationTab::ShotArrow);
  m_pageMgr->BindChildPage<WelfareGiftPage>(Tab(ImmortalCelebrationTab::Gift),
                                            TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_WELFARE_GIFT);
  m_tabs.push_back(ImmortalCelebrationTab::Gift);
  // The check guards front(), which is undefined on an empty vector.
  if (!m_tabs.empty()) m_pageMgr->CreatTabByType<ImmortalCelebrationTabItem>(Tab(m_tabs.front()), true);
}

void ImmortalCelebrationMainUI::RefreshSignRed() {
  m_pageMgr->SetTabRedNode(Tab(ImmortalCelebrationTab::Sign), CelebrationData().CheckSevenSignRedPoint());
}

void ImmortalCelebrationMainUI::RefreshTaskRed() {
  // The answer depends on the sorted display list, which the data manager refreshes before it
  // raises the task event.
  m_pageMgr->SetTabRedNode(Tab(ImmortalCelebrationTab::Task), CelebrationData().CheckTaskRedPoint());
}

void ImmortalCelebrationMainUI::RefreshShotRed() {
  // Besides unclaimed boxes, the arrows held light this dot, so it can change without an archery
  // push. That is why two events lead here.
  m_pageMgr->SetTabRedNode(Tab(ImmortalCelebrationTab::ShotArrow), CelebrationData().CheckShotArrowRedPoint());
}

void ImmortalCelebrationMainUI::RefreshGiftRed() {
  m_pageMgr->SetTabRedNode(Tab(ImmortalCelebrationTab::Gift), CelebrationData().CheckGiftRedPoint());
}

}  // namespace LumoGame
