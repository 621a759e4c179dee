/*
 * Gathers the player's activated treasures into a scrolling list and shows their attributes in a
 * separate window. Refresh works in two steps: RefreshData rebuilds m_faBaoDataList from
 * FaBaoNewDataMgr through the filter and the sort, then RefreshView sizes the list and repaints
 * from that copy. The list view calls back into OnGetItemByIndex, which reads the same vector, so
 * the data must be in place before the row count is set. The detail window keeps no link to the
 * page: it reads the data manager itself when it is created.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewMainPageUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainUI.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- FaBaoNewMainPageUI ----

void FaBaoNewMainPageUI::ScriptGenerator() {
  Bind(m_goTitle, "m_goTitle");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textFight, "m_textFight");
  Bind(m_itemFaBaoGroup, "m_itemFaBaoGroup");
  Bind(m_goNoHaveText, "m_goNoHaveText");
  OnClick("m_btnAttrDetail", &FaBaoNewMainPageUI::OnClickAttrDetail);
}

void FaBaoNewMainPageUI::BindMemberProperty() {
  // The group node is only the template passed to CreateItem, so it stays hidden; OnGetItemByIndex
  // switches on each row it builds from it.
  m_itemFaBaoGroup->SetActive(false);
  m_loopListView = CreateWidget<UILoopListViewWidget<FaBaoNewMainPageUIGroup>>("Content/m_goScroll");
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr) {
    m_loopListView->LoopRectView()->InitListView(0, {this, &FaBaoNewMainPageUI::OnGetItemByIndex});
  }
}

void FaBaoNewMainPageUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewMainPageUI::Refresh);
  // An equipment change repaints from the list already gathered, without filtering or sorting
  // again; only a treasure data change goes through the full Refresh.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FaBaoNewMainPageUI::RefreshView);
}

void FaBaoNewMainPageUI::OnCreate() {
  // The dropdown must exist before this first Refresh for its value to count; until then
  // GetFilterType answers 0.
  m_dropDown = FaBaoNewText::MakeFilterDropdown(*this, "Content/SortDropdown");
  m_dropDown->OnValueChanged().AddListener({this, &FaBaoNewMainPageUI::OnDropDownChange});
  Refresh();
}

int32_t FaBaoNewMainPageUI::GetFilterType() const {
  const int value = m_dropDown == nullptr ? 0 : m_dropDown->Value();
  // Values other than 1 and 2 fall back to 0, so a dropdown value of 3 or -1 gives the same list
  // as 0.
  return value == 1 || value == 2 ? value : 0;
}

void FaBaoNewMainPageUI::Refresh() {
  RefreshData();
  RefreshView();
}

void FaBaoNewMainPageUI::RefreshData() {
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  m_faBaoDataList.clear();
  for (const net::CSFaBaoNewEntry& entry : data.GetFaBaoNewDataList()) {
    if (entry.IsActive != 0) m_faBaoDataList.push_back(entry);
  }
  data.FilterMyFaBao(m_faBaoDataList, GetFilterType());
  data.SortMyFaBao(m_faBaoDataList);
  // FaBaoNewDevelopUiList is shared with the fragment page, which writes its own list there. Only
  // a page that is active in the hierarchy may publish, otherwise a data change would let a hidden
  // page replace the visible page's list.
  if (gameObject()->ActiveInHierarchy()) data.FaBaoNewDevelopUiList = m_faBaoDataList;
}

void FaBaoNewMainPageUI::RefreshView() {
  const size_t count = m_faBaoDataList.size();
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr) {
    // Rounds up to whole rows: 7 treasures give (7 + 2) / 3 = 3 rows, the last holding one cell,
    // and 0 treasures give 0 rows.
    m_loopListView->LoopRectView()->SetListItemCount(static_cast<int>((count + kColumns - 1) / kColumns), false);
    m_loopListView->LoopRectView()->RefreshAllShownItem();
  }
  RefreshAllItem();
  // Title and empty notice exclude each other. With no treasures the title text is left as it was,
  // since its node is hidden.
  m_goTitle->SetActive(count != 0);
  m_goNoHaveText->SetActive(count == 0);
  if (count != 0) {
    const int32_t filter = GetFilterType();
    m_textTitle->SetText(G::R(TextDefine::LabelId21180250, FaBaoNewText::FilterName(filter), count,
                              FaBaoNewConfigMgr::Instance().GetAllFaBaoCount(filter)));
  }
  m_textFight->SetText(G::R(TextDefine::LabelId21180251, FaBaoNewDataMgr::Instance().FaBaoFightVal()));
}

void FaBaoNewMainPageUI::RefreshAllItem() {
  if (m_loopListView == nullptr) return;
  for (FaBaoNewMainPageUIGroup* row : m_loopListView->GetItemList()) {
    for (int32_t i = 0; i < row->Count(); ++i) row->GetItem(i)->RefreshView();
  }
}

engine::Node* FaBaoNewMainPageUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_faBaoDataList.size());
  // A row exists if its first cell does: with 7 treasures row 2 starts at 6 and is built, while
  // row 3 would start at 9 and yields null.
  if (index < 0 || index * kColumns >= count || m_loopListView == nullptr) return nullptr;
  FaBaoNewMainPageUIGroup* row = m_loopListView->CreateItem(*m_itemFaBaoGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t k = 0; k < row->Count(); ++k) {
    const int32_t i = index * kColumns + k;
    // The first test hides cells beyond the third should the row template hold more, the second
    // hides the unused end of the last row. With 7 treasures row 2 shows only cell 0, as indexes 7
    // and 8 are past the end.
    const bool shown = k < kColumns && i < count;
    if (shown) {
      row->GetItem(k)->UpdateItem(i);
      row->GetItem(k)->Init(m_faBaoDataList[static_cast<size_t>(i)]);
    }
    row->ShowOrHideItem(k, shown);
  }
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

void FaBaoNewMainPageUI::OnClickAttrDetail() { UISys::Mgr().ShowWindowAsync<FaBaoNewPropertyDetailUI>(); }

// ---- FaBaoNewPropertyDetailItem ----

void FaBaoNewPropertyDetailItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textNum, "m_textNum");
}

void FaBaoNewPropertyDetailItem::SetText(const ActorAttrImpactData* impactData) {
  if (impactData == nullptr) return;
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impactData->m_dataType);
  // An attribute without a config row gets an empty name but still shows its number.
  m_textTitle->SetText(def == nullptr ? std::string() : std::string(def->AttrName));
  // The value is a percentage if the config says so or if m_addType is anything but 1. A
  // percentage is scaled by 100, so 0.25 is shown as 25 with the sign; a plain value is rounded
  // down, so 12.9 becomes 12.
  const bool percent = (def != nullptr && def->IsShowPercent == 1) || impactData->m_addType != 1;
  m_textNum->SetText(percent ? lumo::Format("{0}%", impactData->m_value * 100)
                             : std::to_string(static_cast<int64_t>(std::floor(impactData->m_value))));
}

// ---- FaBaoNewPropertyDetailUI ----

void FaBaoNewPropertyDetailUI::ScriptGenerator() {
  Bind(m_goScrollView, "m_goScrollView");
  Bind(m_tfTextInfo, "m_tfTextInfo");
  Bind(m_itemText, "m_itemText");
  Bind(m_goCurFight, "m_goCurFight");
  Bind(m_textFight, "m_textFight");
  Bind(m_goNoThingTips, "m_goNoThingTips");
  OnClick("m_btnClose", &FaBaoNewPropertyDetailUI::Close);
  m_itemText->SetActive(false);
}

void FaBaoNewPropertyDetailUI::Refresh() {
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const bool none = data.GetActiveFaBaoCount() < 1;
  m_goScrollView->SetActive(!none);
  m_goCurFight->SetActive(!none);
  m_goNoThingTips->SetActive(none);
  // Without an active treasure the attribute list is never requested, and the items and the fight
  // text keep their content behind hidden nodes.
  if (none) return;
  // The list below is a reference obtained through attrs, so attrs has to stay in scope until the
  // loop is done.
  const auto attrs = data.GetActiveFaBaoAttrList();
  const auto& list = attrs->listEffect();
  // Brings m_items to one widget per attribute; the loop runs over m_items and indexes list with
  // the same i, so the two sizes must match.
  AdjustIconNum(m_items, list.size(), &m_tfTextInfo->GetTransform(), m_itemText);
  for (size_t i = 0; i < m_items.size(); ++i) m_items[i]->SetText(list[i].get());
  m_textFight->SetText(std::to_string(data.FaBaoFightVal()));
}

}  // namespace LumoGame
