/*
 * Shows the friend lists as tabs over one shared row list, with a small bar page per tab. The
 * controller opens the window and calls Init with the wanted tab; from there a change of tab,
 * delete mode or friend data ends in UpdateInfo, which marks the tab button, swaps the bars,
 * points m_itemList at FriendMgr's list, refreshes the rows and has InitPage fill the current bar.
 * CreateItem makes the rows on demand from that list. Choosing a tab draws what is already held,
 * and a later UpdateFriendData event draws it again.
 */
#include "GameLogic/social/friend/FriendUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/friend/MyFriendPage.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using Tab = FriendUITabType;

namespace {

// Local y of the bottom line; on the black-list tab it lies 72 units lower than on the others.
constexpr float kLineY = -180;
constexpr float kBlackListLineY = -252;

struct TabInfo {
  Tab tab;
  TextDefine label;
  TextDefine empty;  // ID_LABEL_NONE: the empty mark is left as it is
};

// The order matters: the buttons are created in it, and UpdateRedNote computes a button's position
// from the enum value, so the rows must stay in ascending tab order.
constexpr TabInfo kTabs[] = {
    {Tab::MyFriend, TextDefine::ID_LABEL_FRIEND_MY_TAB, TextDefine::ID_LABEL_FRIEND_EMPTY_FRIEND},
    {Tab::WXFriend, TextDefine::ID_LABEL_FRIEND_WX_TAB, TextDefine::ID_LABEL_NONE},
    {Tab::GetTili, TextDefine::ID_LABEL_FRIEND_GETTILI_TAB, TextDefine::ID_LABEL_FRIEND_EMPTY_TILI},
    {Tab::ApplyList, TextDefine::ID_LABEL_FRIEND_APPLYLIST_TAB, TextDefine::ID_LABEL_FRIEND_EMPTY_APPLY},
    {Tab::BlankFriend, TextDefine::ID_LABEL_FRIEND_BLACK_TAB, TextDefine::ID_LABEL_FRIEND_EMPTY_BLACK_FRIEND},
};

const TabInfo& InfoOf(Tab tab) {
  for (const TabInfo& info : kTabs) {
    if (info.tab == tab) return info;
  }
  // A tab without a row, such as OnlinePlayer, gets the first row, so the reference is always
  // valid.
  return kTabs[0];
}

// The day's remainder of a limit; never below 0.
uint32_t Left(uint32_t limit, uint32_t used) { return limit - std::min(limit, used); }

}  // namespace

// ---- the tab pages ----

void GetTiliPage::ScriptGenerator() {
  Bind(m_textGetCnt, "m_textGetCnt");
  Bind(m_btnYiGet, "m_btnYiGet");
  OnClick("m_btnYiGet", [] { FriendNetMsgMgr::Instance().FriendGetTiliReq(0, true, 0); });
}

// The window also calls Init from InitPage while this tab is current, so Init must stay
// repeatable.
void GetTiliPage::RegisterEvent() { AddUIEvent(IFriendUI_Event::UpdateFriendData, &GetTiliPage::Init); }

void GetTiliPage::Init() {
  // With a limit of 10 and 4 already collected this shows 6. With 12 collected, Left caps the used
  // part at 10 and shows 0, where a plain unsigned difference would wrap to a huge number.
  m_textGetCnt->SetText(G::R(TextDefine::ID_LABEL_FRIEND_TODAY_GET_CNT,
                             Left(FriendCfgMgr::Instance().GetMaxGetTiLi(), FriendMgr::Instance().todayGetLitiVal)));
  RefreshButton();
}

void GetTiliPage::RefreshButton() {
  // The waiting list alone decides, not the day's remainder. Greying changes the look and
  // SetInteractable the clicks, so both take the same flag.
  const bool any = !FriendMgr::Instance().GetFriendData(Tab::GetTili).empty();
  UISpriteHelper::SetGray(m_btnYiGet->GetNode(), !any);
  m_btnYiGet->SetInteractable(any);
}

void ApplyListPage::ScriptGenerator() {
  // Both buttons act on all applicants, so the proc value carries the meaning and role and world
  // stay 0.
  OnClick("m_btnalljujue",
          [] { FriendNetMsgMgr::Instance().HandleFriendAddReq(0, net::ApplyProcEnum::APPLY_PROC_ALLREFUSE, 0); });
  OnClick("m_btnallTongguo",
          [] { FriendNetMsgMgr::Instance().HandleFriendAddReq(0, net::ApplyProcEnum::APPLY_PROC_ALLPASS, 0); });
}

void BlankFriendPage::ScriptGenerator() { Bind(m_textFriendCnt, "m_textFriendCnt"); }

// This bar registers no event of its own; the window calls it through InitPage when it redraws the
// black-list tab.
void BlankFriendPage::Init() {
  m_textFriendCnt->SetText(G::R(TextDefine::ID_LABEL_FRIEND_BLACK_CNT, FriendMgr::Instance().GetBlackFriendCnt(),
                                FriendCfgMgr::Instance().GetBlackMaxLimitCnt()));
}

void WXFriendPage::ScriptGenerator() {
  Bind(m_textSendCnt, "m_textSendCnt");
  Bind(m_textFriendCnt, "m_textFriendCnt");
  Bind(m_btnAuth, "m_btnAuth");
  OnClick("m_btnAuth", &WXFriendPage::OnClickAuth);
  OnClick("m_btnTips", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_FRIEND_WX_INTRODUCE));
  });
}

void WXFriendPage::RegisterEvent() { AddUIEvent(IFriendUI_Event::UpdateFriendData, &WXFriendPage::Init); }

// The friend count is that of the role's own friends, as on the own-friends bar, not the size of
// this tab's list.
void WXFriendPage::Init() {
  FriendCfgMgr& cfg = FriendCfgMgr::Instance();
  FriendMgr& friends = FriendMgr::Instance();
  m_textSendCnt->SetText(
      G::R(TextDefine::ID_LABEL_FRIEND_TODAY_SENDCNT, Left(cfg.GetSendMaxCnt(), friends.todaySendCount)));
  m_textFriendCnt->SetText(
      G::R(TextDefine::ID_LABEL_FRIEND_FRIEND_COUNT, friends.GetFriendCnt(), cfg.GetFriendMaxLimitCnt()));
}

// The choice lives in this widget alone: nothing is sent or stored, so a newly built page starts
// with m_isAuth false.
void WXFriendPage::OnClickAuth() {
  m_isAuth = true;
  m_btnAuth->SetActive(false);
}

// ---- FriendUI ----

void FriendUI::ScriptGenerator() {
  Bind(m_tftabroot, "m_tftabroot");
  Bind(m_itemTab, "m_itemTab");
  Bind(m_goMyFriend, "m_goMyFriend");
  Bind(m_goWXFriend, "m_goWXFriend");
  Bind(m_goGetTili, "m_goGetTili");
  Bind(m_goControl, "m_goControl");
  Bind(m_goHeiMingDan, "m_goHeiMingDan");
  Bind(m_scrollRect, "m_rectScrollView");
  Bind(m_goEmpty, "m_goEmpty");
  Bind(m_textEmpty, "m_goEmpty/m_textEmpty");
  Bind(m_goBottomLine, "m_goBottomLine");
  OnClick("m_btnMask", &FriendUI::Close);
  OnClick("m_btnClose", &FriendUI::Close);
  // The bar nodes must be bound before the pages are created on them. The applications page is not
  // kept, because it holds no state for the window to refresh.
  m_myFriendPage = CreateWidget<MyFriendPage>(m_goMyFriend);
  m_wxFriendPage = CreateWidget<WXFriendPage>(m_goWXFriend);
  m_getTiliPage = CreateWidget<GetTiliPage>(m_goGetTili);
  CreateWidget<ApplyListPage>(m_goControl);
  m_blankFriendPage = CreateWidget<BlankFriendPage>(m_goHeiMingDan);
}

void FriendUI::RegisterEvent() {
  AddUIEvent(IFriendUI_Event::UpdateFriendData, &FriendUI::UpdateInfo);
  AddUIEvent(IFriendUI_Event::UpdateApplyRedNote, &FriendUI::OnApplyRedNote);
  AddUIEvent(IFriendUI_Event::UpdateGetTiLiRedNote, &FriendUI::OnGetTiLiRedNote);
}

void FriendUI::OnCreate() {
  CreateTabs();
  m_loopScrollWidget = CreateWidget<FriendList>("m_rectScrollView");
  // Starts with no rows, as no list has been chosen yet; UpdateInfo sets the real count.
  m_loopScrollWidget->LoopRectView()->InitListView(0, {this, &FriendUI::CreateItem});
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundFriendUI);
}

void FriendUI::CreateTabs() {
  m_itemTab->SetActive(false);
  for (const TabInfo& info : kTabs) {
    // UpdateInfo skips the same tab by the same test, which keeps its counter in step with
    // m_listType.
    if (info.tab == Tab::WXFriend && !MiniGameLib::IsMiniGame()) continue;
    auto* item = CreateWidgetByPrefab<FriendTabItem>(*m_itemTab, &m_tftabroot->GetTransform());
    if (item == nullptr) continue;
    item->UpdateTabName(G::R(info.label), false);
    const Tab tab = info.tab;
    item->BindClickEvent([this, tab](SwitchTabItem&) { OnClickTabItem(tab); });
    m_listType.push_back(item);
  }
}

// Sends no request: opening the window shows the lists FriendMgr already holds.
void FriendUI::Init(Tab tab) {
  m_curTabType = tab;
  UpdateInfo();
  FriendMgr::Instance().CheckAllRedNote(true);
}

// Called back by the own-friends bar. The rows must be redrawn because they are handed the flag in
// CreateItem.
void FriendUI::ShowDelete(bool show) {
  m_showDelec = show;
  UpdateInfo();
}

void FriendUI::OnClickTabItem(Tab tab) {
  // Set before the redraw, which reads it. The held list is shown at once without waiting for the
  // reply; the mini-game tab has no request and falls to the default branch.
  m_curTabType = tab;
  FriendNetMsgMgr& net = FriendNetMsgMgr::Instance();
  switch (tab) {
    case Tab::MyFriend:
      net.FriendDataReq();
      break;
    case Tab::BlankFriend:
      net.FriendBlackListReq();
      break;
    case Tab::ApplyList:
      net.FriendApplyListReq();
      break;
    case Tab::GetTili:
      net.FriendTiLiListReq();
      break;
    default:
      break;
  }
  UpdateInfo();
}

void FriendUI::UpdateInfo() {
  size_t index = 0;
  for (const TabInfo& info : kTabs) {
    if (info.tab == Tab::WXFriend && !MiniGameLib::IsMiniGame()) continue;
    // The index counts the buttons that exist, not the table rows: outside the mini-game GetTili
    // is the third row but button 1.
    if (index < m_listType.size()) m_listType[index]->SetState(info.tab == m_curTabType);
    ++index;
  }
  m_goMyFriend->SetActive(m_curTabType == Tab::MyFriend);
  m_goWXFriend->SetActive(m_curTabType == Tab::WXFriend);
  m_goGetTili->SetActive(m_curTabType == Tab::GetTili);
  m_goControl->SetActive(m_curTabType == Tab::ApplyList);
  m_goHeiMingDan->SetActive(m_curTabType == Tab::BlankFriend);
  auto& line = m_goBottomLine->GetTransform();
  const auto at = line.LocalPosition();
  line.SetLocalPosition({at.x, m_curTabType == Tab::BlankFriend ? kBlackListLineY : kLineY, 0.0f});
  // This points at FriendMgr's own list, not at a copy. It has to be set before the count and the
  // refresh, because CreateItem reads the rows from it.
  m_itemList = &FriendMgr::Instance().GetFriendData(m_curTabType);
  auto* view = m_loopScrollWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_itemList->size()), m_curTabType != Tab::MyFriend);
  view->RefreshAllShownItem();
  InitPage();
}

void FriendUI::InitPage() {
  switch (m_curTabType) {
    case Tab::MyFriend:
      m_myFriendPage->Init([this](bool show) { ShowDelete(show); }, m_showDelec);
      break;
    case Tab::WXFriend:
      m_wxFriendPage->Init();
      return;  // the empty mark keeps its state
    case Tab::GetTili:
      m_getTiliPage->Init();
      // Coming here ends delete mode, so the own-friends tab starts with it off afterwards; the
      // black-list and default branches do the same.
      m_showDelec = false;
      break;
    case Tab::BlankFriend:
      m_showDelec = false;
      m_blankFriendPage->Init();
      break;
    default:
      m_showDelec = false;
      break;
  }
  m_goEmpty->SetActive(m_itemList->empty());
  if (m_itemList->empty()) m_textEmpty->SetText(G::R(InfoOf(m_curTabType).empty));
}

engine::Node* FriendUI::CreateItem(engine::ui::LoopListView& /*list*/, int index) {
  // FriendMgr may change the list between redraws, so the index is checked against its present
  // size.
  if (m_itemList == nullptr || index < 0 || static_cast<size_t>(index) >= m_itemList->size()) return nullptr;
  // Applications use a row template of their own; the other tabs share one.
  FriendItem* row = m_loopScrollWidget->CreateItem(m_curTabType == Tab::ApplyList ? "m_itemBigTemp" : "m_itemNorTemp");
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->Init((*m_itemList)[static_cast<size_t>(index)], m_curTabType, m_showDelec, m_scrollRect);
  return row->gameObject();
}

// The buttons lie in creation order: without the mini-game tab, tab t is button t - 2.
void FriendUI::UpdateRedNote(Tab tab, bool show) {
  const auto t = static_cast<size_t>(tab);
  size_t index = 0;
  // ApplyList (4) is button 3 in the mini-game and button 2 elsewhere. MyFriend (1) keeps index 0
  // apart from the formula, as 1 - 2 would wrap in size_t.
  if (tab != Tab::MyFriend) index = MiniGameLib::IsMiniGame() ? t - 1 : t - 2;
  // The bound also drops a red mark that comes while there are no buttons yet.
  if (index < m_listType.size()) m_listType[index]->SetRedNote(show);
}

// ---- FriendUIController ----

void FriendUIController::RegUIMessage() {
  AddEventListener(IFriendUI_Event::ShowFriendUI, this, &FriendUIController::ShowFriendUI);
}

void FriendUIController::ShowFriendUI(Tab tab) {
  // The callback may run after this method has returned, so the tab is captured by value.
  UISys::Mgr().ShowWindowAsync<FriendUI>([tab](FriendUI* window) {
    if (window != nullptr) window->Init(tab);
  });
}

}  // namespace LumoGame
