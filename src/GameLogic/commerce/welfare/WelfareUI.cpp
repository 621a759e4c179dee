/*
 * Builds the welfare hub's tabs from the activities open at that moment, and answers the show
 * events of the hub and its sister windows. A show event reaches the controller, which asks for
 * the window asynchronously and hands over the arguments in a callback; for the hub that callback
 * ends in Init. Init makes the tabs once, picks the page to show and then draws the red points.
 * Afterwards data events redraw single red points through SetTabRed, with answers taken from
 * WelfareDataMgr. The number of a WelfareType is the tab's id throughout, and m_welfareTypes keeps
 * the bound tabs in order.
 */
#include "GameLogic/commerce/welfare/WelfareUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiUI.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiUI.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuCumuPage.h"
#include "GameLogic/activities/lottery/yongpan/YongPanUI.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyUI.h"
#include "GameLogic/commerce/welfare/QuestionUI.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/commerce/welfare/offers/FirstChargeUI.h"
#include "GameLogic/commerce/welfare/offers/SecondChargeUI.h"
#include "GameLogic/commerce/welfare/offers/SpecialSaleGiftUI.h"
#include "GameLogic/commerce/welfare/offers/TargetGiftUI.h"
#include "GameLogic/commerce/welfare/pages/AddQQGroupUI.h"
#include "GameLogic/commerce/welfare/pages/CollectWordsUI.h"
#include "GameLogic/commerce/welfare/pages/ContinuouLoginUI.h"
#include "GameLogic/commerce/welfare/pages/DailySuperValueGiftUI.h"
#include "GameLogic/commerce/welfare/pages/IslandGiftUI.h"
#include "GameLogic/commerce/welfare/pages/LianXuChargeUI.h"
#include "GameLogic/commerce/welfare/pages/LimitChargUI.h"
#include "GameLogic/commerce/welfare/pages/MergeServerUI.h"
#include "GameLogic/commerce/welfare/pages/SuccessiveDayChargeUI.h"
#include "GameLogic/commerce/welfare/pages/SuperCashGiftUI.h"
#include "GameLogic/commerce/welfare/pages/SuperGiftUI.h"
#include "GameLogic/commerce/welfare/pages/TotalChargGiftUI.h"
#include "GameLogic/commerce/welfare/share/ShareActivityUI.h"
#include "GameLogic/commerce/welfare/signin/GoodSignUI.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/commerce/welfare/vip/SuperVipUI.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IGoodSignUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The enum's number is the id under which a page is bound, switched to and given its red point, so
// Welfare_TotalCharge is tab 4. The three uses must go through the same conversion to meet on one
// tab.
int32_t Tab(WelfareType type) { return static_cast<int32_t>(type); }
bool Open(WelfareActivity type) { return WelfareDataMgr::Open(type); }

}  // namespace

void WelfareUI::ScriptGenerator() {
  // The base binds its own nodes first; the container is then bound into this class's own pointer.
  WelfareTabWindow::ScriptGenerator();
  Bind(m_rectContainer, "m_rectContainer");
}

void WelfareUI::BindMemberProperty() {
  WelfareTabWindow::BindMemberProperty();
  // The tab node is dereferenced here, so it has to be bound before this step runs; the base's
  // ScriptGenerator binds it.
  m_rectTfTabNode = &engine::ui::RectTransform::Of(*m_tfTabNode);
}

// Ties each data event to the refresh of the one red point it can change, so an update to one
// activity doesn't ask about the others. Two events may share a handler, as a refresh and a
// successful claim do for the LianXu tab. The handlers take no data from the event: they ask
// WelfareDataMgr again.
void WelfareUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdataLimitChargeData, &WelfareUI::RefreshLimiteRed);
  AddUIEvent(IWelfareUI_Event::RefreshLianXuCharge, &WelfareUI::RefreshLianXusRed);
  AddUIEvent(IWelfareUI_Event::GetLianXuAwardSucc, &WelfareUI::RefreshLianXusRed);
  AddUIEvent(IWelfareUI_Event::UpdataFestivalSignData, &WelfareUI::RefreshContinuouLoginRed);
  AddUIEvent(IWelfareUI_Event::UpdataCollectWordData, &WelfareUI::RefreshCollectWordRed);
  AddUIEvent(IWelfareUI_Event::UpdataTotalChargeData, &WelfareUI::RefreshTotalChargeRed);
  // A change of equipment also redraws the collect-words point, the same check as when that
  // activity's own data arrives.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WelfareUI::RefreshCollectWordRed);
  AddUIEvent(IWelfareUI_Event::RefreshIslandGiftRed, &WelfareUI::RefreshIslandGiftRed);
  AddUIEvent(IWelfareUI_Event::UpdateIslandGiftData, &WelfareUI::RefreshIslandGiftRed);
  AddUIEvent(IWelfareUI_Event::UpdataMergeServerData, &WelfareUI::RefreshMergeServerRed);
  AddUIEvent(IWelfareUI_Event::UpdataLevelLimitGift, &WelfareUI::RefreshSuperGiftRed);
  AddUIEvent(IWelfareUI_Event::RefreshNewLianXuCharge, &WelfareUI::RefreshSuccessiveChargeRed);
  AddUIEvent(IWelfareUI_Event::RefreshJoinQQGroupRed, &WelfareUI::RefreshAddQQGroupRed);
  AddUIEvent(IWelfareUI_Event::UpdateDailySuperValueGiftData, &WelfareUI::RefreshDailySuperValueGiftGroupRed);
}

template <class Page>
void WelfareUI::BindTab(bool open, WelfareType type, TextDefine title) {
  // A closed activity gets no tab, and a type already listed is not bound a second time, which
  // keeps the ids in m_welfareTypes unique.
  if (!open || CheckIsOpen(type)) return;
  m_switchPageMgr->BindChildPage<Page>(Tab(type), title);
  // Listed together with the binding, so that CheckIsOpen, the first tab and the tab count agree
  // with what the page manager holds.
  m_welfareTypes.push_back(type);
}

// Binds a page for each open activity, then creates the tabs. The order of the BindTab calls
// decides which tab is first, not the enum's numbers: with only FestivalExchange and ChargeGift
// open the list is {5, 4}, and 5 becomes the first tab. Moving a call therefore changes the page
// the hub opens on.
void WelfareUI::CreateSwitch() {
  MakeSwitch();
  using W = WelfareType;
  BindTab<SuccessiveDayChargeUI>(Open(WelfareActivity::NewLianXuCharge), W::Welfare_SuccessiveTotalCharge,
                                 TextDefine::ID_LABEL_WELFARE_TAB_SUCCESSIVE_DAY_CHARGE);
  BindTab<CollectWordsUI>(Open(WelfareActivity::FestivalExchange), W::Welfare_CollectWords,
                          TextDefine::ID_LABEL_WELFARE_TAB_GUOQING);
  BindTab<TotalChargGiftUI>(Open(WelfareActivity::ChargeGift), W::Welfare_TotalCharge,
                            TextDefine::ID_LABEL_WELFARE_TAB_TOTALCHARGE);
  BindTab<LimitChargUI>(Open(WelfareActivity::ConsumeGift), W::Welfare_LimitTimeCharge,
                        TextDefine::ID_LABEL_WELFARE_TAB_TOTALCOST);
  // This tab depends on its configuration: it appears when the table has entries, where the others
  // ask whether their activity is open.
  BindTab<LianXuChargeUI>(!WelfareDataMgr::Instance().GetLianXuChargeCfgDic().empty(), W::Welfare_LianXuCharge,
                          TextDefine::ID_LABEL_LIANXU_CHARGE_LIANXU_CHARGE);
  BindTab<SuperGiftUI>(Open(WelfareActivity::LevelLimitGift), W::Welfare_SuperGift,
                       TextDefine::ID_LABEL_WELFARE_TAB_SUPER_GIFT);
  BindTab<SuperCashGiftUI>(Open(WelfareActivity::ChaoZhiLiBao), W::Welfare_SuperCashGift,
                           TextDefine::ID_LABEL_WELFARE_CHAOZHI);
  BindTab<ContinuouLoginUI>(Open(WelfareActivity::FestivalSign), W::Welfare_ContinueLogin,
                            TextDefine::ID_LABEL_WELFARE_TAB_LOGIN);
  BindTab<IslandGiftUI>(Open(WelfareActivity::IslandGift), W::Welfare_IslandGift,
                        TextDefine::ID_LABEL_WELFARE_TAB_ISLAND_GIFT);
  BindTab<MergeServerUI>(Open(WelfareActivity::MergeServer), W::Welfare_MergeServer,
                         TextDefine::ID_LABEL_WELFARE_TITLE_CONTENT_MERGE_SERVER);
  BindTab<AddQQGroupUI>(Open(WelfareActivity::JoinGroup), W::Welfare_JoinQQGroup,
                        TextDefine::ID_LABEL_WELFARE_TAB_JOIN_QQ_GROUP);
  BindTab<DailySuperValueGiftUI>(Open(WelfareActivity::DailySuperValueGift), W::Welfare_DailySuperValueGiftGroup,
                                 TextDefine::ID_LABEL_WELFARE_TAB_DAILY_SUPER_GIFT);
  // With no activity open there is no front element to read, so no tab is created and
  // m_firstWelfareType keeps its default, which Init then doesn't use.
  if (!m_welfareTypes.empty()) {
    m_firstWelfareType = m_welfareTypes.front();
    // The tabs are created after the last binding, with the first type passed as the starting one.
    m_switchPageMgr->CreatTabByType<WelfareTabItem>(Tab(m_firstWelfareType), true);
    if (auto* first = dynamic_cast<WelfareTabItem*>(m_switchPageMgr->GetSwitchTabItem(Tab(m_firstWelfareType)))) {
      // The line separates a tab from the one before it, and the first tab has none before it. The
      // cast gives null when the tab is absent or of another class, and the line is then left
      // alone.
      first->SetLineActive(false);
    }
  }
  // The count is final only here, after all bindings; it decides whether the strip is narrow
  // enough to be set in from the left.
  FitTabPadding(m_welfareTypes.size());
}

// Answers from the tabs bound when the switcher was made, not from the activity's present state:
// an activity that opens or ends later doesn't change the result. BindTab relies on it to refuse
// duplicates.
bool WelfareUI::CheckIsOpen(WelfareType type) const {
  return std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) != m_welfareTypes.end();
}

// Only the successive-day charge may be asked for; any other type opens the hub on its first tab. A hub already
// open keeps its tabs and pages: making them again would leave it with an empty switcher.
void WelfareUI::Init(WelfareType type) {
  // The page manager doubles as the mark that the tabs exist, so a second Init skips the building
  // and goes on to the page choice and red points.
  if (m_switchPageMgr == nullptr) CreateSwitch();
  if (m_switchPageMgr == nullptr) {
    Close();
    return;
  }
  if (!m_welfareTypes.empty()) {
    // For example, with tabs {9, 5} a request for 9 shows page 9 and a request for 2 shows the
    // first tab, also 9; with tabs {5, 4} a request for 9 falls back to 5, because 9 isn't bound.
    // On a hub already open this also moves the player to the chosen page.
    const bool successive = type == WelfareType::Welfare_SuccessiveTotalCharge && CheckIsOpen(type);
    m_switchPageMgr->SwichPage(Tab(successive ? type : m_firstWelfareType));
  }
  // Comes last because the points are set on tabs that must exist by then; it also brings them up
  // to date when an open hub is shown again.
  RefreshAllRed();
}

// Does nothing while there is no page manager, so a data event handled before the tabs are made is
// harmless: Init draws the points afterwards. It doesn't check that the type has a tab, so the
// manager also receives ids of activities that were not open.
void WelfareUI::SetTabRed(WelfareType type, bool show) {
  if (m_switchPageMgr != nullptr) m_switchPageMgr->SetTabRedNode(Tab(type), show);
}

// Needed once after the tabs are made, since the events redraw a point only when data changes. A
// new tab with a red point needs a call here as well as its event in RegisterEvent.
void WelfareUI::RefreshAllRed() {
  RefreshLimiteRed();
  RefreshLianXusRed();
  RefreshSuperGiftRed();
  RefreshContinuouLoginRed();
  RefreshCollectWordRed();
  RefreshTotalChargeRed();
  RefreshIslandGiftRed();
  RefreshMergeServerRed();
  RefreshSuccessiveChargeRed();
  RefreshAddQQGroupRed();
  RefreshDailySuperValueGiftGroupRed();
}

void WelfareUI::RefreshLimiteRed() {
  SetTabRed(WelfareType::Welfare_LimitTimeCharge, WelfareDataMgr::Instance().IsHavaDoneActive());
}
void WelfareUI::RefreshLianXusRed() {
  SetTabRed(WelfareType::Welfare_LianXuCharge, WelfareDataMgr::Instance().CheckLianXuRedNode());
}
void WelfareUI::RefreshSuperGiftRed() {
  SetTabRed(WelfareType::Welfare_SuperGift, WelfareDataMgr::Instance().IsNeedLevelLimitGiftRed());
}
void WelfareUI::RefreshContinuouLoginRed() {
  SetTabRed(WelfareType::Welfare_ContinueLogin, WelfareDataMgr::Instance().IsNeedFestivalSignRed());
}
void WelfareUI::RefreshCollectWordRed() {
  SetTabRed(WelfareType::Welfare_CollectWords, WelfareDataMgr::Instance().CheckCanGetFestivalExchange());
}
void WelfareUI::RefreshTotalChargeRed() {
  SetTabRed(WelfareType::Welfare_TotalCharge, WelfareDataMgr::Instance().CheckIsCanGetChargeEntry());
}
void WelfareUI::RefreshIslandGiftRed() {
  SetTabRed(WelfareType::Welfare_IslandGift, WelfareDataMgr::Instance().CheckCanOperateIslandGift());
}
void WelfareUI::RefreshMergeServerRed() {
  SetTabRed(WelfareType::Welfare_MergeServer, WelfareDataMgr::Instance().CheckCanOperateMergeServer());
}
void WelfareUI::RefreshSuccessiveChargeRed() {
  SetTabRed(WelfareType::Welfare_SuccessiveTotalCharge, WelfareDataMgr::Instance().CheckSuccessiveChargeDayRed());
}
void WelfareUI::RefreshAddQQGroupRed() {
  // Read as a plain flag from the data manager, where the other points come from a check made on
  // the spot.
  SetTabRed(WelfareType::Welfare_JoinQQGroup, WelfareDataMgr::Instance().ShowJoinQQGroupRed);
}
void WelfareUI::RefreshDailySuperValueGiftGroupRed() {
  SetTabRed(WelfareType::Welfare_DailySuperValueGiftGroup, WelfareDataMgr::Instance().CheckDailySuperValueGiftRed());
}

// ---- WelfareUIController ----

void WelfareUIController::RegUIMessage() {
  // Each show event has one listener. Windows that need arguments or a call after loading go
  // through a method; several that only have to appear are opened by a lambda in place.
  AddEventListener(IWelfareUI_Event::ShowWelfareUI, this, &WelfareUIController::ShowWelfareUI);
  AddEventListener(IWelfareUI_Event::ShowSignInUI, this, &WelfareUIController::ShowSignInUI);
  AddEventListener(IWelfareUI_Event::ShowFirstChargeUI, this, &WelfareUIController::ShowFirstChargeUI);
  AddEventListener(IWelfareUI_Event::ShowSuperVipUI, this, &WelfareUIController::ShowSuperVipUI);
  AddEventListener(IWelfareUI_Event::ShowTargetGiftUI, this, &WelfareUIController::ShowTargetGiftUI);
  AddEventListener(IWelfareUI_Event::ShowSecondChargeUI, this, &WelfareUIController::ShowSecondChargeUI);
  AddEventListener(IWelfareUI_Event::ShowYongPanUI, this, &WelfareUIController::ShowYongPanUI);
  AddEventListener(IWelfareUI_Event::ShowZhaoCaiUI, this, &WelfareUIController::ShowZhaoCaiUI);
  AddEventListener(IWelfareUI_Event::ShowXianJunBaoKuRuleUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<XianJunBaoKuRuleUI>(); });
  AddEventListener(IWelfareUI_Event::ShowXianYuHuiKuiUI, this, [] { UISys::Mgr().ShowWindowAsync<XianYuHuiKuiUI>(); });
  AddEventListener(IWelfareUI_Event::ShowMysticalTreasureUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<MysticalTreasureMainUI>(); });
  AddEventListener(IWelfareUI_Event::ShowMysticalTreasureRuleUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<MysticalTreasureRuleUI>(); });
  AddEventListener(IWelfareUI_Event::ShowQuestionUI, this, &WelfareUIController::ShowQuestionUI);
  AddEventListener(IWelfareUI_Event::ShowSpecialSaleUI, this, &WelfareUIController::ShowSpecialSaleUI);
  AddEventListener(IGoodSignUI_Event::ShowGoodSignUI, this, &WelfareUIController::ShowGoodSignUI);
  AddEventListener(IGoodSignUI_Event::ShowGoodSignSelectUI, this, &WelfareUIController::ShowGoodSignSelectUI);
  AddEventListener(IWelfareUI_Event::ShowShareActivityUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<ShareActivityUI>(); });
  AddEventListener(IWelfareUI_Event::ShowGroupActivityUI, this, [] {
    UISys::Mgr().ShowWindowAsync<WeChatGroupBuyUI>({[](WeChatGroupBuyUI* window) {
      // The window is set up in the callback because it isn't ready when ShowWindowAsync returns;
      // the null check covers a window that could not be delivered.
      if (window != nullptr) window->Init();
    }});
  });
}

// True opens the money tree, false closes it.
void WelfareUIController::ShowZhaoCaiUI(bool show) {
  if (show) {
    UISys::Mgr().ShowWindowAsync<ZhaoCaiUI>();
  } else if (auto* window = UISys::Mgr().GetWindow<ZhaoCaiUI>()) {
    // Closing looks the window up first, so a false with no money tree open does nothing and
    // doesn't load one just to close it.
    window->Close();
  }
}

// A hub already open is initialised again: tabs already bound stay as they are.
void WelfareUIController::ShowWelfareUI(WelfareType type) {
  // The type is captured by value because this method has returned by the time the callback may
  // run.
  UISys::Mgr().ShowWindowAsync<WelfareUI>({[type](WelfareUI* window) {
    if (window != nullptr) window->Init(type);
  }});
}

void WelfareUIController::ShowQuestionUI(const std::string& title, const std::string& url, float delayCloseTime) {
  // The two strings arrive by reference and are copied into the callback, which may run after the
  // sender's strings are gone. Capturing them by reference would leave it reading dead memory.
  UISys::Mgr().ShowWindowAsync<QuestionUI>({[title, url, delayCloseTime](QuestionUI* window) {
    if (window != nullptr) window->Init(title, url, delayCloseTime);
  }});
}

void WelfareUIController::ShowSignInUI(SignInType type) {
  // The type picks the page inside the sign-in window, and Init receives it only once the window
  // is there.
  UISys::Mgr().ShowWindowAsync<SignInUI>({[type](SignInUI* window) {
    if (window != nullptr) window->Init(type);
  }});
}

void WelfareUIController::ShowGoodSignUI() { UISys::Mgr().ShowWindowAsync<GoodSignUI>(); }

void WelfareUIController::ShowGoodSignSelectUI(uint32_t goodsID) {
  // The item's id travels with the callback, so two requests in a row each keep their own id.
  UISys::Mgr().ShowWindowAsync<GoodSignSelectUI>({[goodsID](GoodSignSelectUI* window) {
    if (window != nullptr) window->RefreshUI(goodsID, false);
  }});
}

void WelfareUIController::ShowSuperVipUI() {
  UISys::Mgr().ShowWindowAsync<SuperVipUI>({[](SuperVipUI* window) {
    if (window != nullptr) window->Init();
  }});
}

void WelfareUIController::ShowTargetGiftUI(net::TargetGiftType type) {
  // Unlike the windows set up through Init, this one gets its gift type through UpdateGift.
  UISys::Mgr().ShowWindowAsync<TargetGiftUI>({[type](TargetGiftUI* window) {
    if (window != nullptr) window->UpdateGift(type);
  }});
}

// This window is opened without a callback, so it gets nothing from the controller and has to fill
// itself.
void WelfareUIController::ShowFirstChargeUI() { UISys::Mgr().ShowWindowAsync<FirstChargeUI>(); }

void WelfareUIController::ShowSecondChargeUI() { UISys::Mgr().ShowWindowAsync<SecondChargeUI>(); }
void WelfareUIController::ShowYongPanUI() { UISys::Mgr().ShowWindowAsync<YongPanUI>(); }

void WelfareUIController::ShowSpecialSaleUI() {
  // Init takes no argument here but still has to wait for the window, hence the callback.
  UISys::Mgr().ShowWindowAsync<SpecialSaleGiftUI>({[](SpecialSaleGiftUI* window) {
    if (window != nullptr) window->Init();
  }});
}

}  // namespace LumoGame
