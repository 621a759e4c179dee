/*
 * Lets the player assign one candidate item to each grid. The current grid and the current award
 * type drive everything shown: choosing a grid derives the type, choosing a tab derives the grid,
 * and both paths then redraw the slots and the candidates. Picks go straight into TimeLuckDataMgr,
 * which is the only store of choices, and the widgets are refreshed from it. Nothing reaches the
 * server until SendAndClose sends the collected choices.
 */
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasurySelectUI.h"

#include <algorithm>
#include <any>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckNetMgr.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"

namespace LumoGame {

namespace {

TimeLuckDataMgr& SelectData() { return TimeLuckDataMgr::Instance(); }

}  // namespace

// ---- DiyTreasurySelectItem ----

void DiyTreasurySelectItem::ScriptGenerator() {
  Bind(m_imgAdd, "BG/m_imgAdd");
  Bind(m_tfItem, "m_tfItem");
  Bind(m_imgSelect, "m_imgSelect");
  OnClick("m_btnShow", &DiyTreasurySelectItem::OnClickShow);
  m_reward = CreateWidgetByType<RewardItemNew>(&m_tfItem->GetTransform(), true);
}

// The grid's choice is looked up in the grid's own pool; the last candidate with its id wins.
void DiyTreasurySelectItem::RefreshSelectItemUI(uint32_t gridId, uint32_t poolId) {
  // The slot is refreshed again after every pick, so the flag is cleared first; otherwise an
  // earlier item would stay marked as present when the lookup finds none.
  m_hasItem = false;
  m_gridID = gridId;
  m_curAwardType = poolId;
  const uint32_t chosen = SelectData().GetBaseSelectAwardByGridId(gridId);
  if (const auto* pool = SelectData().GetBaseSelectAwardListByAwardType(poolId)) {
    for (const auto& candidate : *pool) {
      // A candidate with the right id but no items counts as no choice, and the slot then shows
      // the empty mark.
      if (candidate.BootyID != chosen || candidate.BootyAwardList.AwardItem.empty()) continue;
      m_item = candidate.BootyAwardList.AwardItem.front();
      m_hasItem = true;
    }
  }
  if (m_hasItem && m_reward != nullptr) {
    m_reward->InitItem(&m_item, "X", false);
    m_reward->ActiveName(false);
    m_reward->EnableDefaultButton(false);  // a press picks; the tips are the info button's
  }
  // Exactly one of the two nodes is visible: the add mark for an empty slot, the item node for a
  // filled one.
  m_imgAdd->SetActive(!m_hasItem);
  m_tfItem->SetActive(m_hasItem);
}

void DiyTreasurySelectItem::SetSelectState(uint32_t curGridId) { m_imgSelect->SetActive(m_gridID == curGridId); }

bool DiyTreasurySelectItem::IsCurrent() const { return m_imgSelect->ActiveSelf(); }

void DiyTreasurySelectItem::OnClickShow() {
  // An empty slot ignores the press, because m_item may still hold an item from an earlier
  // refresh.
  if (m_hasItem) RewardItemEquip::ClickItemFunc(nullptr, &m_item);
}

// ---- DiyTreasuryCanSelectItem ----

void DiyTreasuryCanSelectItem::ScriptGenerator() {
  Bind(m_tfItem, "m_tfItem");
  Bind(m_imgSelect, "m_imgSelect");
  OnClick("m_btnShow", &DiyTreasuryCanSelectItem::OnClickShow);
  m_reward = CreateWidgetByType<RewardItemNew>(&m_tfItem->GetTransform(), true);
}

void DiyTreasuryCanSelectItem::RefreshSelectItemUI(const net::CSTimeLuckActBootyAwardEntry& entry) {
  // The entry is copied, and the widget, the tips and the pick handler all work on this copy
  // rather than on the pool's own data.
  m_entry = entry;
  if (!entry.BootyAwardList.AwardItem.empty() && m_reward != nullptr) {
    m_reward->InitItem(&m_entry.BootyAwardList.AwardItem.front(), "X", false);
    m_reward->ActiveName(false);
    m_reward->EnableDefaultButton(false);  // a press picks; the tips are the info button's
  }
  // The mark covers every grid's choice, not just the current grid's, and matches the test with
  // which Pick refuses a candidate.
  isSelected = SelectData().CheckOptionalAwawrdIsSelected(entry.BootyID);
  m_imgSelect->SetActive(isSelected);
}

void DiyTreasuryCanSelectItem::OnClickShow() {
  if (!m_entry.BootyAwardList.AwardItem.empty()) {
    RewardItemEquip::ClickItemFunc(nullptr, &m_entry.BootyAwardList.AwardItem.front());
  }
}

// ---- DiyTreasurySelectUI ----

void DiyTreasurySelectUI::ScriptGenerator() {
  Bind(m_tfTitleRoot, "Layout/m_tfTitleRoot");
  Bind(m_itemTab, "Layout/m_tfTitleRoot/m_itemTab");
  Bind(m_tfSelectRoot, "Layout/m_tfSelectRoot");
  Bind(m_itemSelect, "Layout/m_tfSelectRoot/m_itemSelect");
  Bind(m_tfContent, "Layout/m_tfCanSelectRoot/ScrollView/Viewport/m_tfContent");
  Bind(m_itemCanSelect, "Layout/m_tfCanSelectRoot/ScrollView/Viewport/m_tfContent/m_itemCanSelect");
  Bind(m_btnSure, "Layout/BtnLayout/m_btnSure");
  OnClick("Layout/BtnLayout/m_btnNext", &DiyTreasurySelectUI::OnClickNext);
  OnClick("Layout/BtnLayout/m_btnSure", &DiyTreasurySelectUI::SendAndClose);
  OnClick("Layout/m_btnClose", &DiyTreasurySelectUI::SendAndClose);
}

void DiyTreasurySelectUI::OnCreate() {
  m_itemTab->SetActive(false);
  m_itemSelect->SetActive(false);
  m_itemCanSelect->SetActive(false);
  const auto count = static_cast<size_t>(TimeLuckDataMgr::GetPoolCfgCnt());
  AdjustIconNum(m_tabItems, count, &m_tfTitleRoot->GetTransform(), m_itemTab);
  for (size_t i = 0; i < m_tabItems.size(); ++i) {
    // Award types count from 1, so the tab at position 0 stands for type 1. The handler copies the
    // type because it runs after the loop has ended.
    const auto type = static_cast<uint32_t>(i + 1);
    m_tabItems[i]->gameObject()->SetActive(true);
    m_tabItems[i]->UpdateTabName(TimeLuckDataMgr::GetTabNameByAwardType(type), true);
    m_tabItems[i]->BindClickEvent([this, type](SwitchTabItem&) { OnClickTab(type); }, type);
  }
  // The current grid is still its initial 1 here, so the window opens on that grid and its award
  // type.
  RefreshByGrid();
}

// A grid that is not configured falls back to the first award type.
void DiyTreasurySelectUI::RefreshByGrid() {
  // The type must be settled before the two refreshes below, since both read it to find their
  // grids and pool. For type 2 the tab at position 1 is lit.
  m_curAwardType = SelectData().TryGetCurAwardTypeByGridId(m_curGridId).value_or(1);
  for (size_t i = 0; i < m_tabItems.size(); ++i) m_tabItems[i]->SetState(i + 1 == m_curAwardType);
  RefreshSelectAwardUI();
  RefreshCanSelectAwardUI();
}

// Works the other way round from RefreshByGrid: the type is given and the data manager names the
// grid to make current. The type is kept as pressed and not derived again from that grid.
void DiyTreasurySelectUI::OnClickTab(uint32_t awardType) {
  for (size_t i = 0; i < m_tabItems.size(); ++i) m_tabItems[i]->SetState(i + 1 == awardType);
  m_curAwardType = awardType;
  m_curGridId = SelectData().GetCurGridIdByAwardType(awardType);
  RefreshSelectAwardUI();
  RefreshCanSelectAwardUI();
}

void DiyTreasurySelectUI::RefreshSelectAwardUI() {
  // The sure button appears only when the data manager reports all choices made. This is checked
  // on each redraw, so the pick that completes the set reveals it.
  m_btnSure->SetActive(SelectData().CheckAllOptionalAwardIsSelected());
  const auto grids = SelectData().GetBaseCfgEntryByAwardType(m_curAwardType);
  FillList(m_selectItems, grids.size(), &m_tfSelectRoot->GetTransform(), m_itemSelect,
           [&](DiyTreasurySelectItem& slot, size_t i) {
             slot.gameObject()->SetActive(true);
             slot.RefreshSelectItemUI(grids[i].GridID, grids[i].AwardPoolID);
             // The handler asks the pressed slot for its grid id, so it follows whatever grid the
             // slot was last filled with.
             slot.BindClickEvent([this](DiyTreasurySelectItem& self) { SelectGrid(self.GridID()); });
             slot.SetSelectState(m_curGridId);
           });
}

// A type without grids, or without its pool, leaves the list as it was.
void DiyTreasurySelectUI::RefreshCanSelectAwardUI() {
  const auto* pool = SelectData().CandidatesOfAwardType(m_curAwardType);
  if (pool == nullptr) return;
  FillList(m_canSelectItems, pool->size(), &m_tfContent->GetTransform(), m_itemCanSelect,
           [&](DiyTreasuryCanSelectItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.RefreshSelectItemUI((*pool)[i]);
             item.BindClickEvent([this](DiyTreasuryCanSelectItem& self) { Pick(self.CfgEntry()); });
           });
}

void DiyTreasurySelectUI::SelectGrid(uint32_t gridId) {
  // Grid 0 is treated as no grid and leaves the current selection alone.
  if (gridId == 0) return;
  m_curGridId = gridId;
  RefreshByGrid();
}

// A candidate that some grid already holds cannot be picked again; the grid's previous choice becomes free.
void DiyTreasurySelectUI::Pick(const net::CSTimeLuckActBootyAwardEntry& entry) {
  if (SelectData().CheckOptionalAwawrdIsSelected(entry.BootyID)) return;
  // The entry usually lives inside the pressed candidate widget, which the refresh at the end
  // overwrites. Its id therefore has to be read before that refresh.
  SelectData().AddSelectAwardInDic(m_curGridId, entry.BootyID);
  const uint32_t next = SelectData().GetNextGridIdByCurGridId(m_curGridId);
  const auto grids = SelectData().GetBaseCfgEntryByAwardType(m_curAwardType);
  // The selection moves on only within the current type. If the type has grids 1 to 3 and the grid
  // after 3 is 4, a pick for grid 3 keeps grid 3 current, and the player stays on the same tab.
  if (std::any_of(grids.begin(), grids.end(), [next](const auto& grid) { return grid.GridID == next; })) {
    m_curGridId = next;
  }
  RefreshByGrid();
}

void DiyTreasurySelectUI::OnClickNext() {
  // Unlike a pick, this step does not check the type, so it may lead to a grid of another type;
  // the refresh then switches the tab as well.
  m_curGridId = SelectData().GetNextGridIdByCurGridId(m_curGridId);
  RefreshByGrid();
}

bool DiyTreasurySelectUI::SureShown() const { return m_btnSure->ActiveSelf(); }

// The server's answer is not awaited: a refusal shows its text after the window has gone.
void DiyTreasurySelectUI::SendAndClose() {
  const auto choices = SelectData().GetSelectedAwardArray();
  // With no choice at all no request is sent and the window just closes. A partial set is sent as
  // it is, because completeness only governs whether the sure button is visible.
  if (!choices.empty()) TimeLuckNetMgr::Instance().TimeLuckChooseAwardReq(choices);
  Close();
}

}  // namespace LumoGame
