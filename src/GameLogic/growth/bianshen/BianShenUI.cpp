/*
 * Runs the form window: a scrolling row of forms, a model, three tabbed pages and red dots for
 * what can be done. ShowItem sorts the player's forms and fills the row. Select then spreads the
 * chosen type to the pages, the model, the row's marks and the tab dots. A data event fills the
 * row again and keeps the choice, while the pages redraw through their own subscriptions. Arrow
 * clicks and hand scrolling each work out anew which side hides a form with a red dot. The
 * controller at the end opens this window and its companions on events.
 */
#include "GameLogic/growth/bianshen/BianShenUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/bianshen/BianShenBasePageUI.h"
#include "GameLogic/growth/bianshen/BianShenBreakPageUI.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFightUI.h"
#include "GameLogic/growth/bianshen/BianShenSkillDetailUI.h"
#include "GameLogic/growth/bianshen/BianShenSkillPageUI.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kCurrencyShowMask = 24;
// Used both to bind the pages and to address the tabs' red dots, so both must keep using the same
// numbers.
constexpr int32_t kBasePage = 0, kSkillPage = 1, kStarPage = 2;

// Null while there is no player; the helpers and ShowItem check for that.
BianShenData* Forms() {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->BianShenData();
}

const BianShenInfo* FormInfo(uint32_t type) {
  const BianShenData* forms = Forms();
  return forms == nullptr ? nullptr : forms->GetBianShenInfo(type);
}

// Red for the base tab when the form can be activated, put into a fight slot or levelled. The slot
// check is asked of the player's data as a whole, so without a player the answer is false.
bool BaseRed(const BianShenInfo* info) {
  const BianShenData* forms = Forms();
  return forms != nullptr && (BianShenData::CheckBianShenCanActive(info) || forms->CheckBianShenCanFight(info) ||
                              BianShenData::CheckBianShenCanLvUp(info));
}

}  // namespace

// ---- BianShenItem ----

void BianShenItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goFighting, "m_goFighting");
  Bind(m_itemRed, "m_itemRed");
  m_equipItem = CreateWidgetByType<EquipItem>(&Require("m_tfItem").GetTransform(), true);
  if (m_equipItem != nullptr) engine::ui::RectTransform::Of(*m_equipItem->gameObject()).SetAnchoredPosition({0, 0});
}

void BianShenItem::RegisterEvent() {
  AddUIEvent(IBianShenUI_Event::UpdateBianShenData, &BianShenItem::RefreshRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &BianShenItem::RefreshRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &BianShenItem::OnGold);
}

void BianShenItem::Init(const BianShenInfo& info) {
  m_bianShenType = info.BianShenType();
  const ResDef::BianShenBaseConfig* base = info.GetBianShenBaseConfig();
  // A form without a base row shows item id 0.
  if (m_equipItem != nullptr) m_equipItem->RefreshDataByItemId(base == nullptr ? 0 : base->ActivateItemID, 0, 1);
  m_goFighting->SetActive(info.IsWear());
  RefreshRed();
}

// Compares by type and not by position, so the mark stays right after the row is sorted again.
void BianShenItem::Refresh(uint32_t selectedType) { m_goSelect->SetActive(selectedType == m_bianShenType); }

void BianShenItem::RefreshRed() { m_itemRed->SetActive(GetRedState()); }

// Joins the same three checks that RefreshTabRed gives to the tabs, so a form's dot is on exactly
// when at least one of its tabs would have one. A new check for a tab belongs here too.
bool BianShenItem::GetRedState() const {
  const BianShenInfo* info = FormInfo(m_bianShenType);
  return BaseRed(info) || BianShenData::CheckSkillCanLvUp(info) || BianShenData::CheckBianShenCanBreak(info);
}

// ---- BianShenUI ----

void BianShenUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_rectModelNode, "m_rectContainer/m_rectModelNode");
  Bind(m_textFight, "m_rectContainer/m_imgPowerBg/m_textFight");
  Bind(m_tfTapRoot, "m_rectContainer/m_goBottomNode/m_tfTapRoot");
  Bind(m_rectPageRoot, "m_rectContainer/m_goBottomNode/m_rectPageRoot");
  Bind(m_hlayItem, "m_rectContainer/tfItem/m_scrollViewItem/m_goContent/m_hlayItem");
  Bind(m_itemBianShen, "m_rectContainer/tfItem/m_scrollViewItem/m_goContent/m_hlayItem/m_itemBianShen");
  Bind(m_btnLeft, "m_rectContainer/tfItem/m_btnLeft");
  Bind(m_btnRight, "m_rectContainer/tfItem/m_btnRight");
  Bind(m_imgLeftRed, "m_rectContainer/tfItem/m_btnLeft/m_imgLeftRed");
  Bind(m_imgRightRed, "m_rectContainer/tfItem/m_btnRight/m_imgRightRed");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_btnClose", &BianShenUI::Close);
  OnClick("m_rectContainer/m_btnTip", &BianShenUI::OnHelp);
  OnClick("m_rectContainer/tfItem/m_btnLeft", &BianShenUI::OnClickLeft);
  OnClick("m_rectContainer/tfItem/m_btnRight", &BianShenUI::OnClickRight);
}

// Builds what needs the nodes bound in ScriptGenerator: the page switcher takes its tab and page
// roots from them, and the model widget its parent.
void BianShenUI::BindMemberProperty() {
  FitScreen();
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTapRoot->GetTransform(), &m_rectPageRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<BianShenBasePageUI>(kBasePage, TextDefine::ID_LABEL_BIANSHEN_BASIC);
  m_switchPageMgr->BindChildPage<BianShenSkillPageUI>(kSkillPage, TextDefine::ID_LABEL_BIANSHEN_SKILL);
  m_switchPageMgr->BindChildPage<BianShenBreakPageUI>(kStarPage, TextDefine::ID_LABEL_BIANSHEN_BREAK);
  m_switchPageMgr->CreatTabByType<BianShenTabItem>(kBasePage, false);
  if (auto* bar =
          CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_rectContainer/m_tfTopInfo").GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowMask);
  }
  // The scrollbar component is added if the node has none, then given its handle and tied to the
  // row, so that the arrows can move the row by setting a value.
  m_btnScrollbar = &Require("m_rectContainer/tfItem/Scrollbar").GetOrAddComponent<engine::ui::Scrollbar>();
  m_btnScrollbar->SetHandleRect(&engine::ui::RectTransform::Of(Require("m_imgHandle")));
  if (auto* row = Require("m_rectContainer/tfItem/m_scrollViewItem").GetComponent<engine::ui::ScrollRect>()) {
    row->SetHorizontalScrollbar(m_btnScrollbar);
  }
  m_btnScrollbar->OnValueChanged().AddListener({this, &BianShenUI::OnScroll});
  m_modelWidget = CreateWidgetByType<UIActorWidget>(&m_rectModelNode->GetTransform(), true);
}

void BianShenUI::FitScreen() { FitNotchBand(*m_goNotchTop, *m_rectContainer); }

void BianShenUI::RegisterEvent() {
  AddUIEvent(IBianShenUI_Event::UpdateBianShenData, &BianShenUI::OnDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &BianShenUI::RefreshTabRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &BianShenUI::OnGold);
}

void BianShenUI::OnCreate() {
  m_itemBianShen->SetActive(false);
  // Has to come before Select, since it makes the cells and sets m_firstBianShenType. With no
  // forms nothing is selected and the type stays 0.
  ShowItem();
  if (!m_bianShenItems.empty()) Select(m_firstBianShenType);
  RefreshTabRed();
  // The equipment page's model is switched off while this window lives; OnDestroy switches it on
  // again, so the two calls must stay paired.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(false);
}

void BianShenUI::OnDestroy() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
}

void BianShenUI::ShowItem() {
  BianShenData* forms = Forms();
  if (forms == nullptr) return;
  BianShenInfoList& list = forms->GetBianShenInfos();
  // The list is a reference, so sorting reorders the player's own list and not a copy. The cells
  // below are filled in that order.
  BianShenData::SortBianShenUI(list);
  m_allBianShenNum = static_cast<int32_t>(list.size());
  // Division rounded up, and at least one page even with no forms. If a page held 5, then 11 forms
  // would give (11 + 4) / 5 = 3 pages and 10 forms 14 / 5 = 2.
  m_maxPageIdx = std::max(1, (m_allBianShenNum + kPageSize - 1) / kPageSize);
  // Exactly one full page still fits, so it is centred and has no arrows.
  const bool paged = m_allBianShenNum > kPageSize;
  if (auto* layout = m_hlayItem->GetComponent<engine::ui::HorizontalLayoutGroup>()) {
    layout->SetChildAlignment(paged ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
  }
  // The pivot goes with the alignment: at x = 0 a long row grows to the right from its left edge,
  // at 0.5 a short one grows evenly to both sides.
  engine::ui::RectTransform::Of(*m_hlayItem).SetPivot(paged ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0.5f});
  AdjustIconNum(m_bianShenItems, list.size(), &m_hlayItem->GetTransform(), m_itemBianShen);
  for (size_t i = 0; i < m_bianShenItems.size(); ++i) {
    m_bianShenItems[i]->Init(*list[i]);
    // The type is read from the cell at the click, so a cell that was refilled with another form
    // selects the form it shows now.
    m_bianShenItems[i]->BindClickEvent([this](BianShenItem& item) { Select(item.Type()); });
  }
  // Lays the row out at once, after the number of cells, the alignment and the pivot have changed.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_hlayItem));
  m_firstBianShenType = list.empty() ? 0 : list.front()->BianShenType();
  // Sorting may have moved the chosen form to another cell, so the marks are set again. On the
  // first run nothing is chosen yet and Select does it.
  if (m_curSelectBianShenType != 0) MarkItems();
  m_textFight->SetText(std::to_string(forms->GetFight()));
  m_btnLeft->SetActive(paged);
  m_btnRight->SetActive(paged);
  RefreshArrowRed();
}

void BianShenUI::Select(uint32_t type) {
  m_curSelectBianShenType = type;
  // The parameter serves a page shown later, the event below the pages that already listen;
  // dropping either would leave some page on the old form. The pages read the value back as
  // uint32_t, so `type` must keep exactly that type.
  m_switchPageMgr->SetShareParam(0, type);
  if (auto* ui = GameEvent::Get<IBianShenUI>()) ui->SetCurSelectBianShen(type);
  ShowModel(type);
  MarkItems();
  RefreshTabRed();
}

void BianShenUI::ShowModel(uint32_t type) {
  const ResDef::BianShenBaseConfig* base = BianShenConfigMgr::Instance().GetBianShenBaseConfig(type);
  // Without a base row the model of the previous form stays.
  if (base == nullptr || m_modelWidget == nullptr) return;
  m_modelWidget->UpdateMonsterModel(base->ModelID, true, true);
  // Scale and height are set only when the model has a row of its own; otherwise the widget keeps
  // the ones it had.
  if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelConfig(base->ModelID)) {
    m_modelWidget->ChangeScale(model->UIScale * 130);
    m_modelWidget->ChangeLocalPos(engine::Vec3(0, base->BianShenUIPosY, 0));
  }
}

void BianShenUI::MarkItems() {
  for (BianShenItem* item : m_bianShenItems) item->Refresh(m_curSelectBianShenType);
}

void BianShenUI::RefreshTabRed() {
  // With nothing selected the type is 0, and a null form may reach the checks below.
  const BianShenInfo* info = FormInfo(m_curSelectBianShenType);
  m_switchPageMgr->SetTabRedNode(kBasePage, BaseRed(info));
  m_switchPageMgr->SetTabRedNode(kSkillPage, BianShenData::CheckSkillCanLvUp(info));
  m_switchPageMgr->SetTabRedNode(kStarPage, BianShenData::CheckBianShenCanBreak(info));
}

bool BianShenUI::AnyRed(int32_t from, int32_t to) const {
  // Covers the cells from `from` up to but not including `to`, cut to the cells that exist: (-2,
  // 3) looks at 0, 1 and 2, while an empty range such as (5, 5) gives false.
  for (int32_t i = std::max(from, 0); i < to && i < static_cast<int32_t>(m_bianShenItems.size()); ++i) {
    if (m_bianShenItems[static_cast<size_t>(i)]->GetRedState()) return true;
  }
  return false;
}

void BianShenUI::RefreshArrowRed() {
  const int32_t n = m_allBianShenNum;
  const int32_t p = m_curPageIdx;
  m_imgLeftRed->SetActive(p != 1 && AnyRed(0, n - kPageSize * (p - 1)));
  // Looks at the cells after the current page: with pages of 5 and 12 forms, page 2 asks about
  // cells 10 and 11. The last page has nothing to its right.
  m_imgRightRed->SetActive(p != m_maxPageIdx && AnyRed(kPageSize * p, n));
}

void BianShenUI::OnClickLeft() {
  m_curPageIdx = std::max(1, m_curPageIdx - 1);
  // At least 1, so that an empty list does not divide by zero. As a float it also keeps the
  // fraction, which a division of whole numbers would drop.
  const float n = static_cast<float>(std::max(m_allBianShenNum, 1));
  if (m_btnScrollbar != nullptr) m_btnScrollbar->SetValue(std::min(kPageSize * (m_curPageIdx - 1) / n, 1.0f));
  RefreshArrowRed();
}

void BianShenUI::OnClickRight() {
  m_curPageIdx = std::min(m_maxPageIdx, m_curPageIdx + 1);
  const float n = static_cast<float>(std::max(m_allBianShenNum, 1));
  if (m_btnScrollbar != nullptr) m_btnScrollbar->SetValue(std::min(kPageSize * m_curPageIdx / n, 1.0f));
  RefreshArrowRed();
}

// A hand scroll shows the red dots of the forms out of view on either side.
void BianShenUI::OnScroll(float value) {
  const int32_t n = m_allBianShenNum;
  // Turns the scrollbar's value from 0 to 1 into the place of the first cell in view. With pages
  // of 5 and 12 forms, 0.5 gives 0.5 * 7 = 3.5. When all forms fit on one page it is 0.
  const float first = value * static_cast<float>(std::max(n - kPageSize, 0));
  // Rounding down here and up below counts a partly visible cell as in view. At 3.5 the left side
  // asks about cells 0 to 2, and the right side starts at 4 + 5 = 9; cells 3 and 8 are cut by the
  // edges and light neither arrow.
  m_imgLeftRed->SetActive(AnyRed(0, static_cast<int32_t>(std::floor(first))));
  m_imgRightRed->SetActive(AnyRed(std::min(static_cast<int32_t>(std::ceil(first)) + kPageSize, n), n));
}

void BianShenUI::OnDataChange() {
  // Neither the selection nor the model is touched, so a data push does not throw the user back to
  // the first form.
  ShowItem();
  RefreshTabRed();
}

void BianShenUI::OnHelp() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_BIANSHEN_RULE));
}

// ---- BianShenUIController ----

void BianShenUIController::RegUIMessage() {
  // Windows are opened through events, so a caller such as the skill cell needs only the event
  // interface and not the window's class.
  AddEventListener(IBianShenUI_Event::ShowBianShenUI, this, &BianShenUIController::ShowBianShenUI);
  AddEventListener(IBianShenUI_Event::ShowBianShenSkillDetailUI, this,
                   &BianShenUIController::ShowBianShenSkillDetailUI);
  AddEventListener(IBianShenUI_Event::ShowBianShenFightUI, this, &BianShenUIController::ShowBianShenFightUI);
}

void BianShenUIController::ShowBianShenUI() {
  UISys::Mgr().ShowWindowAsync<BianShenUI>([](BianShenUI*) {}, true);
}

void BianShenUIController::ShowBianShenSkillDetailUI(const BianShenSkillParam& param) {
  // The window comes through a callback that may run after this call has returned, when the
  // reference is no longer valid, so the param is captured by value. Init gets a pointer to that
  // copy and reads it only during the call.
  UISys::Mgr().ShowWindowAsync<BianShenSkillDetailUI>([param](BianShenSkillDetailUI* window) {
    if (window != nullptr) window->Init(&param);
  });
}

void BianShenUIController::ShowBianShenFightUI(uint32_t bianShenType, bool isWear) {
  // Both values are captured as copies for the same reason; a null window means there is nothing
  // to fill.
  UISys::Mgr().ShowWindowAsync<BianShenFightUI>([bianShenType, isWear](BianShenFightUI* window) {
    if (window != nullptr) window->Init(bianShenType, isWear);
  });
}

}  // namespace LumoGame
