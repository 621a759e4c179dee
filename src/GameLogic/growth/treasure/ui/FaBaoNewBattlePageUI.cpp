/*
 * Shows what each battle slot carries and lets the player change it. The page numbers its slot
 * cells and text panels from 1 in child order and refills them from FaBaoNewDataMgr; clicking an
 * open slot opens the select window for it. There, a clicked cell announces its id to all cells,
 * the matching one stores it as SelectBattleFaBaoId, and the button and skill text follow from
 * that shared value. Confirming sends a battle request and closes the window; the slots change
 * when FaBaoDataChange makes the widgets read the data again.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewBattlePageUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewNetMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Held as uint8_t so that it compares directly with the FaBaoType of a base row in the select
// window's filter.
constexpr uint8_t kInitiative = static_cast<uint8_t>(ResDef::FABAONEW_TYPE::FABAONEW_TYPE_INITIATIVE);

IFaBaoNewUI* Ui() { return GameEvent::Get<IFaBaoNewUI>(); }

// The carried treasure's star skill and resonance lines.
std::vector<std::string> BattleLines(const net::CSFaBaoNewEntry& entry) {
  return FaBaoNewText::PropertyLines(entry.FaBaoID, entry.Star,
                                     FaBaoNewDataMgr::Instance().GetActiveGongMingDescribe(entry.ResonanceID));
}

}  // namespace

// ---- FaBaoNewBattlePageUISlotItem ----

void FaBaoNewBattlePageUISlotItem::ScriptGenerator() {
  Bind(m_goEffect, "m_goEffect");
  Bind(m_goAdd, "m_goAdd");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goLock, "m_goLock");
  Bind(m_tfRedNode, "m_tfRedNode");
  OnClick("m_btn", &FaBaoNewBattlePageUISlotItem::OnClickBtn);
}

void FaBaoNewBattlePageUISlotItem::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewBattlePageUISlotItem::RefreshStored);
}

void FaBaoNewBattlePageUISlotItem::Refresh(uint32_t slot) {
  // Stored before anything else, since OnClickBtn later reports this number to the page.
  m_slot = slot;
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const bool open = data.SlotIsOpen(slot);
  // A locked slot is treated as empty without looking for a battle entry, so the null test below
  // covers both locked and open but unused slots.
  const net::CSFaBaoNewBattleEntry* battle = open ? data.GetFaBaoBattleDataBySlot(slot) : nullptr;
  m_goLock->SetActive(!open);
  m_goAdd->SetActive(open && battle == nullptr);
  m_imgIcon->GetNode().SetActive(battle != nullptr);
  // The red point needs an open, empty slot as well as a treasure that can go in. If slot 2 is
  // taken and slot 3 is open and empty, only slot 3 can show it.
  m_tfRedNode->SetActive(open && battle == nullptr && data.HasFaBaoCanBattle());
  if (battle == nullptr) {
    // An empty or locked slot also releases its effect, or the one of the treasure just taken out
    // would stay attached to the cell.
    m_goEffect->SetActive(false);
    m_effect.Clear();
    return;
  }
  const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(battle->FaBaoID);
  if (row == nullptr) return;
  m_goEffect->SetActive(true);
  m_effect.Set(battle->FaBaoID, *m_goEffect);
  UICommonCfg::SetSprite(*m_imgIcon, row->Icon);
}

bool FaBaoNewBattlePageUISlotItem::IsLocked() const { return m_goLock->ActiveSelf(); }
bool FaBaoNewBattlePageUISlotItem::HasRedPoint() const { return m_tfRedNode->ActiveSelf(); }

void FaBaoNewBattlePageUISlotItem::OnClickBtn() {
  // The page hands over the callback in its own Refresh; a click before that is ignored.
  if (m_callback) m_callback(m_slot);
}

// ---- FaBaoNewBattlePageUIAttrItem ----

void FaBaoNewBattlePageUIAttrItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectContent, "m_rectContent");
  Bind(m_itemContent, "m_itemContent");
  m_itemContent->SetActive(false);
}

// Picks the text by the first case that applies: locked slot, empty slot, treasure without usable
// data, treasure with its lines. A slot number without a slot row leaves the panel as it was.
void FaBaoNewBattlePageUIAttrItem::Refresh(int32_t slot) {
  const auto* row = FaBaoNewConfigMgr::Instance().GetFaBaoSlotConfig(static_cast<uint32_t>(slot));
  if (row == nullptr) return;
  // The slot's name is the title for a locked or empty slot and for one whose treasure data is
  // incomplete; only the last case replaces it with the treasure's name.
  m_textTitle->SetText(row->SlotName);
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  if (!data.SlotIsOpen(static_cast<uint32_t>(slot))) {
    ShowLines({G::R(TextDefine::LabelId21180229, row->NeedRoleLevel)});
    return;
  }
  const net::CSFaBaoNewBattleEntry* battle = data.GetFaBaoBattleDataBySlot(static_cast<uint32_t>(slot));
  if (battle == nullptr) {
    ShowLines({G::R(TextDefine::LabelId21180230)});
    return;
  }
  const net::CSFaBaoNewEntry* entry = data.GetFaBaoNewData(battle->FaBaoID);
  const ResDef::FaBaoNewBaseConfig* base = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(battle->FaBaoID);
  // Both lookups are needed: the entry gives the star and resonance, the base row gives the name.
  // The warning is logged only when the role has the entry but its base row is absent.
  if (entry == nullptr || base == nullptr) {
    if (entry != nullptr) ZLogger::Warning("not find faBao config!");
    ShowLines({G::R(TextDefine::LabelId21180231)});
    return;
  }
  m_textTitle->SetText(base->FaBaoName);
  ShowLines(BattleLines(*entry));
}

// Keeps a copy of the lines for Lines() and matches the number of text widgets to them before
// filling, so the index is valid in both lists.
void FaBaoNewBattlePageUIAttrItem::ShowLines(const std::vector<std::string>& lines) {
  m_lines = lines;
  AdjustIconNum(m_contentList, lines.size(), &m_rectContent->GetTransform(), m_itemContent);
  for (size_t i = 0; i < lines.size(); ++i) m_contentList[i]->SetText(lines[i]);
  // Line lengths differ from one treasure to the next, so the layout is rebuilt at once instead of
  // keeping the old sizes until the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectContent));
}

std::vector<std::string> FaBaoNewBattlePageUIAttrItem::Lines() const { return m_lines; }

// ---- FaBaoNewBattlePageUI ----

void FaBaoNewBattlePageUI::ScriptGenerator() {
  Bind(m_itemFaBaoListRoot, "m_itemFaBaoListRoot");
  Bind(m_itemAttrListRoot, "m_itemAttrListRoot");
  OnClick("m_btnRule", &FaBaoNewBattlePageUI::OnClickRuleBtn);
}

// Widgets are collected in child order, and Refresh derives slot numbers from that order.
// Reordering the children under either root therefore changes which slot a cell or panel shows.
void FaBaoNewBattlePageUI::BindMemberProperty() {
  auto& slots = m_itemFaBaoListRoot->GetTransform();
  for (size_t i = 0; i < slots.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<FaBaoNewBattlePageUISlotItem>(&slots.GetChild(i)->GetNode()))
      m_faBaoList.push_back(cell);
  }
  auto& panels = m_itemAttrListRoot->GetTransform();
  for (size_t i = 0; i < panels.ChildCount(); ++i) {
    if (auto* panel = CreateWidget<FaBaoNewBattlePageUIAttrItem>(&panels.GetChild(i)->GetNode())) {
      m_attrList.push_back(panel);
    }
  }
}

void FaBaoNewBattlePageUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewBattlePageUI::Refresh);
}

// List positions start at 0 and slots at 1, hence the added one: the first cell and the first
// panel both show slot 1.
void FaBaoNewBattlePageUI::Refresh() {
  for (size_t i = 0; i < m_faBaoList.size(); ++i) {
    m_faBaoList[i]->Refresh(static_cast<uint32_t>(i + 1));
    m_faBaoList[i]->AddCallback([this](uint32_t slot) { OnCellClick(slot); });
  }
  for (size_t j = 0; j < m_attrList.size(); ++j) m_attrList[j]->Refresh(static_cast<int32_t>(j + 1));
}

void FaBaoNewBattlePageUI::OnCellClick(uint32_t slot) {
  // Locked cells still report their clicks, so the lock is enforced here, against the current data
  // rather than the cell's lock picture.
  if (!FaBaoNewDataMgr::Instance().SlotIsOpen(slot)) return;
  if (auto* ui = Ui()) ui->ShowFaBaoNewBattleSelectUI(static_cast<uint8_t>(slot));
}

void FaBaoNewBattlePageUI::OnClickRuleBtn() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_FABAO_FIGHT_PAGE_RULE));
}

// ---- FaBaoNewBattleItem ----

void FaBaoNewBattleItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textLv, "m_textLv");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goFight, "m_goFight");
  m_goSelect->SetActive(false);
  m_goFight->SetActive(false);
  OnClick("m_imgQuality", &FaBaoNewBattleItem::OnClickBtn);
}

void FaBaoNewBattleItem::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::SelectFaBao, &FaBaoNewBattleItem::IsOnSelect);
}

void FaBaoNewBattleItem::Init(const net::CSFaBaoNewEntry& entry) {
  m_info = entry;
  // Marks the cell as filled. A cell in a partly used row may never get an entry, and SetState,
  // IsOnSelect and OnClickBtn rely on this flag to ignore its blank m_info.
  m_hasInfo = true;
  SetInfo();
}

void FaBaoNewBattleItem::SetInfo() {
  if (!m_hasInfo || FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(m_info.FaBaoID) == nullptr) return;
  // The same id serves as treasure id and item id: quality frame and icon come from the item
  // configuration, not from the base row checked above.
  auto item = ItemConfigDataMgr::Instance().GetItemConfig(m_info.FaBaoID);
  if (!item) return;
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(item->Quality())));
  UICommonCfg::SetSprite(*m_imgIcon, item->IconName());
  m_textLv->SetText(G::R(TextDefine::LabelId21180090, m_info.Quality));
  SetState();
}

// Drops the selection mark and works out the battle mark afresh. A reused cell thus does not keep
// the highlight of the treasure it showed before.
void FaBaoNewBattleItem::SetState() {
  m_goSelect->SetActive(false);
  m_goFight->SetActive(m_hasInfo && FaBaoNewDataMgr::Instance().IsBattle(m_info.FaBaoID));
}

// Runs in every cell for each selection, which is how the previously picked cell loses its mark:
// after a click on 9, the cell showing 7 turns its mark off and the cell showing 9 goes on to
// store the id.
void FaBaoNewBattleItem::IsOnSelect(uint32_t faBaoId) {
  if (!m_hasInfo) return;
  const bool mine = m_info.FaBaoID == faBaoId;
  m_goSelect->SetActive(mine);
  if (!mine) return;
  // The id must be stored before RefreshBtnName is raised, because its handler reads
  // SelectBattleFaBaoId.
  FaBaoNewDataMgr::Instance().SelectBattleFaBaoId = faBaoId;
  if (auto* ui = Ui()) ui->RefreshBtnName();
}

void FaBaoNewBattleItem::OnClickBtn() {
  if (m_hasInfo) {
    // Only announces the pick; the marking and storing happen in IsOnSelect, so that the other
    // cells hear of it too.
    if (auto* ui = Ui()) ui->SelectFaBao(m_info.FaBaoID);
  }
}

// ---- FaBaoNewBattleItemGroup ----

void FaBaoNewBattleItemGroup::BindMemberProperty() {
  auto& root = Require("ItemRoot").GetTransform();
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<FaBaoNewBattleItem>(&root.GetChild(i)->GetNode())) m_faBaoItemList.push_back(cell);
  }
}

FaBaoNewBattleItem* FaBaoNewBattleItemGroup::GetItem(int32_t index) const {
  // An index outside the row gives null, which turns ShowItem and HideItem into no-ops for it.
  return index < 0 || index >= Count() ? nullptr : m_faBaoItemList[static_cast<size_t>(index)];
}

void FaBaoNewBattleItemGroup::ShowItem(int32_t index) {
  if (FaBaoNewBattleItem* cell = GetItem(index)) cell->gameObject()->SetActive(true);
}

void FaBaoNewBattleItemGroup::HideItem(int32_t index) {
  if (FaBaoNewBattleItem* cell = GetItem(index)) cell->gameObject()->SetActive(false);
}

// ---- FaBaoNewBattleSelectUI ----

void FaBaoNewBattleSelectUI::ScriptGenerator() {
  Bind(m_textBtnName, "m_textBtnName");
  Bind(m_textAttr, "m_textAttr");
  Bind(m_itemGroup, "m_itemGroup");
  OnClick("m_btnClose", &FaBaoNewBattleSelectUI::Close);
  OnClick("m_btnMakeSure", &FaBaoNewBattleSelectUI::OnClickMakeSureBtn);
}

void FaBaoNewBattleSelectUI::BindMemberProperty() {
  // The row template stays hidden; OnGetItemByIndex switches on the rows made from it.
  m_itemGroup->SetActive(false);
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<FaBaoNewBattleItemGroup>>("bkg/m_scroll");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // The list starts with no rows because the treasures are not gathered yet; RefreshAllItem sets
    // the real count.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &FaBaoNewBattleSelectUI::OnGetItemByIndex});
  }
  m_textBtnName->SetText(G::R(TextDefine::LabelId21180089));
}

void FaBaoNewBattleSelectUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::RefreshBtnName, &FaBaoNewBattleSelectUI::RefreshBtnName);
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewBattleSelectUI::Refresh);
}

// The picked id lives in FaBaoNewDataMgr and outlasts this window, so it is reset here. Otherwise
// the confirm button could act on a pick made in an earlier opening.
void FaBaoNewBattleSelectUI::OnCreate() { FaBaoNewDataMgr::Instance().SelectBattleFaBaoId = 0; }

void FaBaoNewBattleSelectUI::Init(uint32_t slot) {
  m_slot = static_cast<uint8_t>(slot);
  Refresh();
}

void FaBaoNewBattleSelectUI::Refresh() {
  ShowAllFaBaoInfos();
  RefreshAttr();
}

void FaBaoNewBattleSelectUI::ShowAllFaBaoInfos() {
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  // The entries are copied into the window's own list, so filtering and sorting leave the
  // manager's list in its order.
  m_faBaoDataList.clear();
  for (const net::CSFaBaoNewEntry& entry : data.GetFaBaoNewDataList()) {
    const ResDef::FaBaoNewBaseConfig* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(entry.FaBaoID);
    // Keeps active treasures that have a base row, are not hidden and are of the initiative type.
    if (entry.IsActive != 0 && row != nullptr && row->IsHidden != 1 && row->FaBaoType == kInitiative) {
      m_faBaoDataList.push_back(entry);
    }
  }
  data.FilterMyFaBao(m_faBaoDataList, 0);
  data.SortMyFaBao(m_faBaoDataList);
  RefreshAllItem();
}

std::vector<FaBaoNewBattleItem*> FaBaoNewBattleSelectUI::Cells() const {
  std::vector<FaBaoNewBattleItem*> cells;
  if (m_loopListViewWidget == nullptr) return cells;
  for (FaBaoNewBattleItemGroup* row : m_loopListViewWidget->GetItemList()) {
    for (int32_t i = 0; i < row->Count(); ++i) {
      // Cells past the last treasure stay in their row but are inactive, so they are left out.
      if (row->GetItem(i)->gameObject()->ActiveSelf()) cells.push_back(row->GetItem(i));
    }
  }
  return cells;
}

void FaBaoNewBattleSelectUI::RefreshAllItem() {
  if (m_loopListViewWidget == nullptr || m_loopListViewWidget->LoopRectView() == nullptr) return;
  for (FaBaoNewBattleItemGroup* row : m_loopListViewWidget->GetItemList()) {
    // Resets the marks of the cells that already exist before the list is counted and filled
    // again.
    for (int32_t i = 0; i < row->Count(); ++i) row->GetItem(i)->SetState();
  }
  // Rounds up so that a partly filled last row counts: with 4 columns, 9 treasures give (9 + 3) /
  // 4 = 3 rows, and 8 give 2.
  const auto rows = (m_faBaoDataList.size() + kColumns - 1) / kColumns;
  m_loopListViewWidget->LoopRectView()->SetListItemCount(static_cast<int>(rows), false);
  m_loopListViewWidget->LoopRectView()->RefreshAllShownItem();
}

engine::Node* FaBaoNewBattleSelectUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_faBaoDataList.size());
  // Returns no row for an index whose first cell would lie past the data, such as row 3 of 9
  // treasures in 4 columns, where 12 is not below 9.
  if (index < 0 || index * kColumns >= count || m_loopListViewWidget == nullptr) return nullptr;
  FaBaoNewBattleItemGroup* row = m_loopListViewWidget->CreateItem(*m_itemGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t k = 0; k < row->Count(); ++k) {
    const int32_t i = index * kColumns + k;
    // Hides cells beyond the column count as well as those beyond the data. Without the first
    // test, a template with extra cells would repeat the opening treasures of the next row.
    if (k >= kColumns || i >= count) {
      row->HideItem(k);
      continue;
    }
    row->GetItem(k)->UpdateItem(i);
    row->GetItem(k)->Init(m_faBaoDataList[static_cast<size_t>(i)]);
    row->ShowItem(k);
  }
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

void FaBaoNewBattleSelectUI::RefreshAttr() {
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const net::CSFaBaoNewEntry* entry = data.GetFaBaoNewData(data.SelectBattleFaBaoId);
  std::optional<std::string> text;
  if (entry != nullptr && FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(entry->FaBaoID) != nullptr) {
    text = FaBaoNewDataMgr::StarSkillDescribe(entry->FaBaoID, entry->Star);
  }
  // No pick, a missing base row and a star without a skill text all end in the same fallback
  // label.
  m_textAttr->SetText(text ? *text : G::R(TextDefine::LabelId21180231));
}

void FaBaoNewBattleSelectUI::RefreshBtnName() {
  RefreshAttr();
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  // With nothing picked, the button keeps the label that BindMemberProperty gave it, though the
  // skill text above has already been refreshed.
  if (data.SelectBattleFaBaoId == 0) return;
  m_textBtnName->SetText(
      G::R(data.IsBattle(data.SelectBattleFaBaoId) ? TextDefine::LabelId21180027 : TextDefine::LabelId21180026));
}

// A treasure already in battle is taken out of the slot it occupies; any other goes into the slot clicked.
void FaBaoNewBattleSelectUI::OnClickMakeSureBtn() {
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const uint32_t picked = data.SelectBattleFaBaoId;
  if (picked == 0) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180234);
    return;
  }
  if (const net::CSFaBaoNewBattleEntry* battle = data.GetFaBaoNewBattleData(picked)) {
    // Treasure id 0 empties the slot, and the slot is the one in the battle entry, not m_slot: if
    // the window was opened for slot 3 and the pick sits in slot 2, slot 2 is emptied.
    FaBaoNewNetMgr::Instance().FaBaoNewBattleReq(0, battle->SlotID);
  } else {
    FaBaoNewNetMgr::Instance().FaBaoNewBattleReq(picked, m_slot);
  }
  // Closes without waiting for the reply, whose tip is shown by FaBaoNewNetMgr. The early return
  // above keeps the window open when nothing is picked.
  Close();
}

}  // namespace LumoGame
