/*
 * Flattens the held volume stacks into numbered cells and keeps a selection over those numbers.
 * RefreshView copies and sorts the stacks, ReselectByDropdown rebuilds the selection from the star
 * choice, and RefreshList and ShowGainedChips redraw from it. Clicks go through OnClickCell to
 * Select or Deselect, which change the index list and the per-kind counts together. The decompose
 * button sends the per-kind counts, while cells and chip totals use the indices. Indices are valid
 * just for the current m_allVolumeList, so a rebuild of that list must be followed by a new
 * selection.
 */
#include "GameLogic/martial/formation/ZhenFaVolumeDecomposeUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"
#include "GameLogic/martial/formation/ZhenFaPanels.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Counts the "none" option too: value 0 is "none" and values 1 to 5 are star limits.
constexpr int32_t kStarChoices = 6;
constexpr int32_t kDecomposeBootyGoods = 1;

}  // namespace

// ---- ZhenFaDecomposeItem ----

void ZhenFaDecomposeItem::ScriptGenerator() {
  Bind(m_textStar, "m_textStar");
  Bind(m_goSelect, "m_goSelect");
}

void ZhenFaDecomposeItem::BindMemberProperty() {
  m_equipItem = CreateWidgetByType<RewardItemNew>(&Require("iconRoot").GetTransform(), true);
}

// volumeId is looked up in the volume table, whose row gives both the star number and the item to
// draw. The name is switched off after InitItem, so the cell shows just the icon, the star and the
// selection mark.
void ZhenFaDecomposeItem::Init(uint32_t volumeId, bool isSelected) {
  const ResDef::ZhenFaVolumeBaseConfig* volume = ZhenFaConfigMgr::Instance().GetZhenFaVolumeBaseConfig(volumeId);
  if (volume == nullptr) return;
  m_textStar->SetText(std::to_string(volume->StarLevel));
  if (m_equipItem != nullptr) {
    m_equipItem->InitItem(static_cast<int32_t>(volume->ItemID), 0, kDecomposeBootyGoods);
    m_equipItem->ActiveName(false);
  }
  m_goSelect->SetActive(isSelected);
}

// The mark's own visibility is the stored state, so this reflects the last Init and not a
// selection change that has yet to be redrawn.
bool ZhenFaDecomposeItem::Selected() const { return m_goSelect->ActiveSelf(); }

// ---- ZhenFaDecomposeItemGroup ----

void ZhenFaDecomposeItemGroup::BindMemberProperty() {
  // Cells come from the row's existing child nodes, so the layout decides how many a row has. A
  // child that yields no widget is left out, which keeps null pointers out of the list.
  auto& tf = Require("itemRoot").GetTransform();
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<ZhenFaDecomposeItem>(&tf.GetChild(i)->GetNode())) m_volumeItemList.push_back(cell);
  }
}

// Any index outside the row, negative ones included, gives null.
ZhenFaDecomposeItem* ZhenFaDecomposeItemGroup::GetItem(int32_t i) const {
  return i >= 0 && i < Count() ? m_volumeItemList[static_cast<size_t>(i)] : nullptr;
}

// ---- ZhenFaVolumeDecomposeUI ----

void ZhenFaVolumeDecomposeUI::ScriptGenerator() {
  Bind(m_imgVolumeIcon, "Container/held/m_imgVolumeIcon");
  Bind(m_textVolumeNum, "Container/held/m_textVolumeNum");
  Bind(m_tfContent, "Container/m_scrollVolume/Viewport/m_tfContent");
  Bind(m_itemVolumeGroup, "m_goTemplates/m_itemVolumeGroup");
  Bind(m_imgIcon, "Container/gain/m_imgIcon");
  Bind(m_textNum, "Container/gain/m_textNum");
  OnClick("Container/m_btnClose", &ZhenFaVolumeDecomposeUI::Close);
  OnClick("Container/m_btnDecompose", &ZhenFaVolumeDecomposeUI::OnClickDecompose);
}

// The dropdown's list is its hidden "Template" child with one "Item" and its "Label".
void ZhenFaVolumeDecomposeUI::BindMemberProperty() {
  // Sets m_ddStar, which OnCreate uses without a check, so this has to run first. The listener is
  // attached here too, before OnCreate has set m_saveData, which is why OnStarChoice tests that
  // pointer.
  engine::Node& node = Require("Container/m_ddChooseStar");
  m_ddStar = &node.GetOrAddComponent<engine::ui::Dropdown>();
  m_ddStar->SetTemplate(Require("Container/m_ddChooseStar/Template").GetComponent<engine::ui::RectTransform>());
  m_ddStar->SetItemText(
      Require("Container/m_ddChooseStar/Template/Viewport/Content/Item/Label").GetComponent<engine::ui::Text>());
  m_ddStar->SetCaptionText(Require("Container/m_ddChooseStar/m_textChoice").GetComponent<engine::ui::Text>());
  m_ddStar->OnValueChanged().AddListener({this, &ZhenFaVolumeDecomposeUI::OnStarChoice});
}

// A change of formation data rebuilds the list and thereby drops hand-made picks. The equipment
// event updates just the chip count, so picks survive it.
void ZhenFaVolumeDecomposeUI::RegisterEvent() {
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &ZhenFaVolumeDecomposeUI::RefreshView);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ZhenFaVolumeDecomposeUI::ShowHeldChips);
}

void ZhenFaVolumeDecomposeUI::OnCreate() {
  m_saveData = &ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  std::vector<std::string> options{G::R(TextDefine::ID_LABEL_COMM_NONE)};
  // Option i stands for "up to i stars", so the position in the list must stay equal to the star
  // limit that ReselectByDropdown compares with.
  for (int32_t i = 1; i < kStarChoices; ++i) options.push_back(G::R(TextDefine::LabelId21180382, std::to_string(i)));
  m_ddStar->ClearOptions();
  m_ddStar->AddOptions(options);
  // The saved choice may lie outside the options, so it is forced into 0 to 5; a stored 9 becomes
  // 5, for example. It is set before RefreshView, which therefore selects by the right limit
  // whether or not SetValue calls the listener.
  m_curSelectDropDown = std::clamp(m_saveData->ZhenFaDecomposeDropDown, 0, kStarChoices - 1);
  m_ddStar->SetValueWithoutNotify(1);
  m_ddStar->SetValue(m_curSelectDropDown);
  RefreshView();
}

// Works on copied entries, so sorting leaves the data manager's list alone. Entries with id 0 are
// dropped, which leaves 0 free as the "no volume" answer of VolumeIdOf. Sorting comes before
// selecting because it decides which unit each index means.
void ZhenFaVolumeDecomposeUI::RefreshView() {
  m_allVolumeList.clear();
  for (const net::CSVolumeEntry& entry : ZhenFaDataMgr::Instance().VolumeList()) {
    if (entry.VolumeID != 0) m_allVolumeList.push_back(entry);
  }
  ZhenFaDataMgr::SortVolumeList(m_allVolumeList);
  ReselectByDropdown();
  ShowHeldChips();
}

// One cell per unit, not per entry: stacks of 2, 1 and 3 give 6 cells. The sum is kept in 64 bits
// and capped at INT32_MAX, so huge stacks can't wrap to a negative count.
int32_t ZhenFaVolumeDecomposeUI::CellCount() const {
  int64_t cells = 0;
  for (const net::CSVolumeEntry& entry : m_allVolumeList) cells += entry.VolumeNum;
  return static_cast<int32_t>(std::min<int64_t>(cells, INT32_MAX));
}

// Walks the stacks, subtracting each size until the index falls inside one. With stacks of 2, 1
// and 3, index 2 passes the first stack with 0 left and lands in the second; indices 3 to 5 land
// in the third. An empty stack is passed over, and an index past the end gives 0. The index must
// not be negative.
uint32_t ZhenFaVolumeDecomposeUI::VolumeIdOf(int32_t index) const {
  int64_t left = index;
  for (const net::CSVolumeEntry& entry : m_allVolumeList) {
    if (left < static_cast<int64_t>(entry.VolumeNum)) return entry.VolumeID;
    left -= entry.VolumeNum;
  }
  return 0;
}

// Starts from an empty selection, so picks made by hand are lost. Choice 0 selects nothing; choice
// 3 selects the units of 3 stars or fewer, in cell order. Units whose volume has no table row are
// skipped. Select may still refuse a unit once kMaxKinds kinds are chosen, so the result can be
// smaller than the star limit suggests.
void ZhenFaVolumeDecomposeUI::ReselectByDropdown() {
  m_selectIndexList.clear();
  m_selectVolumeEntryList.clear();
  if (m_curSelectDropDown != 0) {
    for (int32_t i = 0; i < CellCount(); ++i) {
      const ResDef::ZhenFaVolumeBaseConfig* volume =
          ZhenFaConfigMgr::Instance().GetZhenFaVolumeBaseConfig(VolumeIdOf(i));
      if (volume != nullptr && volume->StarLevel <= static_cast<uint32_t>(m_curSelectDropDown)) Select(i);
    }
  }
  RefreshList();
  ShowGainedChips();
}

void ZhenFaVolumeDecomposeUI::RefreshList() {
  // The row count is rounded up: 9 cells give (9 + 3) / 4 = 3 rows, the last showing index 8
  // alone.
  const int32_t cells = CellCount();
  AdjustIconNum(m_rows, static_cast<size_t>((cells + kCellsPerRow - 1) / kCellsPerRow), &m_tfContent->GetTransform(),
                m_itemVolumeGroup);
  for (size_t r = 0; r < m_rows.size(); ++r) {
    for (int32_t c = 0; c < m_rows[r]->Count(); ++c) {
      ZhenFaDecomposeItem* cell = m_rows[r]->GetItem(c);
      const int32_t i = static_cast<int32_t>(r) * kCellsPerRow + c;
      // Visibility is set before the skip below, so leftover cells of the last row are hidden.
      // Cells past the fourth in a row are hidden as well, since their computed index belongs to
      // the next row.
      cell->gameObject()->SetActive(i < cells && c < kCellsPerRow);
      if (i >= cells) continue;
      // The click handler reads this index back from the cell at click time, so it has to be
      // updated whenever the cell is given another unit.
      cell->UpdateIndex(i);
      cell->Init(VolumeIdOf(i), std::ranges::find(m_selectIndexList, i) != m_selectIndexList.end());
      cell->BindClickEvent([this](ZhenFaDecomposeItem& item) { OnClickCell(item.IndexInParent()); });
    }
  }
}

// Without a currency row the icon and number stay as they are. Without a player the count shows 0.
void ZhenFaVolumeDecomposeUI::ShowHeldChips() {
  const ResDef::CurrencyTypeConfig* money =
      ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP));
  if (money == nullptr) return;
  ZhenFaItemIcon(*m_imgVolumeIcon, money->ItemId);
  const PlayerData* player = CurPlayerData();
  m_textVolumeNum->SetText(
      std::to_string(player == nullptr ? 0 : player->GetMoney(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP)));
}

// Adds up the yield of each selected unit, so two units worth 10 and one worth 5 give 25. A unit
// without a table row adds nothing.
int32_t ZhenFaVolumeDecomposeUI::GainedChips() const {
  int32_t chips = 0;
  for (int32_t i : m_selectIndexList) {
    if (const auto* volume = ZhenFaConfigMgr::Instance().GetZhenFaVolumeBaseConfig(VolumeIdOf(i))) {
      chips += volume->DecomposeObtainChipNum;
    }
  }
  return chips;
}

void ZhenFaVolumeDecomposeUI::ShowGainedChips() {
  if (const ResDef::CurrencyTypeConfig* money = ItemConfigMgr::Instance().GetCurrencyTypeCfg(
          static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP))) {
    ZhenFaItemIcon(*m_imgIcon, money->ItemId);
  }
  m_textNum->SetText(std::to_string(GainedChips()));
}

void ZhenFaVolumeDecomposeUI::OnClickCell(int32_t index) {
  // A click can carry an index that no longer fits a list that has shrunk, so it is checked before
  // it reaches Select or Deselect.
  if (index < 0 || index >= CellCount()) return;
  if (std::ranges::find(m_selectIndexList, index) != m_selectIndexList.end()) {
    Deselect(index);
  } else {
    Select(index);
  }
  RefreshList();
  ShowGainedChips();
}

// Expects an index in range that isn't selected yet: OnClickCell checks this and
// ReselectByDropdown clears the lists first. Both lists grow together, or neither does when the
// unit is refused.
void ZhenFaVolumeDecomposeUI::Select(int32_t index) {
  const uint32_t volumeId = VolumeIdOf(index);
  auto kind = std::ranges::find_if(m_selectVolumeEntryList, [&](const auto& e) { return e.VolumeID == volumeId; });
  // Tested before the limit, so with 50 kinds chosen another unit of one of them is still
  // accepted, and just a 51st kind is refused.
  if (kind != m_selectVolumeEntryList.end()) {
    ++kind->VolumeNum;
  } else if (m_selectVolumeEntryList.size() >= kMaxKinds) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::LabelId21180381), {std::to_string(kMaxKinds)});
    return;
  } else {
    m_selectVolumeEntryList.push_back({.VolumeID = volumeId, .VolumeNum = 1});
  }
  m_selectIndexList.push_back(index);
}

// Undoes one Select. A kind is erased when its last unit goes, so the list's size stays the number
// of distinct kinds and a place under kMaxKinds is freed.
void ZhenFaVolumeDecomposeUI::Deselect(int32_t index) {
  const uint32_t volumeId = VolumeIdOf(index);
  auto kind = std::ranges::find_if(m_selectVolumeEntryList, [&](const auto& e) { return e.VolumeID == volumeId; });
  if (kind != m_selectVolumeEntryList.end()) {
    if (kind->VolumeNum <= 1) {
      m_selectVolumeEntryList.erase(kind);
    } else {
      --kind->VolumeNum;
    }
  }
  auto at = std::ranges::find(m_selectIndexList, index);
  if (at != m_selectIndexList.end()) m_selectIndexList.erase(at);
}

// Saves the choice for the next opening, then replaces the current selection by the new star
// limit.
void ZhenFaVolumeDecomposeUI::OnStarChoice(int choice) {
  m_curSelectDropDown = choice;
  if (m_saveData != nullptr) {
    m_saveData->ZhenFaDecomposeDropDown = choice;
    m_saveData->Save();
  }
  ReselectByDropdown();
}

// Sends kinds with their counts; the server request has no use for cell indices. Nothing is
// cleared here: the selection stays until ZhenFaDataChange makes RefreshView rebuild it.
void ZhenFaVolumeDecomposeUI::OnClickDecompose() {
  if (m_selectIndexList.empty()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180379);
    return;
  }
  if (m_selectVolumeEntryList.empty()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180379);
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    return;
  }
  if (m_selectVolumeEntryList.size() > kMaxKinds) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::LabelId21180380), {std::to_string(kMaxKinds)});
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    return;
  }
  ZhenFaNetMgr::Instance().ZhenFaDecomposeReq(m_selectVolumeEntryList);
}

}  // namespace LumoGame
