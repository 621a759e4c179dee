/*
 * Draws treasure suits in two places, the suit page and a tips window, through one shared block,
 * FaBaoNewSuitItem. The page gathers the visible suit ids and gives the loop list their count; the
 * list then calls back by index and each row refreshes its block. The tips window reaches the same
 * block from a treasure id. Two flags passed to the block's RefreshView separate the cases: one
 * picks the tips colours and hides red dots, the other lets a click open the develop window. Both
 * windows redraw on the treasure data-change event.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewSuitPageUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- FaBaoNewSuitAttr ----

void FaBaoNewSuitAttr::ScriptGenerator() {
  Bind(m_textContent, "m_textContent");
  Bind(m_goActive, "m_goActive");
}

void FaBaoNewSuitAttr::SetText(const std::string& str) { m_textContent->SetText(str); }

// The colour depends on m_isTipsUi as well as on the state, so SetTipsUiTag has to run first. A
// lit line is ffd86d on the page and c76d32 in the tips; an unlit one is ffe4b6 or 644e3b.
void FaBaoNewSuitAttr::SetActiveShow(bool isActive) {
  m_goActive->SetActive(isActive);
  const char* color = m_isTipsUi ? (isActive ? "c76d32" : "644e3b") : (isActive ? "ffd86d" : "ffe4b6");
  m_textContent->SetColor(UICommonCfg::ParseColor(color));
}

void FaBaoNewSuitAttr::SetSelfShow(bool isActive) { gameObject()->SetActive(isActive); }

// The marker node itself holds the state, so the answer is whatever SetActiveShow last applied to
// it.
bool FaBaoNewSuitAttr::IsLit() const { return m_goActive->ActiveSelf(); }

// ---- FaBaoNewSuitItem ----

void FaBaoNewSuitItem::BindMemberProperty() {
  // Cells and lines are built from the children already present in the layout, so the layout sets
  // how many there are. Their position in the vectors is the index used later for the suit's
  // demand list and its bonus rows, which makes the child order significant.
  auto& cells = Require("ItemList").GetTransform();
  for (size_t i = 0; i < cells.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<FaBaoNewItem>(&cells.GetChild(i)->GetNode())) m_itemList.push_back(cell);
  }
  auto& lines = Require("AttrContent/AttrList").GetTransform();
  for (size_t i = 0; i < lines.ChildCount(); ++i) {
    if (auto* line = CreateWidget<FaBaoNewSuitAttr>(&lines.GetChild(i)->GetNode())) m_attrList.push_back(line);
  }
}

void FaBaoNewSuitItem::RefreshView(uint32_t suitId, bool isTipsUi, bool isOpenClick) {
  // Stored before the loops, because both refresh helpers and the later click handler read the
  // suit id from the member.
  m_suitId = suitId;
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    RefreshFaBaoNewItem(*m_itemList[i], static_cast<int32_t>(i), isOpenClick, isTipsUi);
  }
  for (size_t i = 0; i < m_attrList.size(); ++i) RefreshAttr(*m_attrList[i], static_cast<int32_t>(i), isTipsUi);
}

// Fills one cell with the treasure at the same index of the suit's demand list. A missing suit or
// an index past the list gives id 0: with three demands, cell 3 gets 0. The cell is shown when a
// config row exists for the id and is not hidden.
void FaBaoNewSuitItem::RefreshFaBaoNewItem(FaBaoNewItem& item, int32_t index, bool isOpenClick, bool isTipsUi) {
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const ResDef::FaBaoNewSuitConfig* suit = data.GetCurFaBaoSuitConfig(m_suitId);
  const uint32_t faBaoId = suit == nullptr || index >= static_cast<int32_t>(suit->UpNeedDemand.size())
                               ? 0
                               : suit->UpNeedDemand[index].FaBaoID;
  const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(faBaoId);
  item.gameObject()->SetActive(row != nullptr && row->IsHidden != 1);
  if (row == nullptr || row->IsHidden == 1) return;
  const net::CSFaBaoNewEntry* entry = data.GetFaBaoNewData(faBaoId);
  // A treasure the player lacks is drawn from a placeholder and locked. One that has an entry is
  // drawn from it, yet is still locked while its IsActive is 0.
  item.ShowEntry(entry == nullptr ? FaBaoNewDataMgr::Placeholder(faBaoId) : *entry);
  item.SetLock(entry == nullptr || entry->IsActive == 0);
  item.SetRedPointActive(!isTipsUi && (data.CanLvUp(faBaoId) || data.CanStarUp(faBaoId)));
  m_isOpenClick = isOpenClick;
  // The callback keeps a raw `this`, so the cell must not invoke it after the block is gone. The
  // click flag is read at click time, not captured here.
  item.SetCallback([this](uint32_t id) { OnCellClick(id); }, faBaoId);
}

// Indexes 0 to 2 have their own label; any other index shares the last one.
ResDef::TextDefine FaBaoNewSuitItem::GetAttrName(int32_t index) {
  switch (index) {
    case 0:
      return TextDefine::LabelId21180269;
    case 1:
      return TextDefine::LabelId21180270;
    case 2:
      return TextDefine::LabelId21180271;
    default:
      return TextDefine::LabelId21180272;
  }
}

// Writes one bonus line from the suit row at the same index. The line is hidden first and shown
// again once a row is found, so a line left over from a suit with more rows disappears. The tips
// flag is set at the start because SetActiveShow picks its colours by it.
void FaBaoNewSuitItem::RefreshAttr(FaBaoNewSuitAttr& item, int32_t index, bool isTipsUi) {
  item.SetTipsUiTag(isTipsUi);
  item.SetSelfShow(false);
  const auto* rows = FaBaoNewConfigMgr::Instance().GetFaBaoSuitConfigs(m_suitId);
  if (rows == nullptr || index >= static_cast<int32_t>(rows->size())) return;
  item.SetSelfShow(true);
  std::vector<std::string> parts;
  for (const auto& attr : (*rows)[static_cast<size_t>(index)]->ImpactData) {
    // Takes no more than three attributes and passes over those with DataType 0.
    if (attr.DataType == 0 || parts.size() == 3) continue;
    if (auto info = AttrHelper::GetAttrDisplayInfo(&attr)) {
      parts.push_back(G::R(TextDefine::LabelId21180235, info->attrName, info->strVal));
    }
  }
  // The label takes three parts, so missing ones become empty strings; two attributes leave the
  // third part blank.
  parts.resize(3);
  item.SetText(G::R(GetAttrName(index), parts[0], parts[1], parts[2]));
  const net::CSFaBaoNewSuitEntry* suit = FaBaoNewDataMgr::Instance().GetFaBaoNewSuitData(m_suitId);
  item.SetActiveShow(suit != nullptr && IsReachStar(suit->Star, index));
}

void FaBaoNewSuitItem::OnCellClick(uint32_t faBaoId) {
  if (!m_isOpenClick) return;
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  // The suit's entries are copied into the data manager before the develop window is requested, so
  // the list is already in place when that window opens.
  m_suitFaBaoList = data.GetFaBaoNewEntryListBySuitId(m_suitId);
  if (!IsDestroyed()) data.FaBaoNewDevelopUiList = m_suitFaBaoList;
  if (auto* ui = GameEvent::Get<IFaBaoNewUI>()) ui->ShowFaBaoNewDevelopUI(faBaoId);
}

// ---- FaBaoNewSuitPageUIGroupItem ----

void FaBaoNewSuitPageUIGroupItem::ScriptGenerator() {
  Bind(m_textTitle, "m_goTitle/m_textTitle");
  m_suitItem = CreateWidget<FaBaoNewSuitItem>("Content/m_itemFaBaoNewSuit");
}

// Both checks come before the first change, so the title and the block change together or not at
// all. The flags passed on mean page colours, red dots allowed and clicks enabled.
void FaBaoNewSuitPageUIGroupItem::Refresh(uint32_t suitId) {
  const ResDef::FaBaoNewSuitConfig* suit = FaBaoNewDataMgr::Instance().GetCurFaBaoSuitConfig(suitId);
  if (suit == nullptr || m_suitItem == nullptr) return;
  m_textTitle->SetText(suit->SuitName);
  m_suitItem->RefreshView(suitId, false, true);
}

// ---- FaBaoNewSuitPageUI ----

void FaBaoNewSuitPageUI::ScriptGenerator() {
  Bind(m_textFight, "Content/TopPanel/CurFight/m_textFight");
  Bind(m_itemSuit, "m_itemSuit");
}

void FaBaoNewSuitPageUI::BindMemberProperty() {
  m_itemSuit->SetActive(false);
  m_loopListView = CreateWidget<UILoopListViewWidget<FaBaoNewSuitPageUIGroupItem>>("Content/m_goScroll");
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr) {
    // The list starts with 0 items and only learns where to fetch its rows; Refresh sets the real
    // count later.
    m_loopListView->LoopRectView()->InitListView(0, {this, &FaBaoNewSuitPageUI::OnGetItemByIndex});
  }
}

void FaBaoNewSuitPageUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewSuitPageUI::Refresh);
}

// Rebuilds the id list before touching the view, because OnGetItemByIndex reads it by index. The
// first config row of a suit decides whether the whole suit is hidden.
void FaBaoNewSuitPageUI::Refresh() {
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
  m_suitIdList.clear();
  for (uint32_t suitId : cfg.FaBaoSuitIds()) {
    const auto* rows = cfg.GetFaBaoSuitConfigs(suitId);
    if (rows != nullptr && !rows->empty() && rows->front()->IsHidden != 1) m_suitIdList.push_back(suitId);
  }
  // Sorting makes the page order ascending by id, whatever order the config yields.
  std::sort(m_suitIdList.begin(), m_suitIdList.end());
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr) {
    m_loopListView->LoopRectView()->SetListItemCount(static_cast<int>(m_suitIdList.size()), true);
    // Redraws the rows on screen too, so that changed stars or red dots appear even when the
    // number of suits is the same.
    m_loopListView->LoopRectView()->RefreshAllShownItem();
  }
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  // The second number is the size of the data manager's suit list, not the number of suits listed
  // on the page.
  m_textFight->SetText(G::R(TextDefine::LabelId21180273, data.SuitFightVal(), data.FaBaoNewSuitList().size()));
}

// Called by the loop list for the row at `index`; an index outside the current id list yields
// null.
engine::Node* FaBaoNewSuitPageUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || index >= static_cast<int>(m_suitIdList.size()) || m_loopListView == nullptr) return nullptr;
  FaBaoNewSuitPageUIGroupItem* row = m_loopListView->CreateItem(*m_itemSuit);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->Refresh(m_suitIdList[static_cast<size_t>(index)]);
  // The template is inactive, so the row is switched on explicitly, after its content has been
  // filled.
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

// ---- FaBaoNewSuitTipsUI ----

void FaBaoNewSuitTipsUI::ScriptGenerator() {
  Bind(m_textName, "Bg/titleBg/m_textName");
  m_suitItem = CreateWidget<FaBaoNewSuitItem>("Bg/m_itemFaBaoNewSuit");
  OnClick("Bg/m_btnClose", &FaBaoNewSuitTipsUI::Close);
}

void FaBaoNewSuitTipsUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewSuitTipsUI::RefreshView);
}

// Takes a treasure id, not a suit id, and derives the suit from the treasure row. An unknown
// treasure leaves the window as it was.
void FaBaoNewSuitTipsUI::Init(uint32_t faBaoId) {
  const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(faBaoId);
  if (row == nullptr) return;
  m_suitId = row->SuitID;
  RefreshView();
}

void FaBaoNewSuitTipsUI::RefreshView() {
  const ResDef::FaBaoNewSuitConfig* suit = FaBaoNewDataMgr::Instance().GetCurFaBaoSuitConfig(m_suitId);
  if (suit == nullptr || m_suitItem == nullptr) return;
  m_textName->SetText(suit->SuitName);
  // In the tips the block uses the tips colours, shows no red dots and ignores clicks on its
  // cells.
  m_suitItem->RefreshView(m_suitId, true, false);
}

}  // namespace LumoGame
