/*
 * Puts the realm, tribulation, result and pill sections into one window and shows one of them at a
 * time. The sections do not call the window: they raise IRefineSoulUI events, which it answers by
 * filling the section asked for and then switching the visible one through ShowSections. Tab
 * clicks and the opening page go through SwitchTab instead. The controller at the end opens the
 * window when the event for it arrives.
 */
#include "GameLogic/martial/realm/RefineSoulUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UIJumpPages.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/danyao/HuntDanYaoPage.h"
#include "GameLogic/growth/forge/CompoundItems.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulInfuseWidget.h"
#include "GameLogic/martial/realm/RefineSoulThroughWidget.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The page ids serve as tab ids, as keys of m_tabDic and as indices of the tab names, and
// RefineSuolPageTable is cast to them.
constexpr int32_t kRefinePage = 0;
constexpr int32_t kDanYaoPage = 1;
constexpr uint32_t kFuncDanYao = 211;
constexpr float kTitleBarHeight = 104;
constexpr float kTabRowHeight = 96;

}  // namespace

void RefineSoulUI::ScriptGenerator() {
  Bind(m_rectParent, "m_rectParent");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectPerson, "m_rectParent/m_rectPerson");
  Bind(m_goTipUI, "m_goTipUI");
  Bind(m_textContent, "m_goTipUI/panel/m_textContent");
  Bind(m_tftab, "m_rectParent/m_tftab");
  Bind(m_hlayTab, "m_rectParent/m_tftab/m_hlayTab");
  Bind(m_itemTab, "m_itemTab");
  OnClick("m_rectParent/m_btnClose", &RefineSoulUI::Close);
  OnClick("m_goTipUI/panel/m_btnTipClose", &RefineSoulUI::OnClickTipCloseBtn);
}

void RefineSoulUI::BindMemberProperty() {
  // The band is fitted before the sections are created under m_rectParent.
  FitNotchBand(*m_goNotchTop, *m_rectParent);
  m_itemTab->SetActive(false);
  m_goTipUI->SetActive(false);
  m_infuseRoot = CreateWidget<RefineSoulInfuseWidget>("m_rectParent/m_itemXiuLianRoot");
  m_throughRoot = CreateWidget<RefineSoulThroughWidget>("m_rectParent/m_itemDuJieRoot");
  m_resultRoot = CreateWidget<RefineSoulResultWidget>("m_rectParent/m_itemResultRoot");
  m_danYaoRoot = CreateWidgetByType<HuntDanYaoPage>(&Require("m_rectParent/m_itemDanYaoRoot").GetTransform(), true);
  if (m_danYaoRoot != nullptr) {
    // Between the title bar and the tab row.
    auto& rect = engine::ui::RectTransform::Of(*m_danYaoRoot->gameObject());
    rect.Stretch();
    rect.SetOffsetMin({0, kTabRowHeight});
    // The top edge moves down by 104 and the lower one up by 96: a parent 1000 high leaves 800 for
    // the page.
    rect.SetOffsetMax({0, -kTitleBarHeight});
  }
  // Indexed by page id, so the order has to follow kRefinePage and kDanYaoPage.
  const TextDefine names[] = {TextDefine::ID_LABEL_HUNT_REFINESOUL, TextDefine::ID_LABEL_HUNT_DANYAO};
  for (int32_t id = kRefinePage; id <= kDanYaoPage; ++id) {
    auto* tab = CreateWidgetByPrefab<ComposeTabItem>(*m_itemTab, &m_hlayTab->GetTransform(), true);
    // A tab that could not be made is left out of m_tabDic, and Tab then answers null for it.
    if (tab == nullptr) continue;
    tab->UpdateTabName(G::R(names[id]), false);
    // The id travels with the tab as an int32_t, and OnClickTab must cast it back to exactly that
    // type.
    tab->BindClickEvent([this](SwitchTabItem& item) { OnClickTab(item); }, id);
    tab->CreateDefaultRedNote();
    m_tabDic[id] = tab;
  }
  // Only now do the tabs exist that carry the red dots.
  CheckRedPoint();
}

void RefineSoulUI::RegisterEvent() {
  AddUIEvent(IRefineSoulUI_Event::ShowXiuLianUI, &RefineSoulUI::ShowXiuLianUI);
  AddUIEvent(IRefineSoulUI_Event::ShowDuJieUI, &RefineSoulUI::ShowDuJieUI);
  AddUIEvent(IRefineSoulUI_Event::ShowResultUI, &RefineSoulUI::ShowResultUI);
  AddUIEvent(IRefineSoulUI_Event::ShowRefineSoulTipUI, &RefineSoulUI::ShowRefineSoulTipUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &RefineSoulUI::CheckRedPoint);
  AddUIEvent(IRefineSoulUI_Event::UpdateRefineSoulData, &RefineSoulUI::CheckRedPoint);
}

// Shows the realm section without touching m_nowComposeType, so the SwitchTab from Init still
// counts as a change, even to the realm page.
void RefineSoulUI::OnCreate() {
  m_resultRoot->Init([] {}, [] {});
  ShowXiuLianUI();
}

void RefineSoulUI::Init(RefineSuolPageTable type) { SwitchTab(static_cast<int32_t>(type)); }

SwitchTabItem* RefineSoulUI::Tab(int32_t id) const {
  auto found = m_tabDic.find(id);
  return found == m_tabDic.end() ? nullptr : found->second;
}

// The tab is taken before the pill feature's test, as the window has always done: a closed feature leaves the
// tabs' look and the section as they were.
void RefineSoulUI::SwitchTab(int32_t tabType) {
  // A click on the tab already taken would otherwise refill its section.
  if (tabType == m_nowComposeType) return;
  m_nowComposeType = tabType;
  if (tabType == kDanYaoPage) {
    if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncDanYao, true)) return;
    ShowDanYaoUI();
  } else if (tabType == kRefinePage) {
    ShowXiuLianUI();
  }
  for (auto& [id, tab] : m_tabDic) tab->SetState(id == tabType);
}

void RefineSoulUI::OnClickTab(SwitchTabItem& tab) { SwitchTab(std::any_cast<int32_t>(tab.EventParam1())); }

// The tab row is shown with the realm and pill sections alone, so the tabs cannot be clicked
// during the tribulation and its result. The pill page may be missing, hence its test.
void RefineSoulUI::ShowSections(bool infuse, bool through, bool result, bool danYao) {
  m_infuseRoot->Show(infuse);
  m_throughRoot->Show(through);
  m_resultRoot->Show(result);
  if (m_danYaoRoot != nullptr) m_danYaoRoot->Show(danYao);
  m_tftab->SetActive(infuse || danYao);
  m_rectPerson->SetActive(!danYao);
}

// Also the way back from waiting and from the result; the section is filled before it is shown.
void RefineSoulUI::ShowXiuLianUI() {
  m_infuseRoot->SetData();
  ShowSections(true, false, false, false);
}

// The effects of the other sections are ended here. A tribulation timer left running would raise
// ShowResultUI and put the result in place of the pill page.
void RefineSoulUI::ShowDanYaoUI() {
  m_infuseRoot->SetData();
  m_throughRoot->DestroyAllEffect();
  m_infuseRoot->DestroyAllEffect();
  m_resultRoot->DestroyAllEffect();
  ShowSections(false, false, false, true);
}

// SetData drops the items chosen on an earlier visit, so each opening starts from the base rate.
void RefineSoulUI::ShowDuJieUI() {
  m_throughRoot->SetData();
  ShowSections(false, true, false, false);
}

// SetData already shows the result section and its first line; ShowSections then hides the others.
void RefineSoulUI::ShowResultUI(bool isSucc) {
  AudioSys::GameMgr().PlayUISoundEffect(isSucc ? SysSoundFerrySuccess : SysSoundFerryFailed);
  m_resultRoot->SetData(isSucc);
  ShowSections(false, false, true, false);
}

void RefineSoulUI::ShowRefineSoulTipUI() {
  m_goTipUI->SetActive(true);
  m_textContent->SetText(G::R(TextDefine::ID_LABEL_HUNT_Tip));
}

void RefineSoulUI::OnClickTipCloseBtn() { m_goTipUI->SetActive(false); }

// The pill dot is set first, as it does not depend on the realm data. Without an experience row
// the realm tab's dot stays as it is.
void RefineSoulUI::CheckRedPoint() {
  if (SwitchTabItem* pills = Tab(kDanYaoPage)) pills->SetRedNote(DanYaoDataMgr::Instance().CheckCanEating());
  const RefineSoulData& data = RefineSoulDataMgr::Instance().Data();
  if (data.ExpCfg == nullptr) return;
  if (SwitchTabItem* refine = Tab(kRefinePage)) refine->SetRedNote(RefineSoulDataMgr::Instance().CheckCanRefine());
}

// ---- RefineSoulController ----

void RefineSoulController::RegUIMessage() {
  AddEventListener(IRefineSoulUI_Event::ShowRefineSoulUI, this, &RefineSoulController::ShowRefineSoulUI);
}

// The window arrives later, through the callback, so the page is captured by value and chosen
// there; null means there is no window to set up.
void RefineSoulController::ShowRefineSoulUI(RefineSuolPageTable type) {
  UISys::Mgr().ShowWindowAsync<RefineSoulUI>([type](RefineSoulUI* window) {
    if (window != nullptr) window->Init(type);
  });
}

}  // namespace LumoGame
