/*
 * Drives the bulk decomposition window, with one tab for equipment and one for other goods.
 * RefreshCurSelectTab rebuilds the shown entries from the player's bag, the filters and cell
 * clicks change the selection, and ShowGetMoney derives from it both the return map and the id
 * list that the request sends. After a request, m_playEffect holds back the refresh until the
 * success event has started the icon flight; timers and a tween then lead to EndEffects, which
 * refreshes the list and lifts the mask.
 */
#include "GameLogic/growth/equipment/decompose/EquipDecomposeUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/bag/UseGoodsParam.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/decompose/DecomposeItems.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kColumns = 5;
constexpr int32_t kNotchOffset = 50;
// As sums of bits, 56 is 8 + 16 + 32 and 88 is 8 + 16 + 64, so the two sets differ only in their
// last currency.
constexpr uint32_t kEquipMask = 56;  // gold, diamonds and weapon souls
constexpr uint32_t kItemMask = 88;   // gold, diamonds and spirit stones
// Highest filter values. Option 0 means no filter, so the drop-downs hold 21 and 7 options.
constexpr int32_t kGrades = 20;
constexpr int32_t kQualities = 6;
constexpr int32_t kItemEquip = 2;
constexpr int32_t kItemGoods = 1;
constexpr uint32_t kFlyEffect = 35;
constexpr const char* kChosenColour = "<color=#72552d>{0}</color>";

PlayerEquipData* EquipData() { return CurrentPlayerEquipData(); }

bool Contains(const std::vector<GoodsInfoPtr>& list, const GoodsInfoPtr& info) {
  return std::find(list.begin(), list.end(), info) != list.end();
}

std::string OptionText(int32_t i, bool grade) {
  if (i == 0) return G::R(grade ? TextDefine::ID_LABEL_COMM_NONE : TextDefine::ID_LABEL_XIALV_TAB_ALL);
  if (grade) return G::R(TextDefine::ID_LABEL_EQUIP_PINJIE_DOWN, std::to_string(i));
  return G::R(TextDefine::ID_LABEL_EQUIP_DOWN, UICommonCfg::GetColorName(i));
}

}  // namespace

void EquipDecomposeUI::Open() { UISys::Mgr().ShowWindowAsync<EquipDecomposeUI>({}, true); }

// ---- building ----

void EquipDecomposeUI::ScriptGenerator() {
  Bind(m_scrollEquip, "m_goContainer/m_scrollEquip");
  Bind(m_itemForgeGroup, "m_goContainer/m_goTemplates/m_itemForgeGroup");
  Bind(m_tfSelectTab, "m_goContainer/m_tfSelectTab");
  Bind(m_itemSelectTab, "m_goContainer/m_tfSelectTab/m_itemSelectTab");
  Bind(m_goChoose, "m_goContainer/m_goChoose");
  Bind(m_textPinjie, "m_goContainer/m_goChoose/m_ddPinJie/m_textPinjie");
  Bind(m_textQuality, "m_goContainer/m_goChoose/m_ddQuality/m_textQuality");
  Bind(m_hlayContent, "m_goContainer/m_goReturn/m_hlayContent");
  Bind(m_itemDecompose, "m_goContainer/m_goReturn/m_hlayContent/m_itemDecompose");
  Bind(m_textDecomTip, "m_goContainer/m_goReturn/m_textDecomTip");
  Bind(m_goRichTextReturn, "m_goContainer/m_goReturn/m_goRichTextReturn");
  Bind(m_richTextReturn, "m_goContainer/m_goReturn/m_goRichTextReturn/m_richTextReturn");
  Bind(m_tfEffectFly, "m_goContainer/m_tfEffectFlyPos/m_tfEffectFly");
  Bind(m_tfEffectFlyPos, "m_goContainer/m_tfEffectFlyPos");
  Bind(m_tfEffectLuDi, "m_goContainer/m_goFurnace/m_tfEffectLuDi");
  Bind(m_goMask, "m_goMask");
  Bind(m_goTopInfo, "m_goContainer/m_goTopInfo");
  Bind(m_btnDecompose, "m_goContainer/m_btnDecompose");
  OnClick("m_goContainer/m_btnReturn", &EquipDecomposeUI::Close);
  OnClick("m_goContainer/m_goFurnace/m_btnExchange", &EquipDecomposeUI::OnClickExchange);
  OnClick("m_goContainer/m_btnDecompose", &EquipDecomposeUI::OnClickDecompose);
}

// OnCreate relies on this having run: it uses the drop-downs and tabs made here, and SwitchTab
// needs the list view with its callback.
void EquipDecomposeUI::BindMemberProperty() {
  BindNotch();
  m_currency = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true);
  if (m_currency != nullptr) m_currency->SetShowType(kEquipMask);
  m_bagList = CreateWidget<DecomposeBagEquipList>(m_scrollEquip);
  m_itemForgeGroup->SetActive(false);
  m_itemDecompose->SetActive(false);
  m_itemSelectTab->SetActive(false);
  m_goMask->SetActive(false);
  if (m_bagList != nullptr) {
    m_bagList->LoopRectView()->InitListView(-1, {this, &EquipDecomposeUI::OnGetItemByIndex});
  }
  MakeTabs();
  MakeDropdowns();
}

// The container stays clear of a notch, as in the forge.
void EquipDecomposeUI::BindNotch() {
  // The mini-game offset wins over the notch offset, and 0 means that no space is kept free.
  int32_t offset = 0;
  if (ZavPlatform::IsMiniGameScreen()) {
    offset = UISys::MiniGameScreenOffset();
  } else if (ZavPlatform::IsNotchScreen()) {
    offset = kNotchOffset;
  }
  if (auto* rect = Require("m_goContainer").GetComponent<engine::ui::RectTransform>()) {
    if (offset != 0) {
      rect->SetOffsetMax({375, static_cast<float>(-offset)});
      rect->SetSizeDelta({750, static_cast<float>(-offset)});
    } else {
      rect->SetAnchoredPosition({0, 0});
    }
  }
  Require("m_goNotchTop").SetActive(offset != 0 && !ZavPlatform::IsMiniGameScreen());
}

void EquipDecomposeUI::MakeTabs() {
  const std::pair<DecomposeTabType, TextDefine> tabs[] = {
      {DecomposeTabType::Equip, TextDefine::ID_LABEL_CHAT_TAB_EQUIP},
      {DecomposeTabType::Other, TextDefine::ID_LABEL_EQUIP_OTHER}};
  // The 2 must equal the length of `tabs`, because the loop runs over m_tabs and indexes `tabs`
  // with the same i.
  AdjustIconNum(m_tabs, 2, &m_tfSelectTab->GetTransform(), m_itemSelectTab);
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    const DecomposeTabType key = tabs[i].first;
    m_tabs[i]->UpdateTabName(G::R(tabs[i].second), false);
    m_tabs[i]->BindClickEvent([this, key](SwitchTabItem&) { SwitchTab(key); }, static_cast<int32_t>(key));
  }
}

// Each drop-down's list is its hidden "Template" child with one "Item" and its "Label".
void EquipDecomposeUI::MakeDropdowns() {
  auto make = [this](const char* path, engine::ui::Text* caption, void (EquipDecomposeUI::*handler)(int)) {
    engine::Node& node = Require(path);
    auto& dropdown = node.GetOrAddComponent<engine::ui::Dropdown>();
    engine::Node& tpl = Require(std::string(path) + "/Template");
    dropdown.SetTemplate(tpl.GetComponent<engine::ui::RectTransform>());
    dropdown.SetItemText(
        Require(std::string(path) + "/Template/Viewport/Content/Item/Label").GetComponent<engine::ui::Text>());
    dropdown.SetCaptionText(caption);
    dropdown.OnValueChanged().AddListener({this, handler});
    return &dropdown;
  };
  m_ddPinJie = make("m_goContainer/m_goChoose/m_ddPinJie", m_textPinjie, &EquipDecomposeUI::OnPinJieChanged);
  m_ddQuality = make("m_goContainer/m_goChoose/m_ddQuality", m_textQuality, &EquipDecomposeUI::OnQualityChanged);
}

void EquipDecomposeUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &EquipDecomposeUI::OnEquipChange);
  AddUIEvent(IEquipUI_Event::OnEquipDecomposeSuccess, &EquipDecomposeUI::OnDecomposeSuccess);
  AddUIEvent(IEquipUI_Event::SetDecomposeEffectFlag, &EquipDecomposeUI::OnDecomposeEffectFlag);
}

void EquipDecomposeUI::OnCreate() {
  // Must come before SetPinJie and SetQuality, whose change handlers write through m_saveData.
  m_saveData = &ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  const PlayerData* player = CurPlayerData();
  const int32_t level = player ? static_cast<int32_t>(player->Level()) : 0;
  // A saved grade of 1 or more is kept; otherwise the level decides, so level 47 gives grade 4. A
  // saved 0 falls under the second case too.
  const int32_t grade = m_saveData->Equip_DecomposePinJie >= 1 ? m_saveData->Equip_DecomposePinJie : level / 10;
  const int32_t quality = m_saveData->Equip_DecomposeQuality >= 2 ? m_saveData->Equip_DecomposeQuality : 1;
  // -1 matches no option, so no text is coloured until a change handler refills the list.
  FillDropdown(*m_ddPinJie, -1, true);
  FillDropdown(*m_ddQuality, -1, false);
  SetPinJie(grade);
  SetQuality(quality);
  SwitchTab(DecomposeTabType::Equip);
  const float press =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::EquipDecomposeUIShowTipTime));
  if (press > 0) m_pressTime = press;
  CurrencyDiplayBlockMgr::Instance().SetShowGetEffect(false);
  // SwitchTab filled the list without choosing anything; this makes the first selection from the
  // filters set above.
  SelectByFilters();
}

void EquipDecomposeUI::OnDestroy() {
  // Undoes the switch made in OnCreate. The manager is a shared instance, so the setting would
  // otherwise outlive the window.
  CurrencyDiplayBlockMgr::Instance().SetShowGetEffect(true);
  DropEffects();
}

// ---- filters ----

void EquipDecomposeUI::FillDropdown(engine::ui::Dropdown& dropdown, int32_t chosen, bool grade) {
  std::vector<std::string> texts;
  // The bound is included, as the values run from 0 up to the highest filter. The chosen option
  // gets the colour tags, so moving the mark means building all texts anew.
  for (int32_t i = 0; i <= (grade ? kGrades : kQualities); ++i) {
    const std::string text = OptionText(i, grade);
    texts.push_back(i == chosen ? lumo::Format(kChosenColour, text) : text);
  }
  dropdown.ClearOptions();
  dropdown.AddOptions(texts);
}

// Setting the value runs the change handler only when it differs, as a drop-down does.
void EquipDecomposeUI::SetPinJie(int32_t value) {
  if (m_ddPinJie->Value() != value) {
    m_ddPinJie->SetValue(value);
  } else {
    // No change handler runs here, so the value and caption are set by hand; nothing is saved and
    // the selection stays as it is.
    m_curChoosePinjie = value;
    m_textPinjie->SetText(OptionText(value, true));
  }
}

void EquipDecomposeUI::SetQuality(int32_t value) {
  if (m_ddQuality->Value() != value) {
    m_ddQuality->SetValue(value);
  } else {
    m_curChooseQuality = value;
    m_textQuality->SetText(OptionText(value, false));
  }
}

void EquipDecomposeUI::OnPinJieChanged(int v) {
  FillDropdown(*m_ddPinJie, v, true);
  // The options were just rebuilt, so the value is put back. The notifying setter could call this
  // handler again from inside itself.
  m_ddPinJie->SetValueWithoutNotify(v);
  m_curChoosePinjie = v;
  m_saveData->Equip_DecomposePinJie = v;
  m_saveData->Save();
  m_textPinjie->SetText(OptionText(v, true));
  SelectByFilters();
}

void EquipDecomposeUI::OnQualityChanged(int v) {
  FillDropdown(*m_ddQuality, v, false);
  m_ddQuality->SetValueWithoutNotify(v);
  m_curChooseQuality = v;
  m_saveData->Equip_DecomposeQuality = v;
  m_saveData->Save();
  m_textQuality->SetText(OptionText(v, false));
  SelectByFilters();
}

// Both filters are upper bounds that must hold together, and 0 switches one off. With grade 3 and
// quality 2, a piece of grade 2 and quality 2 passes, while grade 4 or quality 3 fails. A piece
// without a config row fails only if a grade is set.
bool EquipDecomposeUI::MatchesFilters(const GoodsInfo& piece) const {
  if (m_curChoosePinjie != 0) {
    const auto* row = piece.ConfigData() ? piece.ConfigData()->EquipCfg() : nullptr;
    if (row == nullptr || static_cast<int32_t>(row->PinJie) > m_curChoosePinjie) return false;
  }
  return m_curChooseQuality == 0 || piece.EquipQuality() <= m_curChooseQuality;
}

// Brings the selection in line with the filters: matching pieces join up to the 64-piece cap,
// others leave, including those picked by hand. With both filters at 0 the listed pieces are all
// deselected, not all chosen.
void EquipDecomposeUI::SelectByFilters() {
  if (m_curSelecTabType != DecomposeTabType::Equip) return;
  const bool none = m_curChoosePinjie == 0 && m_curChooseQuality == 0;
  for (const GoodsInfoPtr& entry : m_allEquipInfoList) {
    if (!none && MatchesFilters(*entry)) {
      if (!Contains(m_listSelectEquipData, entry) &&
          static_cast<int32_t>(m_listSelectEquipData.size()) < DecomposeReturns::kMaxPieces) {
        m_listSelectEquipData.push_back(entry);
      }
    } else {
      std::erase(m_listSelectEquipData, entry);
    }
  }
  ShowList();
  ShowGetMoney();
}

// ---- tabs and the list ----

void EquipDecomposeUI::SwitchTab(DecomposeTabType type) {
  m_goChoose->SetActive(type == DecomposeTabType::Equip);
  m_curSelecTabType = type;
  for (SwitchTabItem* tab : m_tabs) {
    // any_cast throws unless the stored type is exactly int32_t, which is why MakeTabs casts the
    // key before storing it.
    tab->SetState(std::any_cast<int32_t>(tab->EventParam1()) == static_cast<int32_t>(type));
  }
  RefreshCurSelectTab();
}

// Rebuilds the entries from the bag and then drops selected equipment that is no longer among
// them. On the goods tab the entries are goods, so this empties the equipment selection. Without
// player data the list stays empty.
void EquipDecomposeUI::RefreshCurSelectTab() {
  const PlayerEquipData* equip = EquipData();
  m_allEquipInfoList.clear();
  const bool equipTab = m_curSelecTabType == DecomposeTabType::Equip;
  if (equip != nullptr && equipTab) {
    for (GoodsInfoPtr& piece : equip->GetItemListByType(kItemEquip)) {
      // Locked pieces are not listed, so the filters cannot select them.
      if (!piece->EquipLockState()) m_allEquipInfoList.push_back(std::move(piece));
    }
    PlayerEquipData::SortByQuality(m_allEquipInfoList);
  } else if (equip != nullptr) {
    for (GoodsInfoPtr& goods : equip->GetItemListByType(kItemGoods)) {
      const auto* row = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(goods->ItemID()));
      if (row != nullptr && static_cast<int32_t>(row->DecomposeMoneyType) != 0) {
        m_allEquipInfoList.push_back(std::move(goods));
      }
    }
    PlayerEquipData::SortByAll(m_allEquipInfoList);
  }
  // Pieces that left the bag leave the selection.
  std::erase_if(m_listSelectEquipData, [this](const GoodsInfoPtr& p) { return !Contains(m_allEquipInfoList, p); });
  if (m_currency != nullptr) m_currency->SetShowType(equipTab ? kEquipMask : kItemMask);
  // Goods are decomposed through the dialog that a cell click opens, so this button is for
  // equipment only.
  m_btnDecompose->SetActive(equipTab);
  m_goRichTextReturn->SetActive(false);
  ShowList();
  ShowGetMoney();
}

std::vector<GoodsInfoPtr>& EquipDecomposeUI::CurSelection() {
  return m_curSelecTabType == DecomposeTabType::Other ? m_listSelectItemData : m_listSelectEquipData;
}

void EquipDecomposeUI::ShowList() {
  if (m_bagList == nullptr) return;
  auto* view = m_bagList->LoopRectView();
  const auto count = static_cast<int32_t>(m_allEquipInfoList.size());
  // Rounds up to whole rows: 12 entries give (12 + 4) / 5 = 3 rows, 10 give 2 and 0 give none.
  view->SetListItemCount((count + kColumns - 1) / kColumns, false);
  // Needed even when the row count is unchanged, for the selection marks to be redrawn.
  view->RefreshAllShownItem();
}

// Builds the row the list view asks for; cell c of row r shows entry 5 * r + c. With 12 entries,
// row 2 starts at 10 and is built, while row 3 would start at 15 and returns null.
engine::Node* EquipDecomposeUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_allEquipInfoList.size());
  if (index < 0 || kColumns * index >= count) return nullptr;
  DecomposeBagEquipItemGroup* row = m_bagList->CreateItem(*m_itemForgeGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  const auto& selection = CurSelection();
  const engine::Vec3 target = m_tfEffectFly->GetTransform().Position();
  for (int32_t c = 0; c < row->Count(); ++c) {
    const int32_t n = kColumns * index + c;
    // Hides the free places of the last row, and also cells beyond the fifth if the template has
    // more.
    if (n >= count || c >= kColumns) {
      row->HideItem(c);
      continue;
    }
    row->ShowItem(c);
    DecomposeBagEquipItem* cell = row->GetItem(c);
    const GoodsInfoPtr& entry = m_allEquipInfoList[static_cast<size_t>(n)];
    cell->UpdateParentItem(index);
    const bool selected = m_curSelecTabType != DecomposeTabType::Other && Contains(m_listSelectEquipData, entry);
    cell->Init(entry, selected);
    // The row is being shown: a selected cell starts its flight while the effect sequence runs.
    if (m_playEffect && Contains(selection, entry)) {
      cell->ShowIconEffect(target);
    }
    // A row object may serve another index after scrolling, so the callbacks are bound with the
    // entry's index on each draw.
    cell->BindPress(n, m_pressTime, {this, &EquipDecomposeUI::OnClickCell}, {this, &EquipDecomposeUI::OnLongPressCell});
  }
  return row->gameObject();
}

void EquipDecomposeUI::OnClickCell(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_allEquipInfoList.size())) return;
  const PlayerEquipData* equip = EquipData();
  // Takes the piece by id from the player's data, so the click works with its present state. One
  // that has left the bag is ignored.
  GoodsInfoPtr entry =
      equip ? equip->GetItemDataByGID(m_allEquipInfoList[static_cast<size_t>(index)]->ItemGID(), false) : nullptr;
  if (entry == nullptr) return;
  if (m_curSelecTabType == DecomposeTabType::Equip) {
    if (entry->EquipLockState()) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CAN_NOT_DEC_LOCK_ITEM);
    } else if (Contains(m_listSelectEquipData, entry)) {
      // Checked ahead of the cap, so a piece can be deselected while 64 are chosen.
      std::erase(m_listSelectEquipData, entry);
    } else if (static_cast<int32_t>(m_listSelectEquipData.size()) >= DecomposeReturns::kMaxPieces) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_DECOMPOSE_NUM);
    } else {
      m_listSelectEquipData.push_back(entry);
    }
  } else {
    // Goods are handled one stack at a time: the list is emptied here and gets the clicked stack
    // below.
    m_listSelectItemData.clear();
    UseGoodsParam param;
    param.m_UseGoodsType = UseGoodsType::DecomposeGoods;
    param.m_GoodsInfo = entry;
    param.m_textBtnName = G::R(TextDefine::ID_LABEL_EQUIP_DECOMPOSE);
    param.m_textTitle = G::R(TextDefine::ID_LABEL_EQUIP_BATCH_DECOMPOSE);
    if (auto* ui = GameEvent::Get<IEquipUI>()) ui->ShowUseGoodsUI(param);
    m_listSelectItemData.push_back(entry);
  }
  ShowList();
  ShowGetMoney();
}

void EquipDecomposeUI::OnLongPressCell(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_allEquipInfoList.size())) return;
  RewardItemEquip::CommonClickFunc(m_allEquipInfoList[static_cast<size_t>(index)], -100, true, false, false, true);
}

// ---- returns ----

void EquipDecomposeUI::ShowGetMoney() {
  // The map and the id list are rebuilt together from the selection. OnClickDecompose works from
  // these two, so a change to the selection takes effect there only after this has run.
  m_decomposeDic.Clear();
  m_selectItemGidList.clear();
  if (m_curSelecTabType == DecomposeTabType::Equip) {
    for (const GoodsInfoPtr& piece : m_listSelectEquipData) {
      DecomposeReturns::AddPiece(*piece, m_decomposeDic);
      m_selectItemGidList.push_back(piece->ItemGID());
    }
    m_textDecomTip->SetText(G::R(TextDefine::ID_LABEL_EQUIP_EQUIP_DECOMPOSE_TIP));
    m_textDecomTip->GetNode().SetActive(m_listSelectEquipData.empty());
    ShowDecompose();
    return;
  }
  for (const GoodsInfoPtr& goods : m_listSelectItemData) {
    const size_t before = m_decomposeDic.Size();
    DecomposeReturns::AddGoods(*goods, m_decomposeDic);
    // The map grows only if the goods row has a return currency. This test fits a selection of one
    // stack; a second one with the same currency would add to the entry without growing the map.
    if (m_decomposeDic.Size() != before) m_selectItemGidList.push_back(goods->ItemGID());
  }
  // The goods tab draws no currency lines, so those left by the equipment tab are removed.
  AdjustIconNum(m_decomposeItems, 0, &m_hlayContent->GetTransform(), m_itemDecompose);
  m_textDecomTip->SetText(G::R(TextDefine::ID_LABEL_EQUIP_ITEM_DECOMPOSE_TIP));
  m_textDecomTip->GetNode().SetActive(true);
}

void EquipDecomposeUI::ShowDecompose() {
  AdjustIconNum(m_decomposeItems, m_decomposeDic.Size(), &m_hlayContent->GetTransform(), m_itemDecompose);
  DecomposeReturns::DrawLines(m_decomposeItems, m_decomposeDic);
  // The reforge return is kept out of the map, so it has its own caption and does not count in the
  // daily check.
  uint32_t reforge = 0;
  for (const GoodsInfoPtr& piece : m_listSelectEquipData) reforge += piece->ReforgeReturnQiHun();
  m_goRichTextReturn->SetActive(reforge > 0 && !m_listSelectEquipData.empty());
  if (reforge > 0) {
    DecomposeReturns::ShowReforgeReturn(*m_richTextReturn,
                                        static_cast<int32_t>(TextDefine::ID_LABEL_EQUIP_REFORGE_RETURN3), reforge);
  }
}

// ---- decomposing ----

void EquipDecomposeUI::OnClickDecompose() {
  auto& audio = AudioSys::GameMgr();
  if (m_selectItemGidList.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
    audio.PlayUISoundEffect(SysSoundClick);
    return;
  }
  if (static_cast<int32_t>(m_selectItemGidList.size()) > DecomposeReturns::kMaxPieces) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_DECOMPOSE_NUM);
    audio.PlayUISoundEffect(SysSoundClick);
    return;
  }
  if (DecomposeReturns::PassesDailyQiHun(m_decomposeDic)) {
    audio.PlayUISoundEffect(SysSoundClick);
    lumo::Ref<EquipDecomposeUI> self(this);
    DecomposeReturns::AskDailyLimit("EquipDecompose", [self] {
      if (self) self->SendDecompose();
    });
    return;
  }
  SendDecompose();
}

void EquipDecomposeUI::SendDecompose() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundDecompose);
  // Set before the request, so an equipment change that arrives ahead of the success event does
  // not remove the pieces from the list before they have flown.
  m_playEffect = true;
  EquipNetMgr::Instance().EquipDecomposeReq(static_cast<int32_t>(m_selectItemGidList.size()), m_selectItemGidList);
}

void EquipDecomposeUI::OnClickExchange() {
  if (auto* sect = GameEvent::Get<IMenPaiUI>())
    sect->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_FENJIE);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundExchangeUI);
}

// ---- events and the effect sequence ----

void EquipDecomposeUI::OnEquipChange() {
  // While the flag is set the old entries stay on screen; EndEffects does the refresh afterwards.
  if (!m_playEffect) RefreshCurSelectTab();
}

// Lets the one-piece pop-up request the effect as well, through the event it sends.
void EquipDecomposeUI::OnDecomposeEffectFlag(bool flag) { m_playEffect = flag; }

void EquipDecomposeUI::OnDecomposeSuccess() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundEquipDecompose);
  if (m_playEffect) {
    m_goMask->SetActive(true);
    // Redraws the cells while the flag is still set, which is what makes the selected ones start
    // their flight.
    ShowList();
    m_playEffect = false;
    m_gameTimer = GameTimerMgr::Instance().CreateOnceTimer("EquipDecomposeUI", m_internalTime,
                                                           {this, &EquipDecomposeUI::StartFlyEffect});
    return;
  }
  m_goMask->SetActive(false);
  RefreshCurSelectTab();
  // The decomposed entries leave the selection first, then the filters choose anew from the
  // refreshed list. On the goods tab SelectByFilters returns at once.
  CurSelection().clear();
  SelectByFilters();
}

void EquipDecomposeUI::StartFlyEffect() {
  m_flyEffect = UIEffectHelper::CreateUIEffectGoById(kFlyEffect, &m_tfEffectFly->GetTransform(), nullptr, true);
  // Without an effect the sequence still goes on, because EndEffects has to lift the mask.
  if (m_flyEffect != nullptr) {
    AddUIEffect(m_flyEffect);
    m_flyEffect->SetLocalPosition({0, 0, 0});
  }
  m_gameFlyTimer = GameTimerMgr::Instance().CreateOnceTimer("EquipDecomposeUI", m_internalFlyTime,
                                                            {this, &EquipDecomposeUI::MoveFlyEffect});
}

void EquipDecomposeUI::MoveFlyEffect() {
  const engine::Vec3 target = m_tfEffectLuDi->GetTransform().Position();
  // Moves the node, with the effect as its child, to the furnace. The id is kept so that
  // DropEffects can stop the move if the window closes midway.
  m_moveTweenId = KeepTween(engine::Tween::Move(*m_tfEffectFly, target, m_flyTime)
                                .SetEase(engine::Ease::OutCubic)
                                .OnComplete({this, &EquipDecomposeUI::EndEffects})
                                .Id());
}

void EquipDecomposeUI::EndEffects() {
  // The tween has just finished, so its id is cleared before DropEffects could cancel it.
  m_moveTweenId = -1;
  DropEffects();
  RefreshCurSelectTab();
  CurSelection().clear();
  SelectByFilters();
  m_goMask->SetActive(false);
}

// Runs both at the end of the sequence and when the window is destroyed, at whatever stage that
// is. Moving the node back to its origin gives the next flight its starting point, and ending the
// tween and timers keeps their callbacks from reaching a destroyed window.
void EquipDecomposeUI::DropEffects() {
  m_tfEffectFly->GetTransform().SetLocalPosition({0, 0, 0});
  if (m_flyEffect != nullptr) DestroyUIEffect(m_flyEffect);
  m_flyEffect = nullptr;
  if (m_moveTweenId != -1) engine::Tween::Cancel(m_moveTweenId);
  m_moveTweenId = -1;
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  GameTimerMgr::Instance().DestroyTimer(m_gameFlyTimer);
}

}  // namespace LumoGame
