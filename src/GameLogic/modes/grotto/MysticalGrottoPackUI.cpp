/*
 * Shows the grid's awards as a scrolling list of rows with kColumns cells each. After binding, a
 * timer leads to BuildList, which creates the list widget and calls LoadGoods to fetch and sort
 * the awards and set the row count. The list view then asks OnGetItemByIndex for rows, which it
 * fills from m_allGoodsInfos, so that vector must be in its final order before the view is
 * refreshed.
 */
#include "GameLogic/modes/grotto/MysticalGrottoPackUI.h"

#include <climits>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/ScrollRect.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/BagEquipItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"

namespace LumoGame {

namespace {

constexpr float kRowSpacing = 20;

}  // namespace

void MysticalGrottoPackUI::Show() { UISys::Mgr().ShowWindowAsync<MysticalGrottoPackUI>(); }

void MysticalGrottoPackUI::ScriptGenerator() {
  Bind(m_scrollEquip, "bg/m_scrollEquip");
  Bind(m_itemGroup, "bg/m_scrollEquip/Viewport/m_goContent/m_itemGroup");
  OnClick("bg/m_btnClose", &MysticalGrottoPackUI::Close);
}

// The list is built one frame after binding, once the scroll view has its size.
void MysticalGrottoPackUI::BindMemberProperty() {
  m_itemGroup->SetActive(false);
  m_frGameTimer =
      GameTimerMgr::Instance().CreateOnceTimer("MGDelayFrameRefresh", 0, {this, &MysticalGrottoPackUI::BuildList});
}

void MysticalGrottoPackUI::BuildList() {
  if (m_loopListViewWidget == nullptr) m_loopListViewWidget = CreateWidget<BagEquipList>(&m_scrollEquip->GetNode());
  if (m_loopListViewWidget == nullptr) return;
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetItemSpacing(kRowSpacing);
  // The real row count is set in LoadGoods. A row asked for before then finds no goods and gets
  // null.
  view->InitListView(INT_MAX, {this, &MysticalGrottoPackUI::OnGetItemByIndex});
  LoadGoods();
}

void MysticalGrottoPackUI::LoadGoods() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr || m_loopListViewWidget == nullptr) return;
  m_allGoodsInfos = MysticalGrottoDataMgr::Instance().GetGridAllAward();
  // Cells address goods by position, so sorting must come before the rows are refreshed.
  PlayerEquipData::UltimateSort(m_allGoodsInfos);
  for (BagEquipItemGroup* row : m_loopListViewWidget->GetItemList()) {
    for (int32_t c = 0; c < row->Count(); ++c) {
      if (auto* cell = row->GetItem(c)) cell->RefreshItem();
    }
  }
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(RowCount(m_allGoodsInfos.size()), true);
  // Rows already on screen may hold goods from an older list, so they are filled again even if the
  // count stays the same.
  view->RefreshAllShownItem();
}

// Row index covers goods from kColumns * index onward. If kColumns were 5, 12 goods would put 10
// and 11 in row 2, hide its other three cells and give null for row 3.
engine::Node* MysticalGrottoPackUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_allGoodsInfos.size());
  if (index < 0 || count == 0 || kColumns * index >= count) return nullptr;
  BagEquipItemGroup* row = m_loopListViewWidget->CreateItem(*m_itemGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t c = 0; c < kColumns; ++c) {
    const int32_t n = kColumns * index + c;
    BagEquipItem* cell = row->GetItem(c);
    if (cell == nullptr) continue;
    // Rows are filled for whatever index the view asks, so cells past the last item are hidden
    // explicitly and filled ones shown again below.
    if (n >= count) {
      row->HideItem(c);
      continue;
    }
    cell->UpdateItem(n);
    const std::shared_ptr<GoodsInfo> goods = m_allGoodsInfos[static_cast<size_t>(n)];
    cell->Init(goods, m_scrollEquip);
    if (auto* icon = cell->EquipCell()) {
      // The callback holds its own shared pointer, so the item stays alive for a tap even after
      // LoadGoods replaces the vector.
      icon->SetCallBack({this, [this, goods, index](RewardItemEquip*) { OnClickBagItem(goods, index); }});
    }
    row->ShowItem(c);
  }
  return row->gameObject();
}

void MysticalGrottoPackUI::OnClickBagItem(const std::shared_ptr<GoodsInfo>& goods, int32_t) {
  if (goods == nullptr) return;
  EquipItem::CommonClickFunc(goods, 0, true, false, false, true, false);
}

// Closing the window before the timer fires would otherwise leave it to call BuildList on a
// destroyed window.
void MysticalGrottoPackUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_frGameTimer); }

}  // namespace LumoGame
