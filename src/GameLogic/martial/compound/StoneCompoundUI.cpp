// The compound window's tabs, bag lists, selection, material slots and main slot. Composing and the effect
// sequence are in StoneCompoundSequence.cpp.

#include "GameLogic/martial/compound/StoneCompoundUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/forge/CompoundItems.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameProto/res/DanYao.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Ids for FuncOpenMgr: the first gates the whole window in Open, the other two gate their tabs in
// SwitchTab.
constexpr uint32_t kFuncStoneCompound = 205;
constexpr uint32_t kFuncDanYaoCompose = 212;
constexpr uint32_t kFuncHorseSkillCompose = 216;
// RefreshAllStone, OnGetItemByIndex and ShownCell share this number to turn bag indexes into rows
// and cells; the row template has to hold as many cells.
constexpr int32_t kCellsPerRow = 5;
constexpr int32_t kBootyGoods = 1;
constexpr int32_t kTipsOffsetY = -100;

// Null while there is no player data; callers treat that as an empty bag.
PlayerEquipData* CompoundEquipData() {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->EquipData();
}

// Builds a record that belongs to no stack in the bag, for pills to be made and for recipe
// materials.
GoodsInfoPtr MakeGoods(uint32_t itemId, uint32_t count) {
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, 0, count);
  return info;
}

// A material slot's count: held of needed.
std::string HeldOfNeeded(uint32_t itemId, uint32_t needed) {
  const PlayerEquipData* data = CompoundEquipData();
  const uint32_t held = data == nullptr ? 0 : data->GetItemNum(itemId);
  return std::to_string(held) + "/" + std::to_string(needed);
}

void OpenCompoundTips(const GoodsInfoPtr& info) {
  if (info == nullptr) return;
  // The lambda holds its own shared pointer, so the record lives until the window has opened, even
  // if the list it came from is rebuilt meanwhile.
  UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([info](EquipPropertyTipsUI* tips) {
    if (tips != nullptr) tips->Init(info, false, false);
  });
}

// Gems that can be composed first, then by sub-type ascending, quality descending and item id ascending.
void SortByCanCombound(std::vector<GoodsInfoPtr>& list, const PlayerEquipData& data) {
  // Sorts by one ascending tuple. Quality is widened to a signed 64-bit number and negated so that
  // higher comes first: with equal leading parts, quality 3 gives -3 and precedes quality 2 with
  // -2. A gem without config counts as sub-type 0 and quality 0.
  auto key = [&data](const GoodsInfoPtr& g) {
    const ItemConfigData* cfg = g->ConfigData().get();
    return std::tuple(data.CheckCanCompoundByData(*g) ? 0 : 1, cfg == nullptr ? 0 : cfg->SubType(),
                      -static_cast<int64_t>(cfg == nullptr ? 0 : cfg->Quality()), g->ItemID());
  };
  std::ranges::stable_sort(list, [&key](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return key(a) < key(b); });
}

}  // namespace

void StoneCompoundUI::Open(bool showWait) {
  // A closed function ends here, before any window is created.
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncStoneCompound, true)) return;
  UISys::Mgr().ShowWindowAsync<StoneCompoundUI>({}, showWait);
}

void StoneCompoundUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_goMask, "m_goMask");
  Bind(m_hlayTab, "m_rectContainer/tab/m_hlayTap");
  Bind(m_itemTap, "m_goTemplates/m_itemTap");
  Bind(m_itemCompoundGroup, "m_goTemplates/m_itemCompoundGroup");
  // Index 0 is left, 1 is the middle and 2 is right. The plus images, slot nodes and effect
  // anchors must keep this one order, because slot code and the effect sequence use the same index
  // for all of them.
  Bind(m_imgJiaHao[0], "m_rectContainer/imgTop/imgSelectItemLeft/m_imgJiaHaoLeft");
  Bind(m_imgJiaHao[1], "m_rectContainer/imgTop/imgSelectItemCenter/m_imgJiaHaoCenter");
  Bind(m_imgJiaHao[2], "m_rectContainer/imgTop/imgSelectItemRight/m_imgJiaHaoRight");
  Bind(m_goNameBg, "m_rectContainer/imgTop/m_goNameBg");
  Bind(m_textCompoundName, "m_rectContainer/imgTop/m_goNameBg/m_textCompoundName");
  Bind(m_textCompoundDes, "m_rectContainer/imgTop/m_textCompoundDes");
  Bind(m_goMainPos, "m_rectContainer/compoundNode/m_goMainPos");
  Bind(m_goSlotNodes[0], "m_rectContainer/compoundNode/m_goLeftNode");
  Bind(m_goSlotNodes[1], "m_rectContainer/compoundNode/m_goMiddleNode");
  Bind(m_goSlotNodes[2], "m_rectContainer/compoundNode/m_goRightNode");
  Bind(m_tfSlots[0], "m_rectContainer/compoundAnim/m_tfLeftSlot");
  Bind(m_tfSlots[1], "m_rectContainer/compoundAnim/m_tfMidSlot");
  Bind(m_tfSlots[2], "m_rectContainer/compoundAnim/m_tfRightSlot");
  Bind(m_tfMainSlot, "m_rectContainer/compoundAnim/m_tfMainSlot");
  Bind(m_tfMainBgSlot, "m_rectContainer/compoundAnim/m_tfMainSlot/m_tfMainBgSlot");
  Bind(m_btnCompound, "m_rectContainer/btnNode/m_btnCompound");
  OnClick("m_rectContainer/btnNode/m_btnCompound", &StoneCompoundUI::OnClickCompoundBtn);
  OnClick("m_rectContainer/m_btnReturn", &StoneCompoundUI::OnClickReturnBtn);
}

void StoneCompoundUI::BindMemberProperty() {
  // From here on the bound nodes are used without a test, so ScriptGenerator has to run before
  // this method.
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  m_itemTap->SetActive(false);
  m_itemCompoundGroup->SetActive(false);
  m_goMask->SetActive(false);
  // The window has three material cells: a larger parameter is held to them.
  m_maxSelectStoneCnt =
      std::clamp(ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::StoneCompoundNeedNum)),
                 0, static_cast<int32_t>(kSlotCount));
  // Found with Lookup and tested, so the layer pointer stays unset when the node is absent.
  if (engine::Node* anim = Lookup("m_rectContainer/compoundAnim")) {
    m_compoundAnimStLayer = &anim->GetOrAddComponent<UIEffectSortingLayer>();
  }
  m_mainBgSlotStLayer = &m_tfMainBgSlot->GetOrAddComponent<UIEffectSortingLayer>();
  m_mainComposeItem = CreateWidgetByType<EquipItem>(&m_goMainPos->GetTransform(), false);
  for (engine::Node* holder : m_goSlotNodes) {
    // Pushed even when creation gives null, which keeps the list index equal to the slot index;
    // users of the list test for null.
    m_selectComposeItems.push_back(CreateWidgetByType<EquipItem>(&holder->GetTransform(), false));
  }
  m_loopList = CreateWidget<UILoopListViewWidget<CompoundBagEquipItemGroup>>("m_rectContainer/m_scrollEquip");
  if (m_loopList != nullptr && m_loopList->LoopRectView() != nullptr) {
    // Starts with no rows; RefreshAllStone sets the real count once a tab has filled the bag list.
    m_loopList->LoopRectView()->InitListView(0, {this, &StoneCompoundUI::OnGetItemByIndex});
  }
  CreateTabs();
}

void StoneCompoundUI::CreateTabs() {
  const std::pair<ComposeType, TextDefine> tabs[] = {
      {ComposeType::StoneCompose, TextDefine::ID_LABEL_EQUIP_STONE_COMPOSE},
      {ComposeType::DanYaoCompose, TextDefine::ID_LABEL_EQUIP_DANYAO_COMPOSE},
      {ComposeType::HorseSkillCompose, TextDefine::ID_LABEL_EQUIP_HORSESKILL_COMPOSE}};
  for (const auto& [type, name] : tabs) {
    auto* tab = CreateWidgetByPrefab<ComposeTabItem>(*m_itemTap, &m_hlayTab->GetTransform(), true);
    // Skipped tabs do not enter m_tabDic, so the loops over it can use the pointers without a
    // test.
    if (tab == nullptr) continue;
    tab->UpdateTabName(G::R(name), false);
    // The type travels with the tab as its event parameter, and OnClickTab reads it back from
    // there.
    tab->BindClickEvent([this](SwitchTabItem& item) { OnClickTab(item); }, type);
    tab->CreateDefaultRedNote();
    m_tabDic[type] = tab;
  }
}

void StoneCompoundUI::OnCreate() {
  // The first tab is chosen through the same path as a tap, which also fills the bag and the
  // slots.
  SwitchTab(ComposeType::StoneCompose);
  CheckRedPoint();
}

SwitchTabItem* StoneCompoundUI::Tab(ComposeType type) const {
  auto found = m_tabDic.find(type);
  return found == m_tabDic.end() ? nullptr : found->second;
}

void StoneCompoundUI::OnClickTab(SwitchTabItem& tab) {
  // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
  // so such a tap does nothing.
  if (const auto* type = std::any_cast<ComposeType>(&tab.EventParam1())) SwitchTab(*type);
}

void StoneCompoundUI::SwitchTab(ComposeType tabType) {
  // A tap on the current tab keeps the picks made so far.
  if (tabType == m_nowComposeType) return;
  // The function checks come before any state changes, so a refused tab leaves the current one as
  // it was.
  if (tabType == ComposeType::HorseSkillCompose &&
      !FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncHorseSkillCompose, true)) {
    return;
  }
  if (tabType == ComposeType::DanYaoCompose && !FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncDanYaoCompose, true)) {
    return;
  }
  // RefreshSelectItemList leaves the slots and main item alone on the pill tab, so what another
  // tab put there must be removed here. This also resets m_mainGoods, which keeps the compose
  // button hidden until a recipe is chosen.
  if (tabType == ComposeType::DanYaoCompose) {
    ClearMainItem(G::R(TextDefine::LabelId21180101));
    ClearSlots();
  }
  // Set before the refresh calls below, as they branch on the current type.
  m_nowComposeType = tabType;
  // Picks are GIDs of one kind of item and have no meaning on another tab.
  m_listSelectItemID.clear();
  RefreshSelectItemList();
  for (auto& [type, tab] : m_tabDic) tab->SetState(type == tabType);
  ShowAllItem();
}

void StoneCompoundUI::CheckRedPoint() {
  const PlayerEquipData* data = CompoundEquipData();
  for (auto& [type, tab] : m_tabDic) {
    // Each tab's type number is passed on as the compose type; without player data every mark is
    // turned off.
    tab->SetRedNote(data != nullptr && data->CheckCanCompoundByType(static_cast<int32_t>(type)));
  }
}

// ---- The bag ----

void StoneCompoundUI::ShowAllItem() {
  // Rebuilds the list that bag indexes refer to, then redraws the grid. The redraw has to follow,
  // or cells would show entries of the old list.
  switch (m_nowComposeType) {
    case ComposeType::StoneCompose:
      ShowAllStones();
      break;
    case ComposeType::DanYaoCompose:
      ShowAllDanYao();
      break;
    case ComposeType::HorseSkillCompose:
      ShowAllHorseSkill();
      break;
    case ComposeType::None:
      m_allItemInfoList.clear();
      break;
  }
  RefreshAllStone();
}

void StoneCompoundUI::ShowAllStones() {
  const PlayerEquipData* data = CompoundEquipData();
  m_allItemInfoList = data == nullptr ? std::vector<GoodsInfoPtr>{} : data->GetAllStoneInfos();
  if (data != nullptr) SortByCanCombound(m_allItemInfoList, *data);
}

// The pill tab lists recipes, not owned items.
void StoneCompoundUI::ShowAllDanYao() {
  m_allItemInfoList.clear();
  for (const ResDef::DanYaoConfig* row : DanYaoConfigMgr::Instance().GetDanYaoCfgList()) {
    GoodsInfoPtr info = MakeGoods(row->DanYaoItemID, 0);
    // Recipes whose product has no config, or is not marked as composable, are left out.
    if (info->ConfigData() != nullptr && info->ConfigData()->CanCompose()) m_allItemInfoList.push_back(info);
  }
}

void StoneCompoundUI::ShowAllHorseSkill() {
  m_allItemInfoList = HorseSys::GetAllHorseSkillItemInfos(true);
  PlayerEquipData::SortByQuality(m_allItemInfoList);
}

void StoneCompoundUI::RefreshAllStone() {
  if (m_loopList == nullptr || m_loopList->LoopRectView() == nullptr) return;
  // Rounds up to whole rows: 11 items give (11 + 4) / 5 = 3 rows, and an empty bag gives 0.
  const auto rows = (m_allItemInfoList.size() + kCellsPerRow - 1) / kCellsPerRow;
  m_loopList->LoopRectView()->SetListItemCount(static_cast<int>(rows), false);
  // The shown rows are redrawn as well, because the row count can stay the same while picks or
  // counts change.
  m_loopList->LoopRectView()->RefreshAllShownItem();
}

engine::Node* StoneCompoundUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto bagSize = static_cast<int32_t>(m_allItemInfoList.size());
  // A row exists when its first cell does. With 11 items, row 2 starts at 10 and is built, while
  // row 3 would start at 15 and gets null.
  if (index < 0 || m_loopList == nullptr || index * kCellsPerRow >= bagSize) return nullptr;
  CompoundBagEquipItemGroup* row = m_loopList->CreateItem(*m_itemCompoundGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t c = 0; c < kCellsPerRow; ++c) {
    const int32_t k = index * kCellsPerRow + c;
    CompoundBagEquipItem* cell = row->GetItem(c);
    if (cell == nullptr) continue;
    // The last row may be partly filled: with 11 items, cell 0 of row 2 is bag index 10 and its
    // other four cells are hidden.
    if (k >= bagSize) {
      row->HideItem(c);
      continue;
    }
    // Gives the cell its bag index, which the two handlers below read back through Index() when
    // they fire. A reused cell therefore reports the item it shows now.
    cell->UpdateItem(k);
    RefreshItem(m_allItemInfoList[static_cast<size_t>(k)], *cell);
    cell->BindClickEvent([this](UILoopItemWidget& item) { OnClickEquipItem(item.Index()); });
    cell->BindPressEventEx([this](UILoopItemWidget& item, bool press) { OnPressEquipItem(item.Index(), press); }, {},
                           {}, {}, m_pressTime);
    row->ShowItem(c);
  }
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

// Counts picks by item id, whichever GID they came from. A pick whose GID is no longer in the bag
// is not counted.
size_t StoneCompoundUI::SelectedCopies(uint32_t itemId) const {
  const PlayerEquipData* data = CompoundEquipData();
  if (data == nullptr) return 0;
  return static_cast<size_t>(std::ranges::count_if(m_listSelectItemID, [&](uint32_t gid) {
    GoodsInfoPtr picked = data->GetItemDataByGID(gid, true);
    return picked != nullptr && picked->ItemID() == itemId;
  }));
}

// Null has three sources: no player data, an index past the picks, or a GID that the bag lookup
// does not find. Callers use index 0 as the item that decides what may join the selection.
GoodsInfoPtr StoneCompoundUI::SelectedItem(size_t index, bool checkEquip) const {
  const PlayerEquipData* data = CompoundEquipData();
  if (data == nullptr || index >= m_listSelectItemID.size()) return nullptr;
  return data->GetItemDataByGID(m_listSelectItemID[index], checkEquip);
}

void StoneCompoundUI::RefreshItem(const GoodsInfoPtr& info, CompoundBagEquipItem& cell) {
  if (info == nullptr) return;
  const bool selected = std::ranges::find(m_listSelectItemID, info->ItemGID()) != m_listSelectItemID.end();
  const bool empty = m_listSelectItemID.empty();
  // The numbers shown are what is left after the picks, not what the bag holds.
  switch (m_nowComposeType) {
    case ComposeType::StoneCompose: {
      GoodsInfoPtr first = SelectedItem(0, false);
      const bool same = first != nullptr && first->ItemID() == info->ItemID();
      // A GID appears once per picked copy: two picks from a stack of 5 leave 3. The min keeps the
      // unsigned subtraction from wrapping if the stack has shrunk below the picks; 2 picks from a
      // stack of 1 show 0.
      const auto times = static_cast<uint32_t>(std::ranges::count(m_listSelectItemID, info->ItemGID()));
      cell.Init(info, selected, same, false, empty, info->ItemNum() - std::min(times, info->ItemNum()));
      break;
    }
    case ComposeType::HorseSkillCompose: {
      GoodsInfoPtr first = SelectedItem(0, true);
      const HorseCfgMgr& horse = HorseCfgMgr::Instance();
      // Horse skills match by group, so different items of one group can be picked together,
      // whereas gems have to share the item id.
      const bool same =
          first != nullptr && horse.GetHorseGroupID(first->ItemID()) == horse.GetHorseGroupID(info->ItemID());
      const auto picked = static_cast<uint32_t>(SelectedCopies(info->ItemID()));
      cell.Init(info, selected, same, false, empty, info->ItemNum() - std::min(picked, info->ItemNum()));
      break;
    }
    case ComposeType::DanYaoCompose:
      // The chosen recipe is known from m_mainGoods, since the pill tab does not use the pick
      // list.
      cell.Init(info, m_mainGoods != nullptr && m_mainGoods->ItemID() == info->ItemID(), false, false, true, 0);
      break;
    case ComposeType::None:
      break;
  }
}

void StoneCompoundUI::OnClickEquipItem(int32_t bagIndex) {
  // The index comes from a cell, and the list may have become shorter since that cell was drawn.
  if (bagIndex < 0 || static_cast<size_t>(bagIndex) >= m_allItemInfoList.size()) return;
  const GoodsInfoPtr& entry = m_allItemInfoList[static_cast<size_t>(bagIndex)];
  // Drops the tips handler of the pill chosen before; ClickDanYaoItem binds a new one.
  if (m_mainComposeItem != nullptr) m_mainComposeItem->BindClickEvent({});
  switch (m_nowComposeType) {
    case ComposeType::StoneCompose:
      ClickStoneItem(entry == nullptr ? 0 : entry->ItemGID(), bagIndex);
      break;
    case ComposeType::HorseSkillCompose:
      ClickHorseSkillItem(entry, bagIndex);
      break;
    case ComposeType::DanYaoCompose:
      ClickDanYaoItem(entry);
      break;
    case ComposeType::None:
      break;
  }
  // Slots, plus images, main item and compose button follow every tap, including one that was
  // refused.
  RefreshSelectItemList();
}

void StoneCompoundUI::OnPressEquipItem(int32_t bagIndex, bool press) {
  // Acts on the press and ignores the release.
  if (!press || bagIndex < 0 || static_cast<size_t>(bagIndex) >= m_allItemInfoList.size()) return;
  const PlayerEquipData* data = CompoundEquipData();
  const GoodsInfoPtr& entry = m_allItemInfoList[static_cast<size_t>(bagIndex)];
  // Items that cannot be found in the bag by their GID open no tips from here.
  if (data == nullptr || entry == nullptr || data->GetItemDataByGID(entry->ItemGID(), false) == nullptr) return;
  EquipItem::CommonClickFunc(entry, kTipsOffsetY, true, false, false, true, false);
}

// ---- Selection ----

void StoneCompoundUI::ClickStoneItem(uint32_t itemGID, int32_t realIndex) {
  const PlayerEquipData* data = CompoundEquipData();
  // Looked up again in the bag by GID, so the checks below use its present count and not the list
  // entry.
  GoodsInfoPtr clicked = data == nullptr ? nullptr : data->GetItemDataByGID(itemGID, false);
  if (clicked == nullptr || !GoodsInfo::IsStone(*clicked)) return;
  const ItemConfigData* cfg = clicked->ConfigData().get();
  // A gem that has a config but cannot be composed further is answered with a tip and not picked.
  if (cfg != nullptr && cfg->GoodsConfig() != nullptr && cfg->GoodsConfig()->CanCompose != 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_QUALITY);
    return;
  }
  if (!m_listSelectItemID.empty()) {
    GoodsInfoPtr first = SelectedItem(0, false);
    if (first == nullptr || !GoodsInfo::IsStone(*first)) return;
    if (first->ItemID() != clicked->ItemID()) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CAN_NOT_COMBOUND);
      return;
    }
    const auto times = static_cast<uint32_t>(std::ranges::count(m_listSelectItemID, itemGID));
    // With a stack of 2, the third tap finds times at 2 and stops. A second stack of the same gem
    // can still fill the remaining slot, because times counts one GID.
    if (times >= clicked->ItemNum() || static_cast<int32_t>(m_listSelectItemID.size()) >= m_maxSelectStoneCnt) return;
  }
  // The first pick skips the block above, so a limit of 0 and an empty stack are tested here.
  if (m_maxSelectStoneCnt <= 0 || clicked->ItemNum() == 0) return;
  // The same GID is added again for each further copy; code that counts or removes picks relies on
  // this.
  m_listSelectItemID.push_back(itemGID);
  if (auto* ui = GameEvent::Get<IEquipUI>()) ui->RefreshCompoundSelect(realIndex, itemGID, clicked->ItemID());
}

void StoneCompoundUI::ClickHorseSkillItem(const GoodsInfoPtr& info, int32_t) {
  const HorseCfgMgr& horse = HorseCfgMgr::Instance();
  if (info == nullptr || !horse.IsHorseSkillItem(info->ItemID())) return;
  if (!m_listSelectItemID.empty()) {
    if (static_cast<int32_t>(m_listSelectItemID.size()) >= m_maxSelectStoneCnt) return;
    // Compares with copies picked by item id: holding 2 and having picked 2 refuses a third.
    if (info->ItemNum() <= SelectedCopies(info->ItemID())) return;
    GoodsInfoPtr first = SelectedItem(0, true);
    // The group of the first pick must match, and a first pick that has left the bag blocks
    // further ones.
    if (first == nullptr || horse.GetHorseGroupID(first->ItemID()) != horse.GetHorseGroupID(info->ItemID())) return;
  }
  // Needed for the first pick, which does not pass the limit test above.
  if (m_maxSelectStoneCnt <= 0) return;
  m_listSelectItemID.push_back(info->ItemGID());
  const uint8_t quality = info->ConfigData() == nullptr ? 0 : static_cast<uint8_t>(info->ConfigData()->Quality());
  if (auto* ui = GameEvent::Get<IEquipUI>()) ui->RefreshQualitySelect(quality, info->ItemGID(), info->ItemID());
}

void StoneCompoundUI::ShowMainItem(uint32_t itemId) {
  // Set ahead of the config test, so the slots and the button treat the item as chosen even when
  // it has no name to show.
  m_mainGoods = MakeGoods(itemId, 0);
  if (m_mainComposeItem != nullptr) {
    m_mainComposeItem->RefreshDataByItemId(itemId, 0, kBootyGoods);
    // The main cell shows what would be made, so its number is blanked after the refresh.
    m_mainComposeItem->SetTextNumString("");
    m_mainComposeItem->gameObject()->SetActive(true);
  }
  const ItemConfigData* cfg = m_mainGoods->ConfigData().get();
  m_textCompoundName->SetText(cfg == nullptr ? std::string() : cfg->ItemName());
  m_goNameBg->SetActive(cfg != nullptr);
  // Clears the description too, or that of the previous item would remain beside the new icon.
  if (cfg == nullptr) {
    m_textCompoundDes->SetText({});
    return;
  }
  const auto quality = static_cast<int32_t>(cfg->Quality());
  const engine::Color white{1, 1, 1, 1};
  ZUIUitl::SetGradientColor(&m_textCompoundName->GetNode(), UICommonCfg::GetHasOutlineQualityColor(quality, true),
                            UICommonCfg::GetHasOutlineQualityColor(quality, false), white, white, false, 0, 0);
  m_textCompoundDes->SetText(cfg->Desc());
}

void StoneCompoundUI::ClearMainItem(const std::string& desc) {
  // An empty m_mainGoods is what the rest of the window reads as nothing chosen. The caller passes
  // the hint that takes the place of the description.
  m_mainGoods.reset();
  if (m_mainComposeItem != nullptr) m_mainComposeItem->gameObject()->SetActive(false);
  m_textCompoundName->SetText({});
  m_goNameBg->SetActive(false);
  m_textCompoundDes->SetText(desc);
}

void StoneCompoundUI::ClickDanYaoItem(const GoodsInfoPtr& info) {
  if (info == nullptr) return;
  // Sets m_mainGoods, which is copied two lines below.
  ShowMainItem(info->ItemID());
  SelectDanYao(info->ItemID());
  // The handler holds this copy, so it shows the pill that was tapped even if m_mainGoods changes
  // later.
  GoodsInfoPtr pill = m_mainGoods;
  if (m_mainComposeItem != nullptr)
    m_mainComposeItem->BindClickEvent([pill](UILoopItemWidget&) { OpenCompoundTips(pill); });
}

// Slot i takes recipe entry i; parameter 64 above the three cells fills no more than the cells.
void StoneCompoundUI::SelectDanYao(uint32_t itemID) {
  const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(itemID);
  if (row == nullptr) return;
  // A negative limit is raised to 0 before the cast; as a size_t it would become huge and drop out
  // of the min.
  const size_t limit = std::min({row->DanYaoComposeItemList.size(),
                                 static_cast<size_t>(std::max(m_maxSelectStoneCnt, 0)), m_selectComposeItems.size()});
  size_t filled = 0;
  for (size_t i = 0; i < limit; ++i) {
    const auto& entry = row->DanYaoComposeItemList[i];
    EquipItem* cell = m_selectComposeItems[i];
    if (entry.ItemID == 0 || cell == nullptr) continue;
    GoodsInfoPtr material = MakeGoods(entry.ItemID, entry.ItemCnt);
    cell->RefreshDataByItemId(entry.ItemID, entry.ItemCnt, kBootyGoods);
    // Replaces the number set by the refresh with held and needed, such as 3/5 for three in the
    // bag of five required.
    cell->SetTextNumString(HeldOfNeeded(entry.ItemID, entry.ItemCnt));
    cell->BindClickEvent([material](UILoopItemWidget&) { OpenCompoundTips(material); });
    cell->gameObject()->SetActive(true);
    ++filled;
  }
  for (size_t i = filled; i < std::min(static_cast<size_t>(std::max(m_maxSelectStoneCnt, 0)), kSlotCount); ++i) {
    ClearSlot(i);
  }
  // The effect sequence uses this count to decide how many slots light up.
  m_needSubItemCnt = filled;
}

// The herbs in the bag change while the window stays open (a compose takes them, a cooked pill or another
// window brings some): the chosen recipe's slots read the new counts; the selection and a running sequence stay.
void StoneCompoundUI::OnBagChange() {
  // Gems and horse skills show no held count in their slots, so they need nothing here.
  if (m_nowComposeType != ComposeType::DanYaoCompose || m_mainGoods == nullptr) return;
  const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(m_mainGoods->ItemID());
  if (row == nullptr) return;
  const size_t limit = std::min(row->DanYaoComposeItemList.size(), m_selectComposeItems.size());
  for (size_t i = 0; i < limit; ++i) {
    const auto& entry = row->DanYaoComposeItemList[i];
    EquipItem* cell = m_selectComposeItems[i];
    // Writes the text and nothing else: SelectDanYao would also bind the handlers again and set
    // m_needSubItemCnt, which a running sequence uses. Hidden cells are left hidden.
    if (entry.ItemID != 0 && cell != nullptr && cell->gameObject()->ActiveSelf())
      cell->SetTextNumString(HeldOfNeeded(entry.ItemID, entry.ItemCnt));
  }
}

void StoneCompoundUI::ClearSlot(size_t slot) {
  if (slot >= m_selectComposeItems.size() || m_selectComposeItems[slot] == nullptr) return;
  // Unbinding goes with hiding, so that a cell shown again does not act on the pick or material it
  // had before.
  m_selectComposeItems[slot]->BindClickEvent({});
  m_selectComposeItems[slot]->gameObject()->SetActive(false);
}

void StoneCompoundUI::ClearSlots() {
  // Covers as many slots as the limit allows, at most kSlotCount.
  for (size_t i = 0; i < std::min(static_cast<size_t>(std::max(m_maxSelectStoneCnt, 0)), kSlotCount); ++i) {
    ClearSlot(i);
  }
}

void StoneCompoundUI::RefreshSelectItemList() {
  // Pill slots are filled from the recipe by SelectDanYao; the pick list is empty on that tab and
  // would clear them.
  if (m_nowComposeType != ComposeType::DanYaoCompose) RefreshSelectItemListByGid();
  UpdateJiaHaoImg();
  RefreshMainItem();
  ShowCompoundTip();
}

void StoneCompoundUI::RefreshSelectItemListByGid() {
  const size_t slots = std::min(m_selectComposeItems.size(), static_cast<size_t>(std::max(m_maxSelectStoneCnt, 0)));
  size_t j = 0;
  // Pick j goes into slot j, and the second loop goes on from the same j to clear the rest. Two
  // picks with three slots fill 0 and 1 and clear 2.
  for (; j < m_listSelectItemID.size() && j < slots; ++j) {
    EquipItem* cell = m_selectComposeItems[j];
    GoodsInfoPtr item = SelectedItem(j, true);
    if (cell == nullptr) continue;
    if (item != nullptr) cell->RefreshData(item);
    cell->SetTextNumString("");
    // The GID is captured instead of the slot number, because picks move to lower slots when one
    // before them is removed.
    const uint32_t gid = m_listSelectItemID[j];
    cell->BindClickEvent([this, gid](UILoopItemWidget&) { OnClickSelectItem(gid); });
    cell->gameObject()->SetActive(true);
  }
  for (; j < slots; ++j) ClearSlot(j);
}

void StoneCompoundUI::OnClickSelectItem(uint32_t itemGID) {
  auto found = std::ranges::find(m_listSelectItemID, itemGID);
  // Removes one copy, the first with this GID: picks 7, 7, 9 become 7, 9 after a tap on a 7. Later
  // picks then move up by one slot.
  if (found != m_listSelectItemID.end()) m_listSelectItemID.erase(found);
  RefreshSelectItemList();
  // The grid is redrawn as well, since the freed copy goes back into the count shown there.
  RefreshAllStone();
}

void StoneCompoundUI::UpdateJiaHaoImg() {
  const auto slots = static_cast<int32_t>(std::min(static_cast<size_t>(std::max(m_maxSelectStoneCnt, 0)), kSlotCount));
  size_t used = 0;
  if (m_nowComposeType == ComposeType::DanYaoCompose && m_mainGoods != nullptr) {
    if (const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(m_mainGoods->ItemID())) {
      for (size_t i = 0; i < row->DanYaoComposeItemList.size() && i < static_cast<size_t>(slots); ++i) {
        // Counts the recipe places that name a material; it stays 0 while no pill is chosen.
        used += row->DanYaoComposeItemList[i].ItemID != 0 ? 1 : 0;
      }
    }
  }
  for (int32_t j = 1; j <= slots; ++j) {
    // On the pill tab a recipe with two materials gives used = 2: slots 1 and 2 compare 0 and 1
    // with 2 and show the plus, while slot 3 compares 2 with 2 and shows the lock. On the other
    // tabs no slot is locked.
    SetSelectImgState(j, m_nowComposeType == ComposeType::DanYaoCompose && static_cast<size_t>(j - 1) >= used);
  }
}

void StoneCompoundUI::SetSelectImgState(int32_t index, bool isLock) {
  // The index counts from 1, unlike the slot arrays, hence the -1 below.
  if (index < 1 || index > static_cast<int32_t>(kSlotCount)) return;
  UICommonCfg::SetSprite(*m_imgJiaHao[index - 1], isLock ? "common_lock" : "hc_icon_add");
}

void StoneCompoundUI::RefreshMainItem() {
  // The pill tab has no case here, as its main item changes with a tap on a recipe and not with
  // the picks.
  if (m_nowComposeType == ComposeType::StoneCompose) RefreshStoneMainItem();
  if (m_nowComposeType == ComposeType::HorseSkillCompose) RefreshHorseSkillMainItem();
}

void StoneCompoundUI::RefreshStoneMainItem() {
  // The first pick alone decides the product, since the others have the same item id. No pick, a
  // pick gone from the bag and a gem without a recipe all lead to the hint text.
  GoodsInfoPtr first = SelectedItem(0, false);
  const ResDef::ItemComposeConfig* row =
      first == nullptr ? nullptr : ItemConfigMgr::Instance().GetItemComposCfg(first->ItemID());
  if (row == nullptr) {
    ClearMainItem(G::R(TextDefine::LabelId21180097) + "\n" + G::R(TextDefine::LabelId21180098));
    return;
  }
  ShowMainItem(row->DstItemID);
}

void StoneCompoundUI::RefreshHorseSkillMainItem() {
  // Any item of the group may come first; its own config row supplies the product shown and the
  // success rate.
  GoodsInfoPtr first = SelectedItem(0, true);
  const ResDef::HorseSkillComposeConfig* row =
      first == nullptr ? nullptr : HorseCfgMgr::Instance().GetHorseSkillComposeConfigByItemID(first->ItemID());
  if (row == nullptr) {
    ClearMainItem(G::R(TextDefine::LabelId21180099) + "\n" + G::R(TextDefine::LabelId21180100));
    return;
  }
  ShowMainItem(row->ShowComposeItem);
  // Has to follow ShowMainItem, which writes the item's own description into this text. The rate
  // is stored in hundredths of a percent: 7550 becomes 75.5.
  m_textCompoundDes->SetText(G::R(TextDefine::ID_LABEL_HORSE_SKILL_COMPOSE_RATE,
                                  lumo::Format("{0}", static_cast<double>(row->SuccRate) / 100)));
}

void StoneCompoundUI::ShowCompoundTip() {
  bool shown = false;
  if (m_nowComposeType == ComposeType::DanYaoCompose) {
    // Pills need a chosen recipe and nothing more here; whether the materials suffice is tested on
    // the tap, in CompoundDanYao.
    shown = m_mainGoods != nullptr;
  } else if (m_nowComposeType != ComposeType::None) {
    // The other tabs need as many picks as the limit, so removing one pick hides the button again.
    shown = static_cast<int32_t>(m_listSelectItemID.size()) == m_maxSelectStoneCnt;
  }
  m_btnCompound->SetActive(shown);
}

bool StoneCompoundUI::CompoundButtonShown() const { return m_btnCompound->ActiveSelf(); }

bool StoneCompoundUI::MaskShown() const { return m_goMask->ActiveSelf(); }

// A selected item that has gone from the bag (used elsewhere) empties the whole selection.
void StoneCompoundUI::CheckSelectList() {
  // Taken before the picks can be cleared; on the pill tab SelectDanYao replaces it with the
  // number of filled slots.
  m_needSubItemCnt = m_listSelectItemID.size();
  if (m_nowComposeType == ComposeType::DanYaoCompose) {
    if (m_mainGoods != nullptr) SelectDanYao(m_mainGoods->ItemID());
    return;
  }
  // During the sequence the picked items may already have been used up. The picks stay in the list
  // until EndSequence so that the slots keep their icons and the effects their count.
  if (m_isPlayEffect) return;
  for (size_t i = 0; i < m_listSelectItemID.size() && static_cast<int32_t>(i) < m_maxSelectStoneCnt; ++i) {
    if (SelectedItem(i, true) == nullptr) {
      m_listSelectItemID.clear();
      // Clears the slots and hides the button for the emptied list; the loop must end here because
      // the list it walks is now empty.
      RefreshSelectItemList();
      return;
    }
  }
}

CompoundBagEquipItem* StoneCompoundUI::ShownCell(size_t bagIndex) const {
  if (m_loopList == nullptr) return nullptr;
  for (CompoundBagEquipItemGroup* row : m_loopList->GetItemList()) {
    // Inactive rows are passed over, since one that is not in use may still hold an old index. Bag
    // index 12 is looked for in row 12 / 5 = 2, at cell 12 % 5 = 2.
    if (!row->gameObject()->ActiveSelf() || row->Index() != static_cast<int32_t>(bagIndex) / kCellsPerRow) continue;
    return row->GetItem(static_cast<int32_t>(bagIndex) % kCellsPerRow);
  }
  // Null here means that the item's row is not on screen at the moment.
  return nullptr;
}

EquipItem* StoneCompoundUI::SelectCell(size_t slot) const {
  return slot < m_selectComposeItems.size() ? m_selectComposeItems[slot] : nullptr;
}

}  // namespace LumoGame
