/*
 * Builds the festival window's tab row once, when CreateSwitch runs, and after that only updates
 * the red points and the banner countdown. m_annCelTypes records which tabs were made and gates
 * the red-point updates, while m_curSelPageIndex, set on each tab switch, decides whose end time
 * SetTimeText reads. SetTimeText works out the seconds left from server time, and a one-second
 * loop then counts them down locally until a tab switch or data change computes them afresh. The
 * controllers at the end turn show events into window opens.
 */
#include "GameLogic/activities/spring/SpringActivityUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fbact/FBActUI.h"
#include "GameLogic/activities/spring/SpringActivityCollectPageUI.h"
#include "GameLogic/activities/spring/SpringActivityShopPages.h"
#include "GameLogic/activities/spring/SpringActivityWishPageUI.h"
#include "GameLogic/commerce/bindaccount/BindAccountActUI.h"
#include "GameLogic/commerce/welfare/review/PingLunActUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBindAccountActUI.h"
#include "GameLogic/framework/events/IFBActUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IPingLunActUI.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The x values step by 190 (85, 275, 465, 655). Each place belongs to a type, not to an index, so
// a tab that was not made leaves its gap and the others do not move up.
struct SpringTabPlace {
  SpringActivityPageType type;
  float x;
  float y;
};

// The row reads wish, sign, gift, collect from left to right, whatever order the tabs were made in.
constexpr SpringTabPlace kSpringTabPlaces[] = {
    {SpringActivityPageType::SpringActivityWish, 85, -100},
    {SpringActivityPageType::SpringActivityGift, 465, -120},
    {SpringActivityPageType::SpringActivitySign, 275, -120},
    {SpringActivityPageType::SpringActivityCollect, 655, -100},
};

// The enum value doubles as the tab id in the page manager, so m_curSelPageIndex can be compared
// with it directly.
int32_t SpringTabId(SpringActivityPageType type) { return static_cast<int32_t>(type); }
SpringActivityDataMgr& SpringData() { return SpringActivityDataMgr::Instance(); }

std::string SpringLeftTimeText(int64_t seconds) {
  return G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_LEFT_TIME,
              TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::DayHourMinSecType, " : "));
}

}  // namespace

void SpringActivityUI::ScriptGenerator() {
  Bind(m_textLeftTime, "Banner/m_textLeftTime");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_tfActivityPanel, "m_tfActivityPanel");
  OnClick("m_btnClose", &SpringActivityUI::Close);
}

void SpringActivityUI::RegisterEvent() {
  // A data change refreshes every red point and the countdown; an equipment change reruns only the
  // collect tab's check.
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringActivityUI::OnDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpringActivityUI::RefreshCollectWordRed);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen, &SpringActivityUI::OnFuncOpen);
}

template <class Page>
void SpringActivityUI::BindTab(SpringActivity activity, SpringActivityPageType type, TextDefine title) {
  // CheckIsOpen here means "already has a tab", so a type is bound at most once. IsOpenAndDelay
  // also lets in an activity that is past its open time but still in its delay.
  if (CheckIsOpen(type) || !SpringActivityDataMgr::IsOpenAndDelay(activity)) return;
  m_switchPageMgr->BindChildPage<Page>(SpringTabId(type), title);
  m_annCelTypes.push_back(type);
}

void SpringActivityUI::CreateSwitch() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
  // Added before any tab is made, so a switch raised while the tabs are created already updates
  // the selected id and the countdown.
  m_switchPageMgr->AddSwitchAction([this](int32_t, int32_t newId) {
    m_curSelPageIndex = newId;
    SetTimeText();
  });
  using T = SpringActivityPageType;
  using A = SpringActivity;
  BindTab<SpringActivityWishPageUI>(A::Wish, T::SpringActivityWish, TextDefine::ID_LABEL_SPRING_ACTIVITY_WISH);
  BindTab<SpringActivityGiftPageUI>(A::LimitGift, T::SpringActivityGift, TextDefine::ID_LABEL_SPRING_ACTIVITY_GIFT);
  BindTab<SpringActivitySignPageUI>(A::WeekCard, T::SpringActivitySign, TextDefine::ID_LABEL_SPRING_ACTIVITY_SIGN);
  BindTab<SpringActivityCollectPageUI>(A::Collect, T::SpringActivityCollect,
                                       TextDefine::ID_LABEL_SPRING_ACTIVITY_COLLECT);
  // The first tab follows the binding order above, not the places on screen: with wish closed and
  // gift and sign open, gift is chosen although sign stands to its left. The check is needed
  // because front() on an empty vector is undefined.
  if (!m_annCelTypes.empty()) {
    m_switchPageMgr->CreatTabByType<SpringActivityTogItem>(SpringTabId(m_annCelTypes.front()), true);
  }
  // Runs last because it can place only tabs that already exist; types without one are skipped.
  SortTagPos();
}

void SpringActivityUI::SortTagPos() {
  for (const auto& place : kSpringTabPlaces) {
    SwitchTabItem* tab = Tab(place.type);
    if (tab != nullptr && tab->rectTransform() != nullptr) {
      // The places are measured from the row's top-left corner.
      tab->rectTransform()->SetAnchorMin({0, 1});
      tab->rectTransform()->SetAnchorMax({0, 1});
      tab->rectTransform()->SetAnchoredPosition({place.x, place.y});
    }
  }
}

// Tells whether a tab was made for the type, not whether the activity is open now: the list is
// filled in CreateSwitch and emptied only in OnDestroy.
bool SpringActivityUI::CheckIsOpen(SpringActivityPageType type) const {
  return std::find(m_annCelTypes.begin(), m_annCelTypes.end(), type) != m_annCelTypes.end();
}

SwitchTabItem* SpringActivityUI::Tab(SpringActivityPageType type) const {
  return m_switchPageMgr == nullptr ? nullptr : m_switchPageMgr->GetSwitchTabItem(SpringTabId(type));
}

void SpringActivityUI::OnDestroy() {
  m_annCelTypes.clear();
  StopTimer();
}

// ---- Red points ----

void SpringActivityUI::SetTabRed(SpringActivityPageType type, bool show) {
  // Makes the refresh methods callable at any time: before the tabs exist, for a type without a
  // tab, or after OnDestroy has cleared the list, the call does nothing.
  if (m_switchPageMgr != nullptr && CheckIsOpen(type)) m_switchPageMgr->SetTabRedNode(SpringTabId(type), show);
}

void SpringActivityUI::RefreshWishRed() {
  SetTabRed(SpringActivityPageType::SpringActivityWish, SpringData().CheckNeedReceive());
}

void SpringActivityUI::RefreshSignRed() {
  SetTabRed(SpringActivityPageType::SpringActivitySign, SpringData().IsNeedFestivalSignRed());
}

void SpringActivityUI::RefreshCollectWordRed() {
  SetTabRed(SpringActivityPageType::SpringActivityCollect, SpringData().CheckCanGetFestivalExchange());
}

void SpringActivityUI::RefreshRedPoint() {
  RefreshWishRed();
  // The gift tab has no condition of its own; its red point is switched off on each full refresh.
  SetTabRed(SpringActivityPageType::SpringActivityGift, false);
  RefreshSignRed();
  RefreshCollectWordRed();
}

void SpringActivityUI::OnDataChange() {
  RefreshRedPoint();
  SetTimeText();
}

void SpringActivityUI::OnFuncOpen(ResDef::FuncType type) {
  if (type == ResDef::FuncType::FUNC_TYPE_SPRINGFESTIVAL) RefreshRedPoint();
}

// ---- Time left ----

void SpringActivityUI::RefreshLeftTime(int32_t tabId) {
  // Changes only whose time the banner shows; the page itself is not switched.
  m_curSelPageIndex = tabId;
  SetTimeText();
}

// A tab whose activity has no open entry (only its delay runs) leaves the last countdown as it is; the sign tab
// counts to the week card's own end.
void SpringActivityUI::SetTimeText() {
  int64_t endTime = 0;
  if (m_curSelPageIndex == SpringTabId(SpringActivityPageType::SpringActivitySign)) {
    const auto* card = SpringData().GetGetXinChunWeekCardData();
    // A missing card gives end time 0, which is long past, so the banner shows the ended text.
    endTime = card == nullptr ? 0 : card->EndTime;
  } else {
    // Wish is the fallback for any selected id other than sign, gift or collect.
    SpringActivity activity = SpringActivity::Wish;
    if (m_curSelPageIndex == SpringTabId(SpringActivityPageType::SpringActivityGift))
      activity = SpringActivity::LimitGift;
    if (m_curSelPageIndex == SpringTabId(SpringActivityPageType::SpringActivityCollect))
      activity = SpringActivity::Collect;
    const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(activity));
    if (entry == nullptr) return;
    endTime = entry->EndTime;
  }
  const int64_t now = TimeUtil::GetServerSeconds();
  m_recoverTime = endTime - now;
  // A loop left running from another tab is not stopped here. Its next tick finds m_recoverTime at
  // zero or below, writes the same ended text and stops itself.
  if (now >= endTime) {
    RefreshRedPoint();
    m_textLeftTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  StartTimer();
  m_inited = true;
}

void SpringActivityUI::StartTimer() {
  if (m_recoverTime <= 0) {
    m_textLeftTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  ShowLeft();
  // One loop serves all tabs: if it is already running, it simply goes on from the new
  // m_recoverTime. A second loop would take off two seconds per tick.
  if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = AddLoopTimer(1.0f, &SpringActivityUI::UpdateTime);
}

void SpringActivityUI::ShowLeft() { m_textLeftTime->SetText(SpringLeftTimeText(m_recoverTime)); }

// Counts without asking the server time again. With 2 seconds left, one tick shows 1, and the next
// reaches 0, writes the ended text and stops the loop.
void SpringActivityUI::UpdateTime() {
  if (m_inited) {
    --m_recoverTime;
    if (m_recoverTime > 0) {
      ShowLeft();
      return;
    }
    m_textLeftTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
  }
  StopTimer();
}

void SpringActivityUI::StopTimer() { KillTimer(m_gameTimer); }

// ---- Controllers ----

void SpringActivityUIController::RegUIMessage() {
  AddEventListener(ISpringActivityUI_Event::ShowSpringActivityUI, this, &SpringActivityUIController::ShowSpringActUI);
}

void SpringActivityUIController::ShowSpringActUI() { UISys::Mgr().ShowWindowAsync<SpringActivityUI>(); }

void SpringGameActUIController::RegUIMessage() {
  AddEventListener(IPingLunActUI_Event::ShowPingLunActUI, this, &SpringGameActUIController::ShowPingLunActUI);
  AddEventListener(IBindAccountActUI_Event::ShowBindAccountActUI, this,
                   &SpringGameActUIController::ShowBindAccountActUI);
  AddEventListener(IFBActUI_Event::ShowFBActUI, this, &SpringGameActUIController::ShowFBActUI);
}

void SpringGameActUIController::ShowPingLunActUI() { UISys::Mgr().ShowWindowAsync<PingLunActUI>(); }
void SpringGameActUIController::ShowBindAccountActUI() { UISys::Mgr().ShowWindowAsync<BindAccountActUI>(); }
void SpringGameActUIController::ShowFBActUI() { UISys::Mgr().ShowWindowAsync<FBActUI>(); }

}  // namespace LumoGame
