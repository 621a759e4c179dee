/*
 * Lists treasures in two sections, those ready to activate and the rest, inside one scrolling list
 * of rows. Refresh fetches and sorts both vectors, sets the row count and then joins them into
 * m_showList; OnGetItemByIndex turns a row index back into a section and a position in it. Each
 * section starts on a new row, so the row arithmetic in Refresh and in OnGetItemByIndex has to
 * stay the same. OnCreate only sets up the filter: the content comes with the first OnPageShowed,
 * data event or filter change.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianPageUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- FaBaoNewSuiPianPageUIItem ----

// An active treasure shows its effect; one ready to activate shows its chips; any other its chips under a lock.
void FaBaoNewSuiPianPageUIItem::RefreshView() {
  // Nothing is drawn until the cell has both an entry and its item widget; a treasure without a
  // config row also leaves the cell as it was.
  if (!m_hasInfo || m_item == nullptr) return;
  const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(m_info.FaBaoID);
  if (row == nullptr) return;
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const bool canActive = data.CanActive(m_info.FaBaoID);
  m_item->ShowEntry(m_info);
  // Called for active treasures as well, so a cell reused for another entry drops an old lock. An
  // inactive treasure that can't be activated yet is locked and, with 7 chips of 10 needed, shows
  // progress 7 of 10.
  m_item->SetLock(m_info.IsActive == 0 && !canActive);
  if (m_info.IsActive == 0) {
    m_item->SetEffectActive(false);
    m_item->SetProgressActive(true);
    m_item->SetSuiPianIcon(m_info.FaBaoID);
    m_item->SetProgress(static_cast<int32_t>(m_info.ChipCnt), static_cast<int32_t>(row->ActiveDebrisCnt));
  }
  // One dot stands for three possible actions: activating, levelling up or raising the star.
  m_item->SetRedPointActive(canActive || data.CanLvUp(m_info.FaBaoID) || data.CanStarUp(m_info.FaBaoID));
  m_item->SetCallback([this](uint32_t id) { OnCellClick(id); }, m_info.FaBaoID);
}

// ---- FaBaoNewSuiPianPageUIGroupItem ----

void FaBaoNewSuiPianPageUIGroupItem::ScriptGenerator() {
  Bind(m_goTitle, "m_goTitle");
  Bind(m_textTitle, "m_goTitle/Bg/m_textTitle");
  Bind(m_item, "m_item");
  Bind(m_itemRoot, "ItemRoot");
}

void FaBaoNewSuiPianPageUIGroupItem::BindMemberProperty() {
  m_item->SetActive(false);
  // Both heights are measured once, before SetTitleState has resized anything. Reading them later
  // could pick up an already shortened row.
  m_height = engine::ui::RectTransform::Of(*gameObject()).SizeDelta().y;
  m_topNum = engine::ui::RectTransform::Of(*m_goTitle).SizeDelta().y;
  // All kColumns cells are made up front, so a row later only fills, shows or hides them.
  AdjustIconNum(m_suiPianList, kColumns, &m_itemRoot->GetTransform(), m_item);
}

FaBaoNewSuiPianPageUIItem* FaBaoNewSuiPianPageUIGroupItem::GetItem(int32_t index) const {
  return index < 0 || index >= static_cast<int32_t>(m_suiPianList.size()) ? nullptr
                                                                          : m_suiPianList[static_cast<size_t>(index)];
}

void FaBaoNewSuiPianPageUIGroupItem::ShowOrHideItem(int32_t index, bool isShow) {
  if (FaBaoNewSuiPianPageUIItem* cell = GetItem(index)) cell->gameObject()->SetActive(isShow);
}

void FaBaoNewSuiPianPageUIGroupItem::SetTitleState(bool isShow, bool waitActive) {
  auto& rect = engine::ui::RectTransform::Of(*gameObject());
  // Computed from the stored full height and not from the current one, so repeated calls on a
  // reused row don't shrink it further. A row 200 high with a title of 40 is 160 without it, and
  // 200 again once the title returns.
  rect.SetSizeDelta({rect.SizeDelta().x, isShow ? m_height : m_height - m_topNum});
  // Lays the row out at once with the new height instead of waiting for a later layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  m_textTitle->SetText(G::R(waitActive ? TextDefine::LabelId21180260 : TextDefine::LabelId21180252));
  m_goTitle->SetActive(isShow);
}

bool FaBaoNewSuiPianPageUIGroupItem::TitleShown() const { return m_goTitle->ActiveSelf(); }

// ---- FaBaoNewSuiPianPageUI ----

void FaBaoNewSuiPianPageUI::ScriptGenerator() {
  Bind(m_itemSuiPianGroup, "m_itemSuiPianGroup");
  Bind(m_goNoHaveText, "Content/m_goNoHaveText");
}

void FaBaoNewSuiPianPageUI::BindMemberProperty() {
  m_itemSuiPianGroup->SetActive(false);
  m_loopListView = CreateWidget<UILoopListViewWidget<FaBaoNewSuiPianPageUIGroupItem>>("Content/m_goScrollSuiPianGroup");
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr) {
    m_loopListView->LoopRectView()->InitListView(0, {this, &FaBaoNewSuiPianPageUI::OnGetItemByIndex});
  }
}

void FaBaoNewSuiPianPageUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewSuiPianPageUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FaBaoNewSuiPianPageUI::Refresh);
}

void FaBaoNewSuiPianPageUI::OnCreate() {
  m_dropDown = FaBaoNewText::MakeFilterDropdown(*this, "Content/SortDropdown");
  m_dropDown->OnValueChanged().AddListener({this, &FaBaoNewSuiPianPageUI::OnDropDownChange});
}

void FaBaoNewSuiPianPageUI::Refresh() {
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  // Both lists are emptied before they are passed to be filled again, so no entry of the last
  // refresh remains.
  m_waitActiveList.clear();
  m_allList.clear();
  data.GetFaBaoSuiPianData(m_waitActiveList, m_allList, m_dropDown == nullptr ? 0 : m_dropDown->Value());
  data.SortFaBaoSuiPian(m_waitActiveList, m_allList);
  // Sections are rounded up separately: 4 ready and 5 others take 2 + 2 = 4 rows, although 9 cells
  // in one run would fit in 3.
  const int32_t rows = GetGroupCount(m_waitActiveList.size()) + GetGroupCount(m_allList.size());
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr) {
    m_loopListView->LoopRectView()->SetListItemCount(rows, true);
    m_loopListView->LoopRectView()->RefreshAllShownItem();
  }
  m_goNoHaveText->SetActive(rows == 0);
  // Joined in the order shown on screen, ready ones first, and published only while this page is
  // visible, since the first page writes to the same shared list.
  m_showList = m_waitActiveList;
  m_showList.insert(m_showList.end(), m_allList.begin(), m_allList.end());
  if (gameObject()->ActiveInHierarchy()) data.FaBaoNewDevelopUiList = m_showList;
}

std::vector<FaBaoNewSuiPianPageUIGroupItem*> FaBaoNewSuiPianPageUI::Rows() const {
  return m_loopListView == nullptr ? std::vector<FaBaoNewSuiPianPageUIGroupItem*>{} : m_loopListView->GetItemList();
}

engine::Node* FaBaoNewSuiPianPageUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const int32_t w = GetGroupCount(m_waitActiveList.size());
  const int32_t rows = w + GetGroupCount(m_allList.size());
  // The bound is recomputed from the vectors, so an index left over from a longer list gives null.
  if (index < 0 || index >= rows || m_loopListView == nullptr) return nullptr;
  FaBaoNewSuiPianPageUIGroupItem* row = m_loopListView->CreateItem(*m_itemSuiPianGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  const bool waitActive = index < w;
  const std::vector<net::CSFaBaoNewEntry>& section = waitActive ? m_waitActiveList : m_allList;
  // Restarts the count at the second section. With 4 ready and 5 others w is 2: row 1 starts at
  // ready entry 3, row 2 at other entry 0, and row 3 at other entry 3, where the third cell is
  // hidden. The 3 here must equal kColumns and the divisor in GetGroupCount.
  const size_t from = static_cast<size_t>(3 * (waitActive ? index : index - w));
  for (int32_t c = 0; c < FaBaoNewSuiPianPageUIGroupItem::kColumns; ++c) {
    const size_t i = from + static_cast<size_t>(c);
    const bool shown = i < section.size();
    if (shown) row->GetItem(c)->Init(section[i]);
    row->ShowOrHideItem(c, shown);
  }
  // The first row of each section carries the title. If nothing is ready w is 0, both tests meet
  // on row 0 and it gets the title of the rest; if there are no others, w equals rows and no
  // second title appears.
  row->SetTitleState(index == 0 || index == w, waitActive);
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

}  // namespace LumoGame
