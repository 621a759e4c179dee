/*
 * Builds the festival window's tab row once and then keeps the red points on it up to date.
 * CreateSwitch binds a page for each open strand and records its type in m_HolidayActTypes, whose
 * order also decides the tab outlines. When the window is ready, the controller calls Init, which
 * picks the page, sets the red points and dresses the frame. From then on UI events trigger single
 * refreshes, and each of these asks HolidayActDataMgr again and takes nothing from the event.
 */
#include "GameLogic/activities/holiday/HolidayActUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/pages/HolidayCollectWordsUI.h"
#include "GameLogic/activities/holiday/pages/HolidayLevelLimitGiftUI.h"
#include "GameLogic/activities/holiday/pages/HolidayLimitConsumeUI.h"
#include "GameLogic/activities/holiday/pages/HolidayTotalChargGiftUI.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The row scrolls only when its tabs do not fit.
constexpr size_t kFittingTabs = 3;

// Pages and tabs are keyed by the enum value, which is not the tab's position in the row.
int32_t TabId(HolidayActType type) { return static_cast<int32_t>(type); }
HolidayActDataMgr& HolidayData() { return HolidayActDataMgr::Instance(); }

// An empty name leaves the current sprite in place.
void SetSpriteIfNamed(engine::ui::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) UISpriteHelper::Instance().SetSprite(*image, sprite);
}

bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveSelf(); }

}  // namespace

// ---- HolidayActTabItem ----

void HolidayActTabItem::BindMemberProperty() {
  SwitchTabItem::BindMemberProperty();
  // The outline pieces are optional, so a tab template may lack some of them. ShowPieces and Shown
  // test for null for that reason.
  BindOptional(m_imgHead, "m_imgHead");
  BindOptional(m_imgMid, "m_imgMid");
  BindOptional(m_imgRear, "m_imgRear");
}

// Sets all three pieces on each call, so a tab that is shaped again keeps nothing from its earlier
// place.
void HolidayActTabItem::ShowPieces(bool head, bool mid, bool rear) {
  if (m_imgHead != nullptr) m_imgHead->SetActive(head);
  if (m_imgMid != nullptr) m_imgMid->SetActive(mid);
  if (m_imgRear != nullptr) m_imgRear->SetActive(rear);
}

bool HolidayActTabItem::HeadShown() const { return Shown(m_imgHead); }
bool HolidayActTabItem::MidShown() const { return Shown(m_imgMid); }
bool HolidayActTabItem::RearShown() const { return Shown(m_imgRear); }
bool HolidayActTabItem::RedShown() const { return Shown(m_goRedNote); }

// ---- HolidayActUI ----

void HolidayActUI::ScriptGenerator() {
  // These bindings must be made before CreateSwitch runs, because it dereferences m_tfTabNode,
  // m_tfActivityPanel and m_scrollTab without a test.
  Bind(m_imgBg, "m_imgBg");
  Bind(m_textTitle, "m_imgBg/m_textTitle");
  Bind(m_scrollTab, "m_imgBg/m_scrollTab");
  Bind(m_tfTabNode, "m_imgBg/m_scrollTab/Viewport/m_tfTabNode");
  Bind(m_tfActivityPanel, "m_tfActivityPanel");
  Bind(m_imgBannelBottom, "m_imgBannelBottom");
  Bind(m_imgClose, "m_btnClose/m_imgClose");
  Bind(m_imgBGLow, "m_imgBGLow");
  OnClick("m_btnClose", &HolidayActUI::Close);
}

void HolidayActUI::RegisterEvent() {
  AddUIEvent(IHolidayActUI_Event::UpdataLimitChargeData, &HolidayActUI::RefreshLimiteRed);
  AddUIEvent(IHolidayActUI_Event::RefreshLianXuCharge, &HolidayActUI::RefreshLianXusRed);
  AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData, &HolidayActUI::RefreshCollectWordRed);
  AddUIEvent(IHolidayActUI_Event::UpdataTotalChargeData, &HolidayActUI::RefreshTotalChargeRed);
  AddUIEvent(IHolidayActUI_Event::UpdataLevelLimitGift, &HolidayActUI::RefreshSuperGiftRed);
  // The word exchange has a second trigger: its red point is worked out again on this event as
  // well as on its own strand's.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HolidayActUI::RefreshCollectWordRed);
}

// Binding the page and recording the type belong together, since CheckIsOpen and ShapeTab rely on
// the list matching the tabs. With only consumption and word collecting open, the list holds the
// values 0 and 3, at row positions 0 and 1. A closed strand or a type already listed adds nothing.
template <class Page>
void HolidayActUI::BindTab(HolidayActivity activity, HolidayActType type, TextDefine title) {
  if (!HolidayActDataMgr::Open(activity) || CheckIsOpen(type)) return;
  m_switchPageMgr->BindChildPage<Page>(TabId(type), title);
  m_HolidayActTypes.push_back(type);
}

void HolidayActUI::CreateSwitch() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
  using T = HolidayActType;
  using A = HolidayActivity;
  // The order of these calls sets the order of the list, whatever the enum values are. The first
  // open strand becomes the front entry, whose page is the one chosen at creation.
  BindTab<HolidayTotalChargGiftUI>(A::CumuCharge, T::HolidayAct_CHARGE_GIFT,
                                   TextDefine::ID_LABEL_WELFARE_TAB_TOTALCHARGE);
  BindTab<HolidayLimitConsumeUI>(A::CumuConsume, T::HolidayAct_CONSUME_GIFT,
                                 TextDefine::ID_LABEL_WELFARE_TAB_TOTALCOST);
  BindTab<HolidayLevelLimitGiftUI>(A::LevelLimitGift, T::HolidayAct_LEVEL_LIMIT_GIFT,
                                   TextDefine::ID_LABEL_WELFARE_TAB_SUPER_GIFT);
  BindTab<HolidayCollectWordsUI>(A::CollectWords, T::HolidayAct_FESTIVAL_EXCHANGE,
                                 TextDefine::ID_LABEL_WELFARE_TAB_GUOQING);
  // With no strand open the list is empty, and calling front() on it would be undefined.
  if (!m_HolidayActTypes.empty()) {
    m_switchPageMgr->CreatTabByType<HolidayActTabItem>(
        TabId(m_HolidayActTypes.front()), true, [this](int32_t index, SwitchTabItem& tab) { ShapeTab(index, tab); });
    m_switchPageMgr->SetTabBg(HolidayData().ImgTabSelectStr(), HolidayData().ImgTabNoSelectStr());
  }
  // Up to three tabs stay fixed. With all four strands bound, 4 > 3 turns scrolling on.
  m_scrollTab->SetHorizontal(m_HolidayActTypes.size() > kFittingTabs);
}

void HolidayActUI::ShapeTab(int32_t index, SwitchTabItem& tab) const {
  auto* item = dynamic_cast<HolidayActTabItem*>(&tab);
  if (item == nullptr) return;
  const auto count = static_cast<int32_t>(m_HolidayActTypes.size());
  // Index 0 is tested first because a lone tab is both first and last, and the rear branch would
  // leave it without its head piece. Two tabs become head and rear; four become head, mid, mid and
  // rear.
  if (index == 0) {
    count == 1 ? item->SetAsHeadAndRead() : item->SetAsHead();
  } else if (index == count - 1) {
    item->SetAsRear();
  } else {
    item->SetAsMid();
  }
}

// Answers from the list made with the window, so a strand that opens or closes later does not
// change the result.
bool HolidayActUI::CheckIsOpen(HolidayActType type) const {
  return std::find(m_HolidayActTypes.begin(), m_HolidayActTypes.end(), type) != m_HolidayActTypes.end();
}

// Returns null before the page manager exists or when the tab is not a HolidayActTabItem, so
// callers must test the result.
HolidayActTabItem* HolidayActUI::Tab(HolidayActType type) const {
  if (m_switchPageMgr == nullptr) return nullptr;
  return dynamic_cast<HolidayActTabItem*>(m_switchPageMgr->GetSwitchTabItem(TabId(type)));
}

bool HolidayActUI::TabRowScrolls() const { return m_scrollTab->Horizontal(); }

void HolidayActUI::Init(HolidayActType type) {
  if (m_switchPageMgr == nullptr) {
    Close();
    return;
  }
  // A type without a tab is ignored and the page stays as it was. Asking for
  // HolidayAct_LIANXU_CHARGE, which no BindTab call adds, therefore switches nothing.
  if (!m_HolidayActTypes.empty() && CheckIsOpen(type)) m_switchPageMgr->SwichPage(TabId(type));
  // Events report only later changes, so each red point is worked out once here from the data
  // already stored.
  RefreshLimiteRed();
  RefreshLianXusRed();
  RefreshSuperGiftRed();
  RefreshCollectWordRed();
  RefreshTotalChargeRed();
  SetFrame();
}

// Without a theme the frame keeps its template's art and title.
void HolidayActUI::SetFrame() {
  const auto& data = HolidayData();
  SetSpriteIfNamed(m_imgBannelBottom, data.ImgBannerBottomStr());
  SetSpriteIfNamed(m_imgBg, data.ImgBgStr());
  SetSpriteIfNamed(m_imgBGLow, data.ImgLowBgStr());
  SetSpriteIfNamed(m_imgClose, data.ImgCloseStr());
  // The title is read only when a theme is held, because dereferencing an empty optional is
  // undefined.
  if (data.FestActCfg()) m_textTitle->SetText(data.FestActCfg()->EntranceName);
}

// The refreshes call this for strands that have no tab too, so it relies on SetTabRedNode
// accepting an id that was never bound.
void HolidayActUI::SetTabRed(HolidayActType type, bool show) {
  if (m_switchPageMgr != nullptr) m_switchPageMgr->SetTabRedNode(TabId(type), show);
}

void HolidayActUI::RefreshLimiteRed() {
  SetTabRed(HolidayActType::HolidayAct_CONSUME_GIFT, HolidayData().IsHavaDoneActive());
}
void HolidayActUI::RefreshTotalChargeRed() {
  SetTabRed(HolidayActType::HolidayAct_CHARGE_GIFT, HolidayData().CheckIsCanGetChargeEntry());
}
void HolidayActUI::RefreshSuperGiftRed() {
  SetTabRed(HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT, HolidayData().IsNeedLevelLimitGiftRed());
}
void HolidayActUI::RefreshCollectWordRed() {
  SetTabRed(HolidayActType::HolidayAct_FESTIVAL_EXCHANGE, HolidayData().CheckCanGetFestivalExchange());
}
void HolidayActUI::RefreshLianXusRed() {
  SetTabRed(HolidayActType::HolidayAct_LIANXU_CHARGE, HolidayData().CheckLianXuRedNode());
}

// ---- HolidayActUIController ----

void HolidayActUIController::RegUIMessage() {
  AddEventListener(IHolidayActUI_Event::ShowHolidayActUI, this, &HolidayActUIController::ShowHolidayActUI);
}

void HolidayActUIController::ShowHolidayActUI(HolidayActType type) {
  // The window arrives asynchronously, so the lambda copies type, which would otherwise be gone by
  // then. A null window means there is nothing to initialise.
  UISys::Mgr().ShowWindowAsync<HolidayActUI>({[type](HolidayActUI* window) {
    if (window != nullptr) window->Init(type);
  }});
}

}  // namespace LumoGame
