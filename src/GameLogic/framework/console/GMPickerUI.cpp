/*
 * Lists item rows, narrows them by a search key and sends an "additem" line for the chosen one.
 * GMPickerUI loads all rows once in OnCreate, and each search rebuilds a list of pointers into
 * them. The list view then asks OnGetItemByIndex for the rows it displays, and each GMPickerItem
 * keeps a pointer to its row for the grant. The loaded rows must therefore stay unchanged while
 * the window is open.
 */
#include "GameLogic/framework/console/GMPickerUI.h"

#include <charconv>

#include "Engine/ui/InputField.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Goods.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// Accepts a number only if it fills the whole text and fits in 32 bits: "12" and "-3" are read,
// while "", " 12", "+12" and "12a" give none.
std::optional<int32_t> ReadInt(const std::string& text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- a row

void GMPickerItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_textId, "m_textId");
  Bind(m_inputField, "m_inputField");
  m_reward = CreateWidget<RewardItem>("m_itemReward");
  m_reward->ActiveNum(false);
  m_reward->EnableDefaultAni(false);
  OnClick("m_btnGet", &GMPickerItem::OnClickGetBtn);
}

void GMPickerItem::Show(const GMPickerRow* row) {
  // Stored before the null check, so passing null also disables the grant, though the texts shown
  // before stay.
  m_cfg = row;
  if (row == nullptr) return;
  m_reward->InitItem(static_cast<int32_t>(row->id), 1, RewardItem::kGoods);
  m_reward->ActiveNum(false);
  // The row shows the name beside the icon.
  if (engine::Node* iconName = FindChild("m_itemReward/animeNode/m_textName")) iconName->SetActive(false);
  m_textName->SetText(row->name);
  m_textDesc->SetText(row->desc);
  m_textId->SetText(lumo::Format("ID:{0}", row->id));
}

std::optional<std::string> GMPickerItem::GrantLine() const {
  if (m_cfg == nullptr) return std::nullopt;
  const std::string& text = m_inputField->GetText();
  // An empty field counts as 1. For id 1001, "5" gives "additem 1001 5", while "x" gives no line
  // and the tap sends nothing.
  std::optional<int32_t> count = text.empty() ? std::optional<int32_t>(1) : ReadInt(text);
  if (!count) return std::nullopt;
  return lumo::Format("additem {0} {1}", m_cfg->id, *count);
}

void GMPickerItem::OnClickGetBtn() {
  if (std::optional<std::string> line = GrantLine()) GMPanel::ExcuteGM(*line);
}

// ---- the window

std::vector<const GMPickerRow*> GMPickerUI::Filter(const std::vector<GMPickerRow>& rows, const std::string& key) {
  std::vector<const GMPickerRow*> kept;
  // Key "12" keeps ids 12, 120 and 1234 but not 312. A key of digits too large for 32 bits is not
  // numeric here and is searched in the names, where case matters.
  const bool numeric = !key.empty() && ReadInt(key).has_value();
  for (const GMPickerRow& row : rows) {
    if (key.empty() || (numeric ? std::to_string(row.id).starts_with(key) : row.name.find(key) != std::string::npos)) {
      // Points into the caller's vector, so the result is valid only while that vector lives and
      // is not resized.
      kept.push_back(&row);
    }
  }
  return kept;
}

void GMPickerUI::ScriptGenerator() {
  Bind(m_inputField, "bkg/m_inputField");
  Bind(m_itemGood, "bkg/m_goScrollRect/Viewport/m_itemGood");
  OnClick("bkg/m_btnSearch", &GMPickerUI::OnClickSearch);
  OnClick("bkg/m_btnClose", &GMPickerUI::Close);
}

void GMPickerUI::OnCreate() {
  m_rows = AllRows();
  // Sets m_loopListViewWidget, which the following lines use.
  CreateList();
  // Starts with no items; the empty search sets the real count once the cache is filled.
  m_loopListViewWidget->InitListView(0, {this, &GMPickerUI::OnGetItemByIndex});
  Search("");
}

void GMPickerUI::Search(const std::string& key) {
  // Replaced before the list is told, since the list reads it through OnGetItemByIndex.
  m_dataCache = Filter(m_rows, key);
  m_loopListViewWidget->SetListItemCount(static_cast<int>(m_dataCache.size()));
  // Rows already on screen need this, because the same index may now stand for another item even
  // when the count is unchanged.
  m_loopListViewWidget->RefreshAllShownItem();
}

void GMPickerUI::OnClickSearch() { Search(m_inputField->GetText()); }

engine::Node* GMPickerUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The list may ask for an index outside the current result; null tells it there is no row.
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  GMPickerItem* item = NewItem();
  if (item == nullptr) return nullptr;
  item->UpdateItem(index);
  item->Show(m_dataCache[static_cast<size_t>(index)]);
  return item->gameObject();
}

// The equipment table also holds the battle's own weapon rows (id 0 for no weapon, the weapons a new role holds),
// which carry no name and are no item anyone can own; only the named pieces are offered.
std::vector<GMPickerRow> GMEquipUI::AllRows() const {
  std::vector<GMPickerRow> rows;
  for (const auto& [id, row] : ItemConfigMgr::Instance().GetDicEquiCfg()) {
    if (row->ItemID == 0 || row->Name.empty()) continue;
    rows.push_back({row->ItemID, row->Name, row->Description});
  }
  return rows;
}

std::vector<GMPickerRow> GMGoodsUI::AllRows() const {
  std::vector<GMPickerRow> rows;
  for (const ResDef::GoodsConfig* row : ItemConfigMgr::Instance().GetAllGoosdCfg()) {
    rows.push_back({row->ItemID, row->Name, row->Desc});
  }
  return rows;
}

}  // namespace LumoGame
