/*
 * Fills a tabbed shop window from ShopDataMgr and sends the requests that roll its goods list
 * again. ShopUI finds its nodes in ScriptGenerator, then builds the tabs and pages on them in
 * BindMemberProperty, so that order must hold. A page turns its number of entries into a number of
 * rows; the list then asks OnGetItemByIndex for a row, and the page takes one from NewRow and
 * fills or hides its cells. Change events run the same path again. ShopUI keeps the current tab in
 * m_curType, which decides whether the refresh button shows.
 */
#include "GameLogic/commerce/shop/ui/ShopUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kGoldAndDiamond = 24;
constexpr auto kPerRow = static_cast<size_t>(ShopUIItemGroup::COUNT_IN_GROUP);

// Rounds up, so a last row that is only partly filled still counts: 7 entries give (7 + 2) / 3 = 3
// rows, 6 give 2 and none gives 0.
size_t RowsFor(size_t entries) { return (entries + kPerRow - 1) / kPerRow; }

}  // namespace

// ---- a row of three cells ----

void ShopUIItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  for (int32_t slot = 0; slot < COUNT_IN_GROUP; ++slot) {
    // The cell nodes are numbered from 1 while slots count from 0.
    engine::Node* cell = FindChild("itemRoot/m_itemGoods" + std::to_string(slot + 1));
    // A missing cell still takes its place as null, so that a slot number keeps matching its
    // position in m_cells. Callers of Cell have to check for null.
    m_cells.push_back(cell == nullptr ? nullptr : CreateWidget<ShopUIItem>(cell, true));
  }
}

// Gives null for a slot out of range as well as for a cell that was not found. The sign is tested
// before the cast, which would turn -1 into a huge index.
ShopUIItem* ShopUIItemGroup::Cell(int32_t slot) const {
  return slot < 0 || static_cast<size_t>(slot) >= m_cells.size() ? nullptr : m_cells[static_cast<size_t>(slot)];
}

// ---- the pages' shared list ----

void ShopGoodsListPage::ScriptGenerator() { m_itemGroup = &Require("m_goScrollRect/m_goTemplates/m_itemGroup"); }

void ShopGoodsListPage::BindMemberProperty() {
  // The template only serves to be copied by NewRow and must not show as a row itself.
  m_itemGroup->SetActive(false);
  m_goScrollRect = CreateWidget<UILoopListViewWidget<ShopUIItemGroup>>("m_goScrollRect");
  if (m_goScrollRect != nullptr && m_goScrollRect->LoopRectView() != nullptr) {
    // Starts with no rows. The list gets its real count from SetRowCount once a page has data, and
    // from then on asks OnGetItemByIndex for its rows.
    m_goScrollRect->LoopRectView()->InitListView(0, {this, &ShopGoodsListPage::OnGetItemByIndex});
  }
}

void ShopGoodsListPage::OnCreate() {
  // Once: filling the list again on every frame would hold it at its top against any drag or wheel.
  m_firstFill = GameTimerMgr::Instance().CreateOnceFrameTimer(
      "ShopGoodsListPage", {this, [this] {
                              UpdateUI();
                              if (m_goScrollRect != nullptr && m_goScrollRect->LoopRectView() != nullptr) {
                                m_goScrollRect->LoopRectView()->MovePanelToItemIndex(0, 0);
                              }
                            }});
}

// The timer's callback holds this page, so a page destroyed before its first frame has to take the
// timer with it.
void ShopGoodsListPage::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_firstFill); }

// Takes goods, not rows. The shown rows are refreshed as well because the goods can change while
// the row count stays: going from 4 to 6 entries leaves 2 rows, yet the second has two more cells
// to fill.
void ShopGoodsListPage::SetRowCount(size_t entries) {
  if (m_goScrollRect == nullptr || m_goScrollRect->LoopRectView() == nullptr) return;
  m_goScrollRect->LoopRectView()->SetListItemCount(static_cast<int>(RowsFor(entries)), false);
  RefreshShown();
}

void ShopGoodsListPage::RefreshShown() {
  if (m_goScrollRect != nullptr && m_goScrollRect->LoopRectView() != nullptr) {
    m_goScrollRect->LoopRectView()->RefreshAllShownItem();
  }
}

// Gives a row numbered with its list index, or null when there is no list or it hands out no item.
// The row is switched on here because its template is hidden.
ShopUIItemGroup* ShopGoodsListPage::NewRow(int index) {
  ShopUIItemGroup* row = m_goScrollRect == nullptr ? nullptr : m_goScrollRect->CreateItem(*m_itemGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->gameObject()->SetActive(true);
  return row;
}

// Leaves out the inactive rows and sorts the others by index, so the result runs from the top of
// the list down whatever order the widget holds them in.
std::vector<ShopUIItemGroup*> ShopGoodsListPage::ShownRows() const {
  std::vector<ShopUIItemGroup*> rows;
  if (m_goScrollRect == nullptr) return rows;
  for (ShopUIItemGroup* row : m_goScrollRect->GetItemList()) {
    if (row->gameObject()->ActiveSelf()) rows.push_back(row);
  }
  std::ranges::sort(rows, [](const ShopUIItemGroup* a, const ShopUIItemGroup* b) { return a->Index() < b->Index(); });
  return rows;
}

// ---- directed buy ----

void ShopDirectedBuyPage::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopDirectedBuyItemChange, &ShopDirectedBuyPage::OnShopDirectedBuyItemChange);
}

void ShopDirectedBuyPage::UpdateUI() {
  // Points at the manager's own map instead of copying it, so a row filled later reads the goods
  // as they are then. The mystical page keeps a copy instead.
  m_dataCache = &ShopDataMgr::Instance().QuickBuyItemDatas();
  SetRowCount(m_dataCache->size());
}

void ShopDirectedBuyPage::OnShopDirectedBuyItemChange() {
  RefreshShown();
  UpdateUI();
}

engine::Node* ShopDirectedBuyPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The row exists if its first cell has an entry. With 7 entries, row 2 starts at 6 and is made,
  // while row 3 would start at 9 and gets null. The sign and null tests come first because the
  // last test relies on both.
  if (index < 0 || m_dataCache == nullptr || static_cast<size_t>(index) * kPerRow >= m_dataCache->size()) {
    return nullptr;
  }
  ShopUIItemGroup* row = NewRow(index);
  if (row == nullptr) return nullptr;
  for (int32_t slot = 0; slot < ShopUIItemGroup::COUNT_IN_GROUP; ++slot) {
    ShopUIItem* cell = row->Cell(slot);
    if (cell == nullptr) continue;
    // The position over the whole list: row 2, slot 1 is 2 * 3 + 1 = 7. With 7 entries that lies
    // past the end, so the cell is hidden.
    const int32_t cfgIndex = index * ShopUIItemGroup::COUNT_IN_GROUP + slot;
    const QuickBuyItemData* entry = static_cast<size_t>(cfgIndex) < m_dataCache->size()
                                        ? ShopDataMgr::Instance().GetQuickBuyItemDataByCfgId(cfgIndex)
                                        : nullptr;
    if (entry != nullptr) cell->UpdateQuickUI(*entry, cfgIndex);
    // Set both ways, since a recycled row may come back with cells that its former index had
    // hidden.
    cell->gameObject()->SetActive(entry != nullptr);
  }
  return row->gameObject();
}

// ---- mystical ----

void ShopMysticalPage::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopMysticalItemChange, &ShopMysticalPage::OnShopMysticalItemChange);
}

void ShopMysticalPage::UpdateUI() {
  const net::CSGetShopItemRes* page = ShopDataMgr::Instance().GetShopItemDataByShoptype(ShopUI::kMysticalTab);
  // Without a page from the manager the list stays as it was, with the copy it already has.
  if (page == nullptr) return;
  m_dataCache = *page;
  // A negative count is raised to 0 before the cast, which would otherwise ask for an enormous
  // number of rows.
  SetRowCount(static_cast<size_t>(std::max<int32_t>(m_dataCache->ShopItemCount(), 0)));
}

void ShopMysticalPage::OnShopMysticalItemChange(const net::CSGetShopItemRes& res) {
  // UpdateUI then takes the manager's page over this copy if the manager holds one.
  m_dataCache = res;
  UpdateUI();
}

engine::Node* ShopMysticalPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || !m_dataCache) return nullptr;
  const auto& list = m_dataCache->ShopItemList;
  // The announced count and the list length may differ, so the smaller one limits the reads. With
  // a count of 8 and 5 goods, three rows are asked for: row 1 shows goods 3 and 4 and hides its
  // last cell, and row 2 starts at 6 and gets null.
  const auto count = std::min(static_cast<size_t>(std::max<int32_t>(m_dataCache->ShopItemCount(), 0)), list.size());
  if (static_cast<size_t>(index) * kPerRow >= count) return nullptr;
  ShopUIItemGroup* row = NewRow(index);
  if (row == nullptr) return nullptr;
  for (int32_t slot = 0; slot < ShopUIItemGroup::COUNT_IN_GROUP; ++slot) {
    ShopUIItem* cell = row->Cell(slot);
    if (cell == nullptr) continue;
    const auto shopIndex = static_cast<size_t>(index) * kPerRow + static_cast<size_t>(slot);
    const bool shown = shopIndex < count;
    // The cell is given its position in the whole list, not its slot in the row.
    if (shown) cell->UpdateUI(list[shopIndex], static_cast<uint32_t>(shopIndex));
    cell->gameObject()->SetActive(shown);
  }
  return row->gameObject();
}

// ---- the window ----

void ShopUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfTabNode, "m_rectContainer/m_tfTabNode");
  Bind(m_tfPageNode, "m_rectContainer/m_tfPageNode");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_btnReflash, "m_rectContainer/m_btnReflash");
  Bind(m_textReflashCost, "m_rectContainer/m_btnReflash/cost/m_textReflashCost");
  Bind(m_imgReflashCost, "m_rectContainer/m_btnReflash/cost/m_imgReflashCost");
  OnClick("m_rectContainer/m_btnClose", &ShopUI::Close);
  OnClick("m_rectContainer/m_btnReflash", &ShopUI::OnClickRefresh);
}

void ShopUI::BindMemberProperty() {
  FitForgeNotch(*m_goNotchTop, *m_rectContainer);
  CreateSwitch();
  m_currencyBlock =
      CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_rectContainer/m_tfTopInfo").GetTransform(), true);
  if (m_currencyBlock != nullptr) m_currencyBlock->SetShowType(kGoldAndDiamond);
}

void StoreTabItem::OnCreate() {
  SwitchTabItem::OnCreate();
  if (m_goRedNote != nullptr) m_goRedNote->SetActive(false);
}

// The pages are bound to their types before the tabs are made. The switch callback may hold the
// plain window pointer because the window owns the switch manager.
void ShopUI::CreateSwitch() {
  m_switchPageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfPageNode->GetTransform(), this);
  m_switchPageMgr->BindChildPage<ShopDirectedBuyPage>(kDirectedTab, TextDefine::ID_LABEL_ZHENBAOGE_TAB_ONE);
  m_switchPageMgr->BindChildPage<ShopMysticalPage>(kMysticalTab, TextDefine::ID_LABEL_ZHENBAOGE_TAB_TWO);
  m_switchPageMgr->CreatTabByType<StoreTabItem>(kDirectedTab, false);
  m_switchPageMgr->AddSwitchAction([this](int32_t oldId, int32_t newId) { SetSwitchAction(oldId, newId); });
  // Comes after the tabs are made, because a StoreTabItem hides its red dot on creation and would
  // wipe one set earlier.
  RefreshTabRed();
}

void ShopUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnRefreshDataChange, &ShopUI::UpdateRefreshData);
  AddUIEvent(IShopLogicEvent_Event::OnShopMysticalItemChange, &ShopUI::OnMysticalChange);
}

void ShopUI::OnCreate() {
  m_curType = kDirectedTab;
  UpdateUI();
}

// With the list empty CheckIsOpen refuses both tabs, so a late UpdateUI no longer switches to a
// page.
void ShopUI::OnDestroy() { m_shopTypes.clear(); }

void ShopUI::OnMysticalChange(const net::CSGetShopItemRes&) { RefreshTabRed(); }

// Asks the manager again instead of reading the event's data, so CreateSwitch and the change event
// share one rule for the dot.
void ShopUI::RefreshTabRed() {
  if (m_switchPageMgr != nullptr) {
    m_switchPageMgr->SetTabRedNode(kMysticalTab, ShopDataMgr::Instance().CheckMysticalFreeItemRedPoint());
  }
}

void ShopUI::UpdateUI() {
  ShopDataMgr& shop = ShopDataMgr::Instance();
  // Both tabs need their data first. If either is missing, no page is switched to here and the
  // refresh button keeps its state.
  if (shop.GetShopItemDataByShoptype(kMysticalTab) == nullptr || shop.QuickBuyItemDatas().empty()) return;
  if (CheckIsOpen(m_curType)) m_switchPageMgr->SwichPage(m_curType);
  CheckBtnRefreshState();
}

bool ShopUI::CheckIsOpen(int32_t type) const { return std::ranges::find(m_shopTypes, type) != m_shopTypes.end(); }

// The price is read again when the button appears; while the window stays open,
// OnRefreshDataChange updates it too.
void ShopUI::CheckBtnRefreshState() {
  m_btnReflash->SetActive(m_curType == kMysticalTab);
  if (m_curType == kMysticalTab) UpdateRefreshData();
}

void ShopUI::UpdateRefreshData() {
  const net::CSShopRefreshItemNumNotify* state = ShopDataMgr::Instance().GetRefreshItemNum(kMysticalTab);
  // Until the server's refresh state is known, the price and icon stay as they are.
  if (state == nullptr) return;
  m_textReflashCost->SetText(std::to_string(state->NextMoney));
  UICommonCfg::SetSprite(*m_imgReflashCost,
                         UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(state->NextMoneyType)));
  // The new price and icon can change the width of the button's content, so the layout is redone
  // at once instead of showing the old spacing for a while.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_btnReflash));
}

// With the two tabs, a switch makes the current type the other one.
void ShopUI::SetSwitchAction(int32_t oldId, int32_t newId) {
  // The next statement flips the type without reading newId, so a report of 7 to 7 would wrongly
  // turn the current type into 1 if it got through.
  if (oldId == newId) return;
  m_curType = m_curType == kDirectedTab ? kMysticalTab : kDirectedTab;
  CheckBtnRefreshState();
}

// An unbought rare good asks before the list is rolled again.
void ShopUI::OnClickRefresh() {
  const net::CSGetShopItemRes* page = ShopDataMgr::Instance().GetShopItemDataByShoptype(kMysticalTab);
  // A count of 0 passes: an empty list has no rare good left, so the request goes out without a
  // question.
  if (page == nullptr || page->ShopItemCount() < 0) return;
  m_dataCache = *page;
  // One good that is both unbought and rare is enough to ask; a rare good already bought does not
  // count.
  const bool rareLeft =
      std::ranges::any_of(page->ShopItemList, [](const auto& e) { return e.IsBuy == 0 && e.IsRare == 1; });
  if (!rareLeft) return ShopNetMsgMgr::Instance().ReflashShopItemReq(kMysticalTab);
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_ZHENBAOGE_REFLASH_TIP_TITLE);
  param.m_content = G::R(TextDefine::ID_LABEL_ZHENBAOGE_REFLASH_TIP_CONTENT);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "Com_btn_004", {});
  // Copied by value, so the confirm button sends the type that was current at the press, even if
  // the tab changes or the window closes while the question is up.
  const auto type = static_cast<uint8_t>(m_curType);
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "Com_btn_001",
                      [type] { ShopNetMsgMgr::Instance().ReflashShopItemReq(type); });
  // The request is sent only from the confirm button, so without a confirm window nothing is
  // rolled.
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

}  // namespace LumoGame
